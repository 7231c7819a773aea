#pragma once

#include <ctime>
#include <string>

#include "core/model/ConfigImage.h"

namespace tarnwick {

// Where the backups of read radios are kept, under the data folder.
std::string BackupsFolder(const std::string& dataFolder);

// "<model>-<yyyy-mm-dd-hhmmss>.dat" in local time; characters unfit for a file name in the
// model code become '_'.
std::string BackupFileName(const ConfigImage& image, std::time_t when);

// Saves the image as a data file in `folder` (created when missing) under its backup name, or,
// when a file of that name exists, with "-2", "-3", ... before ".dat": a backup is never
// overwritten. Returns the path written; empty on failure, `error` then holds errno.
std::string SaveBackup(const std::string& folder, const ConfigImage& image, std::time_t when,
                       int* error = nullptr);

}  // namespace tarnwick
