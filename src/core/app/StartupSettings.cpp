#include "core/app/StartupSettings.h"

#include <filesystem>
#include <fstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <cstdlib>
#endif

#include "core/app/InstallLayout.h"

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
    // An installed program's folder (/usr/bin) is no place for data, even for root.
    if (SharedFilesFolder(programFolder) != programFolder) return fallback;
    const std::string beside = (std::filesystem::path(programFolder) / "Data").string();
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
    // The same with a new file under a fresh name, gone when closed.
    const std::string probe =
        (fs::path(folder) / (".tarnwick-write-probe." + std::to_string(GetCurrentProcessId()) +
                             "." + std::to_string(GetTickCount64())))
            .string();
    const HANDLE h = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(h, "x", 1, &written, nullptr) && written == 1;
    CloseHandle(h);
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
