/*
 * Keeps the board block as text: loading reads the file with a size cap, strips line ends and
 * accepts exactly BoardDataBlock::kSize upper-case hex characters; saving writes the characters
 * and a newline.
 */
#include "cli/BoardFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "cli/CliSupport.h"

namespace tarnwick::cli {

namespace {
// A larger file is refused by ReadTextFile before its content is checked.
constexpr std::size_t kBoardFileLimit = 4096;
}  // namespace

bool LoadBoardFile(const std::string& path, BoardDataBlock& block, bool missingIsNew) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as existing and is read and
    // refused rather than taken as new.
    if (missingIsNew && !std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        block = BoardDataBlock();
        return true;
    }
    std::string text;
    if (!ReadTextFile(path, kBoardFileLimit, text)) return false;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Only upper case passes; "a" is refused. An empty text passes this test but fails the size
    // check.
    const bool hex = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    });
    if (text.size() != BoardDataBlock::kSize || !hex) {
        fmt::print(stderr, "{}: not a board data block ({} characters 0-9, A-F expected)\n", path,
                   BoardDataBlock::kSize);
        return false;
    }
    block.Chars() = text;
    return true;
}

bool SaveBoardFile(const std::string& path, const BoardDataBlock& block) {
    return WriteTextFile(path, block.Chars() + "\n");
}

}  // namespace tarnwick::cli
