/*
 * Holds the default field contents of a new configuration and writes them into the 400-character
 * board copy. Each field repeats its pattern to its length. The constructor starts from all '0'
 * characters and applies the same defaults.
 */
#include "core/model/BoardDataBlock.h"

namespace tarnwick {

namespace {
struct Field {
    std::size_t offset;
    const char* content;  // repeated to fill `length`
    std::size_t length;
};

// Positions are character indexes. The unlisted ones, 0x44..0x4F and 396..399, keep their earlier
// characters.
constexpr Field kNewConfiguration[] = {
    {0x00, "00E5", 4}, {0x04, "0000", 4},  {0x08, "0003", 4}, {0x0C, "0001", 4},  {0x10, "0000", 4},
    {0x14, "0000", 4}, {0x18, "0", 8},     {0x20, "0", 8},    {0x28, "0", 8},     {0x30, "0000", 4},
    {0x34, "0000", 4}, {0x38, "0000", 4},  {0x3C, "0000", 4}, {0x40, "0000", 4},  {0x50, "0001", 4},
    {0x54, "0000", 4}, {0x58, "0", 8},     {0x60, "0000", 4}, {0x64, "000F", 64}, {0xA4, "FF00", 4},
    {0xA8, "F", 224},  {0x188, "FFFF", 4},
};
}  // namespace

BoardDataBlock::BoardDataBlock() : chars_(kSize, '0') {
    ResetToNewConfiguration();
}

void BoardDataBlock::ResetToNewConfiguration() {
    for (const Field& f : kNewConfiguration) {
        const std::string pattern = f.content;
        for (std::size_t i = 0; i < f.length; ++i)
            chars_[f.offset + i] = pattern[i % pattern.size()];
    }
}

}  // namespace tarnwick
