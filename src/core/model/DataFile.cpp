#include "core/model/DataFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/model/ReplaceFile.h"

namespace tarnwick {

namespace {
constexpr char kMagicWritten[] = "MT5190";
constexpr char kMagicOld[] = "MR5190";

bool HasMagic(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 6) return false;
    const std::string magic(bytes.begin(), bytes.begin() + 6);
    return magic == kMagicWritten || magic == kMagicOld;
}

bool Slurp(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}
}  // namespace

ReadStatus ReadDataFile(const std::string& path, bool serviceMode, ConfigImage& image) {
    std::vector<std::uint8_t> bytes;
    if (!Slurp(path, bytes)) return ReadStatus::CannotOpen;
    // A short file has no defined image: refused like a foreign one.
    if (!HasMagic(bytes) || bytes.size() < kDataFileSize) return ReadStatus::NotConfiguration;
    ConfigImage loaded;
    std::copy_n(bytes.begin() + kFileHeaderSize, kImageSize, loaded.Raw().begin());
    if (!loaded.CapabilityBit() && !serviceMode) return ReadStatus::NotAllowed;
    image = loaded;
    return ReadStatus::Ok;
}

bool WriteDataFile(const std::string& path, const ConfigImage& image) {
    std::string content(kMagicWritten, 6);
    content.append(10, '\xFF');  // reserved
    content.append(image.Raw().begin(), image.Raw().end());
    return ReplaceFile(path, content);
}

std::string MessageLine(const std::uint8_t* line) {
    std::string text;
    if (line[0] == 0xFF) return text;
    for (std::size_t i = 0; i < off::MessageLineSize; ++i)
        if (line[i] != 0xFF) text.push_back(static_cast<char>(line[i]));
    return text;
}

std::pair<std::string, std::string> PreviewLines(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!Slurp(path, bytes) || !HasMagic(bytes) || bytes.size() < kDataFileSize) return {};
    const std::uint8_t* image = bytes.data() + kFileHeaderSize;
    return {MessageLine(image + off::MessageLine1), MessageLine(image + off::MessageLine2)};
}

}  // namespace tarnwick
