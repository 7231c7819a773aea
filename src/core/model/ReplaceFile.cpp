#include "core/model/ReplaceFile.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tarnwick {

bool ReplaceFile(const std::string& path, std::string_view content) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    // A file the user protected stays protected, as an open for writing would be refused.
    if (fs::exists(target, ec) && access(path.c_str(), W_OK) != 0) return false;
    fs::path temp = target;
    temp += ".tmp~";
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();  // a full disk may only show when the data is flushed
    if (out) fs::rename(temp, target, ec);
    if (!out || ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace tarnwick
