/*
 * Unit tests for the channel form rules, each built on a small ConfigImage made by Image and
 * SetRx. They check which rows and cells the form enables and where focus and Tab go. They also
 * check how choice columns map to record bits, the wide-bandwidth restriction, delete, insert and
 * group copy within a four-row group, and which keys the frequency cell accepts. Each test builds
 * its own image, so no state is shared between tests.
 */
#include <gtest/gtest.h>

#include "core/model/Frequency.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {
namespace {

// Builds an image for a model code and band byte with all eight channel records emptied, so a test
// only has to set what it checks. Flags starts at 0x40, and TrunkingRowsNeedBoardAndCapability
// clears that bit later.
ConfigImage Image(const char* code, std::uint8_t band) {
    ConfigImage img;
    img.SetModelCode(code);
    img[off::BandByte] = band;
    img[off::Flags] = 0x40;
    for (int n = 1; n <= 8; ++n) EmptyChannel(img.Channel(n));
    return img;
}

// Writes only the receive frequency, into the first four bytes of the record; the transmit
// frequency lives at Data() + 4, as TabOrderFollowsEnabledCells shows.
void SetRx(ConfigImage& img, int n, std::uint32_t units) {
    EncodeFrequency(units, img.Channel(n).Data());
}

TEST(ChannelForm, SecondGroupLayout) {
    struct Case {
        const char* code;
        std::uint8_t band, key;
        Group2Layout layout;
    };
    // Key function 11 is what turns the second group on: RA100 with band 0x11 hides rows 5 to 8
    // whatever the key, while RB180 only enables them with key 11 and otherwise greys them.
    const Case cases[] = {
        {"RA100", 0x11, 11, Group2Layout::Hidden},
        {"RA100", 0x10, 6, Group2Layout::Disabled},
        {"RB180", 0x31, 6, Group2Layout::Disabled},
        {"RB180", 0x31, 11, Group2Layout::Enabled},
    };
    for (const auto& c : cases) {
        ConfigImage img = Image(c.code, c.band);
        img[off::KeyFunction1] = c.key;
        // The model code and band are streamed into the failure message so a failing case can be
        // told apart.
        EXPECT_EQ(Group2LayoutFor(img), c.layout) << c.code << int(c.band);
    }
}

TEST(ChannelForm, FocusAfterTheTrunkGroupCountChanged) {
    ConfigImage img = Image("RB180", 0x31);
    img[off::KeyFunction1] = 11;
    SetRx(img, 2, 45012500);
    SetRx(img, 6, 45012500);
    const Cell tx2{2, Column::Tx}, tx6{6, Column::Tx}, tx3{3, Column::Tx};
    // Rows 2 and 6 have a receive frequency, so a focused Tx cell there keeps the focus.
    EXPECT_EQ(FocusAfterTrunkGroupChange(img, tx2), tx2);
    EXPECT_EQ(FocusAfterTrunkGroupChange(img, tx6), tx6);
    // Row 3 has no receive frequency, so focus falls back from Tx to Rx on the same row.
    EXPECT_EQ(FocusAfterTrunkGroupChange(img, tx3), (Cell{3, Column::Rx}));
    img[off::KeyFunction1] = 6;  // the second group is no longer in use
    // With the second group unused, row 6 is no longer reachable and focus goes to the first row's
    // Rx cell.
    EXPECT_EQ(FocusAfterTrunkGroupChange(img, tx6), (Cell{1, Column::Rx}));
}

TEST(ChannelForm, TrunkingRowsNeedBoardAndCapability) {
    ConfigImage img = Image("RB100", 0x31);
    img[off::DeviceType] = 3;
    img[off::TrunkGroupCount] = 2;
    // Device type 3 with a trunk group count of 2 gives the board two rows.
    EXPECT_EQ(TrunkingRowCount(img), 2);
    img[off::TrunkGroupCount] = 9;
    // A count of 9 is capped at 4 rows.
    EXPECT_EQ(TrunkingRowCount(img), 4);
    // 0xBF clears bit 0x40, the only bit Image set, and sets every other bit; without that bit no
    // rows go to the board.
    img[off::Flags] = 0xBF;
    EXPECT_EQ(TrunkingRowCount(img), 0);
    // Once the capability is gone, settling resets the device type to 0 and writes 0xFF into the
    // third function code byte.
    SettleTrunkingDevice(img);
    EXPECT_EQ(img[off::DeviceType], 0);
    EXPECT_EQ(img[off::FunctionCodes + 2], 0xFF);
}

TEST(ChannelForm, TabOrderFollowsEnabledCells) {
    ConfigImage img = Image("RB180", 0x31);
    img[off::KeyFunction1] = 11;
    SetRx(img, 1, 45000000);  // channel 1: receive only
    SetRx(img, 2, 45000000);
    EncodeFrequency(45000000, img.Channel(2).Data() + 4);
    const FormLayout layout = CurrentLayout(img);
    struct Case {
        Cell from;
        bool forward;
        Cell to;
    };
    // Each case gives a start cell, a direction and the expected landing cell. Cells whose rule
    // disables them are skipped, and moving past the last cell of a row goes on to the next row.
    const Case cases[] = {
        {{1, Column::Rx}, true, {1, Column::Tx}},
        {{1, Column::Decode}, true, {1, Column::Power}},  // no transmit: encode disabled
        {{2, Column::Decode}, true, {2, Column::Encode}},
        {{1, Column::Signalling}, true, {1, Column::Detail}},
        {{1, Column::Detail}, true, {2, Column::Rx}},
        {{1, Column::Power}, false, {1, Column::Decode}},
        {{2, Column::Power}, false, {2, Column::Encode}},
        {{2, Column::Rx}, false, {1, Column::Detail}},
        {{3, Column::Rx}, true, {4, Column::Rx}},  // empty row: detail disabled, on to next row
        {{1, Column::Rx},
         false,
         {4, Column::Rx}},  // rows 8 and 4 empty: no detail button to take it
    };
    for (const auto& c : cases) {
        const Cell got = NextCell(img, layout, c.from, c.forward);
        EXPECT_EQ(got, c.to) << c.from.row << "/" << int(c.from.column) << " -> " << got.row << "/"
                             << int(got.column);
    }
    // Four rows only: backward from row 1 wraps to row 4.
    ConfigImage four = Image("RA100", 0x11);
    // Only row 4 has a frequency, so its Detail button is enabled and takes focus when going
    // backward from row 1 wraps to the last row.
    SetRx(four, 4, 15000000);
    EXPECT_EQ(NextCell(four, CurrentLayout(four), {1, Column::Rx}, false),
              (Cell{4, Column::Detail}));
}

TEST(ChannelForm, ChoiceColumnsWriteTheirBits) {
    ConfigImage img = Image("RB100", 0x31);
    ChannelRecord rec = img.Channel(1);
    rec[12] = 0x00;
    rec[13] = 0x00;
    // Signalling on sets both bits 6 and 7 of byte 12, giving 0xC0.
    SetChoice(rec, Column::Signalling, 1);
    EXPECT_EQ(rec[12], 0xC0);
    SetChoice(rec, Column::Bandwidth, 1);
    // Bandwidth adds bit 1 without touching the signalling bits: 0xC0 | 0x02 = 0xC2.
    EXPECT_EQ(rec[12], 0xC2);
    SetChoice(rec, Column::Signalling, 0);
    EXPECT_EQ(rec[12], 0x02);
    SetChoice(rec, Column::Power, 1);
    SetChoice(rec, Column::Scan, 1);
    // Power and scan both live in byte 13, and together they make 0x30.
    EXPECT_EQ(rec[13], 0x30);
    rec[12] = 0x80;  // one of the two bits is not "on"
    // With only bit 7 set, the entry reads as 0, so both bits must be set for "on".
    EXPECT_EQ(ChoiceEntry(rec, Column::Signalling), 0);
    EXPECT_EQ(ChoiceTextId(Column::Signalling, 0), 1001023);
    EXPECT_EQ(ChoiceTextId(Column::Power, 1), 3013015);
}

TEST(ChannelForm, RestrictedBandwidthRule) {
    ConfigImage img = Image("RA100", 0x11);
    ChannelRecord rec = img.Channel(1);
    EncodeFrequency(15500000, rec.Data());
    rec.SetWide(true);
    // With receive at 155.00000 MHz and no transmit frequency, wide is allowed even under the
    // restriction.
    EXPECT_TRUE(WideAllowed(rec, true));  // no transmit frequency
    EncodeFrequency(14500000, rec.Data() + 4);
    // With transmit at 145.00000 MHz, the restricted rule refuses wide; without the restriction it
    // stays allowed.
    EXPECT_FALSE(WideAllowed(rec, true));
    EXPECT_TRUE(WideAllowed(rec, false));
    // Enforcing reports true because it changed something, and the record is now narrow.
    EXPECT_TRUE(EnforceBandwidthRule(rec, true));
    EXPECT_FALSE(rec.Wide());
    EncodeFrequency(14500000, rec.Data());
    // With both frequencies at 145.00000 MHz, wide is allowed again.
    EXPECT_TRUE(WideAllowed(rec, true));
}

TEST(ChannelForm, DeleteAndInsertStayInTheirGroup) {
    ConfigImage img = Image("RB180", 0x31);
    // Channel n gets 45000000 + n * 100, so each row's origin can be read back from its frequency.
    for (int n = 1; n <= 8; ++n) SetRx(img, n, 45000000 + n * 100);
    // Deleting row 6 shifts rows 7 and 8 up within group 2 only. The freed row 8 is emptied, with
    // byte 14 set to 0 and byte 15 to 0xFF, and row 4 in group 1 is untouched.
    ASSERT_TRUE(DeleteChannel(img, 6));
    EXPECT_EQ(DecodeFrequency(img.Channel(6).Data()), 45000700u);
    EXPECT_EQ(DecodeFrequency(img.Channel(7).Data()), 45000800u);
    EXPECT_FALSE(img.Channel(8).RxSet());
    EXPECT_EQ(img.Channel(8)[14], 0);
    EXPECT_EQ(img.Channel(8)[15], 0xFF);
    EXPECT_EQ(DecodeFrequency(img.Channel(4).Data()), 45000400u);

    EXPECT_FALSE(InsertChannel(img, 1));  // group 1 is full
    EXPECT_FALSE(InsertChannel(img, 8));  // last row of its group
    // After the delete, rows 5 to 7 hold 500, 700 and 800 and row 8 is empty. Inserting at 5
    // pushes them down to 6 to 8 and leaves row 5 empty.
    ASSERT_TRUE(InsertChannel(img, 5));
    EXPECT_FALSE(img.Channel(5).RxSet());
    EXPECT_EQ(DecodeFrequency(img.Channel(6).Data()), 45000500u);
    EXPECT_EQ(DecodeFrequency(img.Channel(8).Data()), 45000800u);
}

TEST(ChannelForm, ChannelCommandsSkipTrunkingRows) {
    ConfigImage img = Image("RB100", 0x31);
    img[off::DeviceType] = 3;
    img[off::TrunkGroupCount] = 2;
    // Rows 1 and 2 belong to the board, so a delete there is refused, while row 3 is an ordinary
    // channel.
    EXPECT_FALSE(DeleteChannel(img, 2));
    EXPECT_TRUE(DeleteChannel(img, 3));
}

TEST(ChannelForm, GroupCopy) {
    ConfigImage img = Image("RB180", 0x31);
    SetRx(img, 2, 45012500);
    // Group copy needs the second group in use, a non-empty source row, and no trunking board.
    EXPECT_FALSE(GroupCopyAvailable(img, 2));  // second group not in use
    img[off::KeyFunction2] = 11;
    EXPECT_TRUE(GroupCopyAvailable(img, 2));
    EXPECT_FALSE(GroupCopyAvailable(img, 6));  // nothing in group 2
    img[off::DeviceType] = 3;
    EXPECT_FALSE(GroupCopyAvailable(img, 2));
    img[off::DeviceType] = 0;
    // Copying group 1 onto group 2 maps row 2 to row 6; row 1 was empty, so row 5 stays empty.
    CopyGroup(img, 1);
    EXPECT_EQ(DecodeFrequency(img.Channel(6).Data()), 45012500u);
    EXPECT_FALSE(img.Channel(5).RxSet());
}

TEST(ChannelForm, DeleteKeyOnlyAfterTheMegahertz) {
    // Delete at caret 3 is allowed and at caret 4 refused; text with two decimal points refuses it
    // even at 3.
    EXPECT_TRUE(DeleteKeyAllowed("145.12500", 3));
    EXPECT_FALSE(DeleteKeyAllowed("145.12500", 4));
    EXPECT_FALSE(DeleteKeyAllowed("145..125", 3));
}

}  // namespace
}  // namespace tarnwick
