/*
 * Tests the test-channel frequencies. Each channel holds an eight-byte record whose band comes
 * from the radio identity. A commit rounds to the step, fills an empty other half and flags
 * out-of-band values, and clearing the last filled record writes the defaults back. The named
 * settings report Stored, Adjusted or Refused for each text.
 */
#include <gtest/gtest.h>

#include <array>

#include "../model/ModelTestSupport.h"
#include "core/features/TestFrequency.h"
#include "core/model/TestDefaults.h"
#include "core/settings/Setting.h"

namespace tarnwick {
namespace {

// Takes the eight bytes starting at the receive half's offset, so the transmit half must follow it
// directly.
std::array<std::uint8_t, 8> Record(const ConfigImage& image, int channel) {
    std::array<std::uint8_t, 8> r{};
    std::copy_n(image.Raw().begin() + TestHalfOffset(channel, TestHalf::Rx), 8, r.begin());
    return r;
}

// Band 2 (136 to 162 MHz) with the defaults of New in the first six test channels.
ConfigImage Band2Image() {
    ConfigImage image = test::ImageWithIdentity("RA180", 0x21);
    ApplyTestDefaults(image);
    return image;
}

TEST(TestFrequency, TypedValueFillsAnEmptyOtherHalf) {
    ConfigImage image = Band2Image();
    const auto commit = CommitTestFrequency(image, 9, TestHalf::Rx, "145.125");
    EXPECT_FALSE(commit.outOfBand);
    EXPECT_EQ(Record(image, 9),
              (std::array<std::uint8_t, 8>{0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14}));
    EXPECT_EQ(TestFrequencyText(image, 9, TestHalf::Tx), "145.12500");

    // A filled other half keeps its value; the edited one is rounded to the step.
    CommitTestFrequency(image, 9, TestHalf::Tx, "150.0031");
    EXPECT_EQ(TestFrequencyText(image, 9, TestHalf::Tx), "150.00250");
    EXPECT_EQ(TestFrequencyText(image, 9, TestHalf::Rx), "145.12500");
}

TEST(TestFrequency, OutOfBandIsStoredCorrectedAndFlagged) {
    ConfigImage image = Band2Image();
    // Both values are flagged, but 170 above the band is kept as typed while 90 below it becomes
    // the band's lower edge, 136.
    EXPECT_TRUE(CommitTestFrequency(image, 1, TestHalf::Tx, "170").outOfBand);
    EXPECT_EQ(TestFrequencyText(image, 1, TestHalf::Tx), "170.00000");
    EXPECT_TRUE(CommitTestFrequency(image, 1, TestHalf::Tx, "90").outOfBand);
    EXPECT_EQ(TestFrequencyText(image, 1, TestHalf::Tx), "136.00000");
}

TEST(TestFrequency, ClearingEmptiesTheRecordAndTheLastOneBringsTheDefaultsBack) {
    ConfigImage image = Band2Image();
    const ConfigImage defaults = image;
    EXPECT_FALSE(CommitTestFrequency(image, 2, TestHalf::Tx, "").defaultsWritten);
    EXPECT_EQ(Record(image, 2),
              (std::array<std::uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Channels 1 to 6 hold the defaults; after these five are cleared, channel 6 holds the only
    // filled record, and clearing it restores every default byte.
    for (int n : {1, 3, 4, 5}) CommitTestFrequency(image, n, TestHalf::Rx, "");
    EXPECT_EQ(TestFrequencyText(image, 6, TestHalf::Rx), "149.40000");
    EXPECT_TRUE(CommitTestFrequency(image, 6, TestHalf::Rx, "").defaultsWritten);
    EXPECT_TRUE(image == defaults);
}

TEST(TestFrequencySettings, NamesFollowTheDialogsOrder) {
    ConfigImage image = Band2Image();
    const Setting* rx = FindSetting("test_frequency.rx16");
    const Setting* tx = FindSetting("test_frequency.tx16");
    ASSERT_NE(rx, nullptr);
    ASSERT_NE(tx, nullptr);
    EXPECT_EQ(rx->offset, 0x2F8u);
    EXPECT_EQ(tx->offset, 0x2FCu);
    using S = SetResult::Status;
    // Adjusted whenever the stored value reads back differently from the text, here through the
    // added zeros. Six decimals are refused, and clearing the receive half empties the transmit
    // half too.
    EXPECT_EQ(tx->set(*tx, image, "145.125").status, S::Adjusted);  // shown as 145.12500
    EXPECT_EQ(rx->get(*rx, image), "145.12500");
    EXPECT_EQ(rx->set(*rx, image, "145.12500").status, S::Stored);
    EXPECT_EQ(rx->set(*rx, image, "170.00000").status, S::Adjusted);  // outside the band
    EXPECT_EQ(rx->set(*rx, image, "145.125000").status, S::Refused);
    EXPECT_EQ(rx->set(*rx, image, "").status, S::Stored);
    EXPECT_EQ(tx->get(*tx, image), "");
}

}  // namespace
}  // namespace tarnwick
