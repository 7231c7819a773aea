/*
 * Finds the folder that holds the program's shared files by checking for the common language file.
 * It looks beside the executable first, then in the share folder of an installed tree.
 */
#include "core/app/InstallLayout.h"

#include <filesystem>
#include <system_error>

namespace tarnwick {

namespace {
// The error_code overload makes a missing or unreadable path count as absent instead of throwing.
bool HoldsLanguageFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "Common.lng", ec);
}
}  // namespace

std::string SharedFilesFolder(const std::string& programFolder) {
    const std::filesystem::path beside(programFolder);
    if (HoldsLanguageFiles(beside)) return programFolder;
    // For example, "/usr/bin" gives "/usr/share/tarnwick" once the ".." is folded away. The beside
    // case above returns the caller's string unchanged.
    const std::filesystem::path installed =
        (beside / ".." / "share" / "tarnwick").lexically_normal();
    return HoldsLanguageFiles(installed) ? installed.string() : programFolder;
}

}  // namespace tarnwick
