#include "ImageFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace sim {
namespace {

constexpr std::size_t kHeaderSize = 16;
constexpr std::string_view kWrittenMagic = "MT5190";
constexpr std::string_view kOtherMagic = "MR5190";

}  // namespace

std::string LoadImageFile(const std::string& path, Image& image) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return path + ": " + std::strerror(errno);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < kHeaderSize + kImageSize) return path + ": too short for a data file";
    const std::string_view magic(bytes.data(), kWrittenMagic.size());
    if (magic != kWrittenMagic && magic != kOtherMagic) return path + ": not a data file";
    std::memcpy(image.data(), bytes.data() + kHeaderSize, kImageSize);
    return {};
}

std::string SaveImageFile(const std::string& path, const Image& image) {
    const std::string temporary = path + ".part" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        std::string header(kWrittenMagic);
        header.append(kHeaderSize - header.size(), '\xFF');
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        out.write(reinterpret_cast<const char*>(image.data()), kImageSize);
        if (!out.flush()) {
            std::remove(temporary.c_str());
            return temporary + ": cannot write";
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string error = path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return error;
    }
    return {};
}

}  // namespace sim
