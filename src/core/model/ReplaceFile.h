#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Writes `content` as the whole file at `path`. Goes through a temporary file in the same
// folder renamed over the target, so a failed save leaves the old file as it was. A file
// the user protected against writing is refused. False on any failure.
bool ReplaceFile(const std::string& path, std::string_view content);

}  // namespace tarnwick
