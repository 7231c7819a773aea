#pragma once

#include <string>

namespace tarnwick {

// The folder of the files the program reads besides its data: the language files and the
// help. Beside the executable in a build folder; in ../share/tarnwick of an installed tree.
// When neither holds the language files, the executable's folder, so that loading them
// reports them missing there.
std::string SharedFilesFolder(const std::string& programFolder);

}  // namespace tarnwick
