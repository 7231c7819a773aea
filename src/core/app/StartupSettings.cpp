#include "core/app/StartupSettings.h"

#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <unistd.h>

#include <cstdlib>
#endif

namespace tarnwick {

bool IsServiceCommandLine(const std::vector<std::string>& arguments) {
    // Exactly the two words as typed; one quoted argument holding both is another line.
    return arguments.size() == 2 && arguments[0] + ' ' + arguments[1] == kServiceCommandLine;
}

bool IsRestrictedVariant(const std::string& lid) {
    return lid.size() >= 6 && lid[4] == '4' && lid[5] == '4';
}

std::string ResolveDataFolder(const std::string& saved, const std::string& programFolder,
                              const std::string& fallback) {
    if (!saved.empty()) return saved;
    const std::string beside = programFolder + "/Data";
    return FolderWritable(beside) ? beside : fallback;
}

bool FolderWritable(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return false;
#ifndef _WIN32
    // A file made exclusively under a fresh name: a link planted at a fixed probe name would
    // otherwise be followed and its target overwritten.
    std::string probe = (fs::path(folder) / ".tarnwick-write-probe.XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    const bool ok = ::write(fd, "x", 1) == 1;
    ::close(fd);
    ::unlink(probe.c_str());
    return ok;
#else
    const fs::path probe = fs::path(folder) / ".tarnwick-write-probe";
    bool ok = false;
    {
        std::ofstream out(probe, std::ios::binary);
        ok = static_cast<bool>(out << 'x');
    }
    fs::remove(probe, ec);
    return ok;
#endif
}

void LoadModelIdentity(ConfigImage& image, const std::string& modelSetting, bool serviceMode) {
    constexpr std::size_t kCopied = 7;
    if (modelSetting.size() < kCopied) {
        image.SetModelCode("RB100");
        image[off::BandByte] = 0x31;
        return;
    }
    for (std::size_t i = 0; i < kCopied; ++i)
        image[off::ModelCode + i] = static_cast<std::uint8_t>(modelSetting[i]);
    if (!serviceMode) image[off::Flags] = 0xFF;
}

std::string ModelSettingFromImage(const ConfigImage& image) {
    std::string s;
    for (std::size_t i = off::ModelCode; i < off::IdentityEnd; ++i)
        s += static_cast<char>(image[i]);
    return s;
}

}  // namespace tarnwick
