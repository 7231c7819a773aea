#pragma once

#include <string>
#include <utility>

#include "core/model/ConfigImage.h"
#include "core/model/SafeFile.h"
#include "core/text/TextIds.h"

namespace tarnwick {

namespace txt {
constexpr int FileNotConfiguration = 3003013;
constexpr int FileNotAllowed = 3003017;
constexpr int FileOverwriteQuestion = 3003015;  // followed by the file name
constexpr int SaveFailed = 3003047;             // followed by the file name
constexpr int PreviewLabel = 3002109;
}  // namespace txt

constexpr std::size_t kFileHeaderSize = 16;
constexpr std::size_t kDataFileSize = kFileHeaderSize + kImageSize;

enum class ReadStatus {
    Ok,
    CannotOpen,        // no message; also a folder, FIFO or device
    NotConfiguration,  // wrong magic, too short or far too long: text 3003013
    NotAllowed,        // capability bit clear outside service mode: text 3003017
};

// Reads a data file; `image` is changed only on Ok. Bytes after the image are ignored, but a
// file over kDataFileLimit is not read at all. `why`, when given, tells why a file could not
// be read (CannotOpen) or was too large.
ReadStatus ReadDataFile(const std::string& path, bool serviceMode, ConfigImage& image,
                        FileReadResult* why = nullptr);

// Writes header and image with WriteFileAtomically, so a failure leaves any previous file as
// it was. False when nothing could be written; `error` then holds errno.
bool WriteDataFile(const std::string& path, const ConfigImage& image, int* error = nullptr);

// The two message lines shown when a file is selected in the open dialog; both empty
// for a file that is not a configuration.
std::pair<std::string, std::string> PreviewLines(const std::string& path);

// A message line of an image: its bytes without the 0xFF positions, empty when the
// first byte is 0xFF.
std::string MessageLine(const std::uint8_t* line);

}  // namespace tarnwick
