#include "core/model/DataFile.h"

#include <algorithm>
#include <vector>


namespace tarnwick {

namespace {
constexpr char kMagicWritten[] = "MT5190";
constexpr char kMagicOld[] = "MR5190";

bool HasMagic(const std::string& bytes) {
    if (bytes.size() < 6) return false;
    const std::string magic = bytes.substr(0, 6);
    return magic == kMagicWritten || magic == kMagicOld;
}
}  // namespace

ReadStatus ReadDataFile(const std::string& path, bool serviceMode, ConfigImage& image,
                        FileReadResult* why) {
    std::string bytes;
    const FileReadResult read = ReadFileLimited(path, kDataFileLimit, bytes);
    if (why) *why = read;
    // Far more than a data file holds is not one; whatever cannot be read stays silent.
    if (read.status == FileReadStatus::TooLarge) return ReadStatus::NotConfiguration;
    if (!read.Ok()) return ReadStatus::CannotOpen;
    // A short file has no defined image: refused like a foreign one.
    if (!HasMagic(bytes) || bytes.size() < kDataFileSize) return ReadStatus::NotConfiguration;
    ConfigImage loaded;
    std::copy_n(bytes.begin() + kFileHeaderSize, kImageSize, loaded.Raw().begin());
    if (!loaded.CapabilityBit() && !serviceMode) return ReadStatus::NotAllowed;
    image = loaded;
    return ReadStatus::Ok;
}

bool WriteDataFile(const std::string& path, const ConfigImage& image, int* error) {
    std::string bytes(kMagicWritten, 6);
    bytes.append(kFileHeaderSize - bytes.size(), '\xFF');  // reserved
    bytes.append(reinterpret_cast<const char*>(image.Raw().data()), kImageSize);
    return WriteFileAtomically(path, bytes, error);
}

std::string MessageLine(const std::uint8_t* line) {
    std::string text;
    if (line[0] == 0xFF) return text;
    for (std::size_t i = 0; i < off::MessageLineSize; ++i)
        if (line[i] != 0xFF) text.push_back(static_cast<char>(line[i]));
    return text;
}

std::pair<std::string, std::string> PreviewLines(const std::string& path) {
    // Only a readable regular file of sane size is looked at: the open dialog calls this for
    // whatever is selected, a folder or a FIFO named "x.dat" included.
    std::string bytes;
    if (!ReadFileLimited(path, kDataFileLimit, bytes).Ok() || !HasMagic(bytes) ||
        bytes.size() < kDataFileSize)
        return {};
    const auto* image = reinterpret_cast<const std::uint8_t*>(bytes.data()) + kFileHeaderSize;
    return {MessageLine(image + off::MessageLine1), MessageLine(image + off::MessageLine2)};
}

}  // namespace tarnwick
