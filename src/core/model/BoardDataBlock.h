#pragma once

#include <string>

namespace tarnwick {

// The program's copy of the trunking board's memory: 400 hexadecimal characters.
// Kept beside the image, never part of a data file.
class BoardDataBlock {
public:
    static constexpr std::size_t kSize = 400;

    BoardDataBlock();
    // Every field a new configuration sets; the access code and the last four
    // characters are left as they were.
    void ResetToNewConfiguration();

    std::string& Chars() { return chars_; }
    const std::string& Chars() const { return chars_; }
    bool operator==(const BoardDataBlock&) const = default;

private:
    std::string chars_;
};

}  // namespace tarnwick
