/*
 * Tests the trunking table. Each group holds 16 rows, and each row is a 16-byte channel record in
 * a trunking area that starts at 0x400. The tests cover cell text and enabling, choice bits, the
 * bandwidth rule of the restricted variant, row delete, insert and copy, group copy, and the gap
 * check. The fixture is a blank RB180 with a trunking board and two groups in use. ChannelRecord
 * handles taken from the image see later edits made through the table functions.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/link/RadioCommands.h"
#include "core/model/BlankImage.h"
#include "core/model/Frequency.h"
#include "core/model/Tone.h"
#include "core/text/LanguageTable.h"
#include "core/trunking/TrunkTable.h"

namespace tarnwick {
namespace {

class TrunkTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Texts().SetDirectory(TARNWICK_BIN_DIR);
        ASSERT_EQ(Texts().LoadBuiltIn(), LoadResult::Ok);
    }
    // Only groups up to TrunkGroupCount count as in use. With 2 here, group 2 is in use and group
    // 3 is not.
    TrunkTableTest() {
        img_.SetModelCode("RB180");
        img_[off::BandByte] = 0x31;
        img_[off::Flags] = 0x40;
        BoardDataBlock board;
        MakeBlankImage(img_, board);
        img_[off::DeviceType] = kDeviceTrunkingBoard;
        img_[off::TrunkGroupCount] = 2;
    }
    // Rows 1..n of a group in use at 450.0125 + row MHz steps.
    void Fill(int group, int rows) {
        // The text is "45", then the row number mod 10, then ".125". Row 3 gives "453.125" and row
        // 10 gives "450.125", so the values repeat every ten rows.
        for (int r = 1; r <= rows; ++r)
            CommitTrunkFrequency(img_, group, {r, TrunkColumn::Rx},
                                 "45" + std::to_string(r % 10) + ".125", false, true);
    }
    std::string Rx(int group, int row) {
        return TrunkCellText(img_, group, {row, TrunkColumn::Rx});
    }
    static std::string T(int id) { return Texts().Text(id); }
    ConfigImage img_;
};

TEST_F(TrunkTableTest, RecordsSitInTheTrunkingArea) {
    EXPECT_EQ(ConfigImage::TrunkEntryOffset(1, 1), 0x400u);
    EXPECT_EQ(ConfigImage::TrunkEntryOffset(3, 16), 0x6F0u);
    // Each group spans 0x100 bytes and each row 0x10, so (3, 16) is 0x400 + 2 * 0x100 + 15 * 0x10
    // = 0x6F0.
    EXPECT_EQ(ConfigImage::TrunkEntryOffset(4, 16), 0x7F0u);
    EXPECT_TRUE(TrunkGroupInUse(img_, 2));
    EXPECT_FALSE(TrunkGroupInUse(img_, 3));
    // The caption joins two texts with " - " and appends the group number.
    EXPECT_EQ(TrunkTableCaption(2), T(3019013) + " - " + T(3019157) + " 2");
}

TEST_F(TrunkTableTest, CellsShowTheRecordAndNothingForAnEmptyRow) {
    for (int c = 0; c < kTrunkColumns; ++c)
        EXPECT_EQ(TrunkCellText(img_, 1, {1, static_cast<TrunkColumn>(c)}), "") << c;
    // An empty row shows no text. It enables Rx so it can be filled, but not Power.
    EXPECT_FALSE(TrunkCellEnabled(img_, 1, {1, TrunkColumn::Power}));
    EXPECT_TRUE(TrunkCellEnabled(img_, 1, {1, TrunkColumn::Rx}));

    ChannelRecord rec = img_.TrunkEntry(1, 1);
    // Receive sits in record bytes 0..3 and transmit in bytes 4..7.
    EncodeFrequency(45012500, rec.Data());
    EncodeFrequency(46012500, rec.Data() + 4);
    StoreTone(rec, ToneSlot::Decode, "67.0");
    EXPECT_EQ(TrunkCellText(img_, 1, {1, TrunkColumn::Rx}), "450.12500");
    EXPECT_EQ(TrunkCellText(img_, 1, {1, TrunkColumn::Tx}), "460.12500");
    EXPECT_EQ(TrunkCellText(img_, 1, {1, TrunkColumn::Decode}), "67.0");
    EXPECT_EQ(TrunkCellText(img_, 1, {1, TrunkColumn::Power}), T(3013015));
    EXPECT_EQ(TrunkCellText(img_, 1, {1, TrunkColumn::Bandwidth}), T(1001031));
    EXPECT_EQ(TrunkCellText(img_, 1, {1, TrunkColumn::BeatShift}), T(1001009));
}

TEST_F(TrunkTableTest, ChoicesSetTheirOwnBitOnly) {
    const struct {
        TrunkColumn column;
        std::size_t byte;
        std::uint8_t bit;
    } cases[] = {{TrunkColumn::BeatShift, 12, 0x01},
                 {TrunkColumn::Bandwidth, 12, 0x02},
                 {TrunkColumn::Power, 13, 0x20}};
    Fill(1, 1);
    for (const auto& c : cases) {
        ChannelRecord rec = img_.TrunkEntry(1, 1);
        // A full copy of the image, so the loop below can prove that only one byte changed.
        const ConfigImage before = img_;
        // 1 minus the current entry flips it between 0 and 1.
        SetTrunkChoice(rec, c.column, 1 - TrunkChoiceEntry(rec, c.column));
        for (std::size_t i = 0; i < kImageSize; ++i) {
            if (i != ConfigImage::TrunkEntryOffset(1, 1) + c.byte) {
                EXPECT_EQ(img_[i], before[i]) << i;
            }
        }
        // The XOR of the old and new byte must be exactly the column's bit.
        EXPECT_EQ(img_.TrunkEntry(1, 1)[c.byte] ^ before.TrunkEntry(1, 1)[c.byte], c.bit);
    }
}

TEST_F(TrunkTableTest, BandwidthRuleOfTheRestrictedVariant) {
    ChannelRecord rec = img_.TrunkEntry(2, 3);
    CommitTrunkFrequency(img_, 2, {3, TrunkColumn::Rx}, "450.125", true, true);
    SetTrunkChoice(rec, TrunkColumn::Bandwidth, 1);
    // Wide stays offered while the row has no transmit frequency.
    EXPECT_TRUE(TrunkChoiceOffered(rec, TrunkColumn::Bandwidth, 1, true)) << "no transmit yet";
    CommitTrunkFrequency(img_, 2, {3, TrunkColumn::Tx}, "450.125", true, true);
    // rec was taken before the commit and still sees the cleared bit, because it reads the image
    // bytes.
    EXPECT_FALSE(rec.Wide()) << "cleared once the transmit frequency makes it forbidden";
    EXPECT_FALSE(TrunkChoiceOffered(rec, TrunkColumn::Bandwidth, 1, true));
    // The rule only applies to the restricted variant, and only to bandwidth.
    EXPECT_TRUE(TrunkChoiceOffered(rec, TrunkColumn::Bandwidth, 1, false));
    EXPECT_TRUE(TrunkChoiceOffered(rec, TrunkColumn::Power, 1, true));
}

TEST_F(TrunkTableTest, DeleteMovesRowsUpAndEmptiesTheLast) {
    Fill(1, 16);
    ChannelRecord last = img_.TrunkEntry(1, 16);
    last[14] = 0x5A;
    last[12] |= 0x40;
    last[13] &= ~0x20;
    const std::string third = Rx(1, 3);
    // Deleting row 2 moves rows 3..16 up by one and empties row 16.
    ASSERT_TRUE(DeleteTrunkRow(img_, 1, 2));
    EXPECT_EQ(Rx(1, 2), third);
    EXPECT_EQ(Rx(1, 16), "");
    EXPECT_EQ(last[14], 0x5A) << "byte 14 stays";
    // An emptied row keeps byte 14, clears bits 0 and 1 of byte 12, sets bit 0x20 of byte 13 and
    // sets byte 15 to 0xFF.
    EXPECT_EQ(last[12] & 0x43, 0x40) << "bits 0 and 1 cleared, the rest stays";
    EXPECT_EQ(last[13] & 0x20, 0x20);
    EXPECT_EQ(last[15], 0xFF);
    // The filled rows stay contiguous after the move, so no gap appears.
    EXPECT_FALSE(link::HasTrunkingGap(img_));
}

TEST_F(TrunkTableTest, InsertNeedsAnEmptyLastRow) {
    Fill(1, 16);
    // Insert is refused while row 16 is filled, because there is no room to push the rows down.
    EXPECT_FALSE(InsertTrunkRow(img_, 1, 3));
    ASSERT_TRUE(DeleteTrunkRow(img_, 1, 16));
    const std::string third = Rx(1, 3);
    ASSERT_TRUE(InsertTrunkRow(img_, 1, 3));
    EXPECT_EQ(Rx(1, 3), "");
    EXPECT_EQ(Rx(1, 4), third);
    EXPECT_TRUE(link::HasTrunkingGap(img_)) << "the inserted row is a gap until it is filled";
    CommitTrunkFrequency(img_, 1, {3, TrunkColumn::Rx}, "451.000", false, true);
    EXPECT_FALSE(link::HasTrunkingGap(img_));
}

// Group 3 has row 2 filled and row 1 cleared, but only the group count decides whether that gap is
// checked.
TEST_F(TrunkTableTest, GapOnlyCountsInGroupsInUse) {
    Fill(3, 2);
    CommitTrunkFrequency(img_, 3, {1, TrunkColumn::Rx}, "", false, true);
    EXPECT_FALSE(link::HasTrunkingGap(img_)) << "group 3 is not in use with two groups";
    img_[off::TrunkGroupCount] = 3;
    EXPECT_TRUE(link::HasTrunkingGap(img_));
}

TEST_F(TrunkTableTest, CopiesTakeTheShownFieldsAndGroupsWholeRecords) {
    Fill(1, 2);
    ChannelRecord src = img_.TrunkEntry(1, 1);
    src[12] |= 0x01;
    src[14] = 0x11;
    ChannelRecord dst = img_.TrunkEntry(1, 5);
    dst[14] = 0x22;
    CopyTrunkRow(img_, 1, 1, 5);
    // A row copy takes bytes 0..11, bits 0x03 of byte 12 and byte 15.
    EXPECT_EQ(std::memcmp(dst.Data(), src.Data(), 12), 0);
    EXPECT_EQ(dst[12] & 0x03, src[12] & 0x03);
    EXPECT_EQ(dst[15], src[15]);
    EXPECT_EQ(dst[14], 0x22) << "byte 14 is not copied";
    EXPECT_EQ(TrunkCopyTarget(0), 1);
    // Row targets are clamped into 1..16.
    EXPECT_EQ(TrunkCopyTarget(40), 16);

    EXPECT_TRUE(TrunkGroupCopyOffered(img_, 1));
    // The group target is clamped to the groups in use: 4 becomes 2 when there are two groups.
    EXPECT_EQ(TrunkGroupCopyTarget(img_, 4), 2);
    CopyTrunkGroup(img_, 1, 2);
    // A group copy moves all 256 bytes, meaning 16 records of 16 bytes.
    EXPECT_EQ(std::memcmp(img_.TrunkEntry(2, 1).Data(), img_.TrunkEntry(1, 1).Data(), 256), 0);
    img_[off::TrunkGroupCount] = 1;
    // Group copy is offered only when there is more than one group.
    EXPECT_FALSE(TrunkGroupCopyOffered(img_, 1));
}

}  // namespace
}  // namespace tarnwick
