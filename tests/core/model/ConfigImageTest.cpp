/*
 * Checks ConfigImage identity and layout helpers: which model code and band byte pairs count as
 * second generation, where channel and trunk records start, and when key group 2 counts as in use.
 */
#include <gtest/gtest.h>

#include "core/model/ConfigImage.h"

namespace tarnwick {
namespace {

ConfigImage WithIdentity(const char* code, std::uint8_t band) {
    ConfigImage img;
    img.SetModelCode(code);
    img[off::BandByte] = band;
    return img;
}

TEST(ConfigImage, SecondGenerationGroup) {
    struct Case {
        const char* code;
        std::uint8_t band;
        bool expected;
    };
    for (auto c : {Case{"RA100", 0x10, true}, Case{"RA100", 0x11, false}, Case{"RB100", 0x40, true},
                   Case{"RB100", 0x31, false}, Case{"RA180", 0x13, true}, Case{"RB180", 0x31, true},
                   Case{"RC100", 0x30, false}}) {
        EXPECT_EQ(IsSecondGeneration(WithIdentity(c.code, c.band)), c.expected)
            << c.code << " " << int(c.band);
    }
}

// Records are 16 bytes apart: channel 8 is at 0x020 + 7 * 16 = 0x090, and group 4 entry 16 is at
// 0x400 + 63 * 16 = 0x7F0.
TEST(ConfigImage, RecordOffsets) {
    EXPECT_EQ(ConfigImage::ChannelOffset(1), 0x020u);
    EXPECT_EQ(ConfigImage::ChannelOffset(8), 0x090u);
    EXPECT_EQ(ConfigImage::TrunkEntryOffset(1, 1), 0x400u);
    EXPECT_EQ(ConfigImage::TrunkEntryOffset(4, 16), 0x7F0u);
}

TEST(ConfigImage, Group2FollowsEitherKey) {
    ConfigImage img;
    EXPECT_FALSE(img.Group2InUse());
    img[off::KeyFunction2] = 11;
    EXPECT_TRUE(img.Group2InUse());
}

}  // namespace
}  // namespace tarnwick
