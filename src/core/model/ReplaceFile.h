#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Writes `content` as the whole file at `path`: into a new temporary file of its own in the
// same folder, synced, then renamed over the target, so a failed save leaves the old file as
// it was. The file keeps the permission bits of the one it replaces; a file the user
// protected against writing is refused. False on any failure.
bool ReplaceFile(const std::string& path, std::string_view content);

}  // namespace tarnwick
