#include <gtest/gtest.h>

#include "core/link/WriteVerify.h"

namespace tarnwick::link {
namespace {

// Only the blocks sent count; a byte is named by the setting that keeps it, if any.
TEST(WriteVerify, ComparesTheSentBlocksOnly) {
    ConfigImage::Bytes sent{}, read{};
    sent.fill(0x11);
    read.fill(0x11);
    read[0x000] = 0x22;  // never sent
    read[0x025] = 0x33;
    read[0x3E5] = 0x44;  // after the block sent last
    const std::vector<std::size_t> blocks{0x3D0, 0x020};
    const auto found = CompareWritten(sent, blocks, read);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].offset, 0x025u);
    EXPECT_EQ(found[0].written, 0x11);
    EXPECT_EQ(found[0].read, 0x33);
    EXPECT_EQ(found[0].setting, SettingAt(0x025));

    const std::string name = found[0].setting ? std::string(found[0].setting->name) + " " : "";
    EXPECT_EQ(DescribeMismatch(found[0]), name + "0x025: 0x11 -> 0x33");
    EXPECT_EQ(DescribeMismatch({0x3E0, 0xFF, 0x00, nullptr}), "0x3E0: 0xFF -> 0x00");
}

}  // namespace
}  // namespace tarnwick::link
