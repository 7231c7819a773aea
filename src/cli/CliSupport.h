#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/ConfigImage.h"
#include "core/model/SafeFile.h"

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

// Why a file could not be read, for a message after its name.
std::string ReadFailureText(const FileReadResult& result, std::size_t limit);
// Reads a whole file (CSV and the like) of at most `limit` bytes; prints the refusal naming
// the file and returns false when it cannot be used.
bool ReadTextFile(const std::string& path, std::size_t limit, std::string& text);
// Writes a whole file the safe way (WriteFileAtomically); prints the failure naming the file.
bool WriteTextFile(const std::string& path, std::string_view text);

// Everything a verb prints on standard output goes through here. A failed write is not
// reported at once: FinishStandardOutput finds it.
void PrintOut(std::string_view text);
// Flushes standard output once everything is printed; false, with a message on stderr, when
// anything could not be written (a full disk, /dev/full).
bool FinishStandardOutput();

// The names the channel form's columns go by in CSV and JSON, in column order
// (the detail column has none).
const std::vector<std::string>& ChannelFieldNames();

}  // namespace tarnwick::cli
