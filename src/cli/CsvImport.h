#pragma once

#include <string>
#include <vector>

#include "core/model/ConfigImage.h"

namespace tarnwick::cli {

// The channels as export-csv writes them: a header row, then one row per channel the form
// shows (group empty) and one per row of each trunking group in use (group 1 to 4), cells as
// the form and the table show them (no tone and no frequency empty, choices 1 or 0).
std::string ExportCsv(const ConfigImage& image);

struct CsvImport {
    bool accepted = false;
    // What the user is to be told, in order: the refusal, or the warnings of the edits.
    std::vector<std::string> messages;
};

// Applies CSV text to the image as the channel form takes typed cells, after the check that
// Open runs for the variant. Every row is checked first: a refused text leaves the image as
// it was. A text without the group column holds conventional channels only. `csvName` names
// the text in the messages.
CsvImport ImportCsv(ConfigImage& image, const std::string& text, const std::string& csvName,
                    bool restrictedVariant);

}  // namespace tarnwick::cli
