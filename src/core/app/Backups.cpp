/*
 * Names and writes backup data files. The name is the model code, with unfit characters replaced,
 * plus a local timestamp. SaveBackup creates the folder, then tries that name and numbered
 * variants until one is free on disk, and writes there.
 */
#include "core/app/Backups.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/model/DataFile.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {
// Enough for a burst of reads within one second; beyond that something is wrong.
constexpr int kMaxSuffix = 1000;
}  // namespace

std::string BackupsFolder(const std::string& dataFolder) {
    return (fs::path(dataFolder) / "Backups").string();
}

std::string BackupFileName(const ConfigImage& image, std::time_t when) {
    std::string model = ImageModelCode(image);
    // A model code "X 1/2" becomes "X_1_2".
    for (char& c : model)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return fmt::format("{}-{:%Y-%m-%d-%H%M%S}.dat", model, fmt::localtime(when));
}

std::string SaveBackup(const std::string& folder, const ConfigImage& image, std::time_t when,
                       int* error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        if (error) *error = ec.value();
        return {};
    }
    const std::string name = BackupFileName(image, when);
    // The name without its four-character ".dat", so suffixes land before the extension.
    const std::string stem = name.substr(0, name.size() - 4);
    for (int n = 1; n <= kMaxSuffix; ++n) {
        const fs::path path =
            fs::path(folder) / (n == 1 ? name : fmt::format("{}-{}.dat", stem, n));
        // symlink_status makes even a link that points nowhere count as taken.
        if (fs::exists(fs::symlink_status(path, ec))) continue;
        if (!WriteDataFile(path.string(), image, error)) return {};
        return path.string();
    }
    // When all 1000 names are taken, the failure is reported as EEXIST.
    if (error) *error = EEXIST;
    return {};
}

}  // namespace tarnwick
