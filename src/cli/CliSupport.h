#pragma once

#include <string>
#include <vector>

#include "core/model/ConfigImage.h"

namespace tarnwick::cli {

// The text of a language id.
std::string T(int id);
// One line on stderr: the text of `id`, then `extra`.
void Say(int id, const std::string& extra = {});

// Loads a data file as the application's Open does (service mode off); prints the
// refusal and returns false when it cannot be used.
bool LoadImageFile(const std::string& path, ConfigImage& image);
// The start of every verb that works on a data file: language texts, then the file.
// On failure `status` is set and false returned.
bool LoadTextsAndImage(const std::string& path, ConfigImage& image, int& status);
// Saves as the application does; prints the failure naming the file.
bool SaveImageFile(const std::string& path, const ConfigImage& image);

// The names the channel form's columns go by in CSV and JSON, in column order
// (the detail column has none).
const std::vector<std::string>& ChannelFieldNames();

}  // namespace tarnwick::cli
