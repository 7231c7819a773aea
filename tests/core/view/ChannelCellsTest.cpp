/*
 * Tests the channel form. Commits turn typed or chosen text into channel record bytes and return
 * warnings, and cell queries show those bytes as text with enabled and editable states. The
 * fixture is an RB100 whose form rows are all emptied, and it goes through CommitFrequency as the
 * unrestricted variant. Later tests change the band byte to reach the restricted variant. The free
 * tests at the end check frequency typing and the column and row layout.
 */
#include <gtest/gtest.h>

#include "core/model/Frequency.h"
#include "core/model/Tone.h"
#include "core/text/LanguageTable.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {
namespace {

class ChannelCells : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Texts().SetDirectory(TARNWICK_BIN_DIR);
        ASSERT_EQ(Texts().LoadBuiltIn(), LoadResult::Ok);
    }

    ChannelCells() {
        img_.SetModelCode("RB100");
        img_[off::BandByte] = 0x21;
        img_[off::Flags] = 0x40;
        // Every row starts empty, so each test shows only what it commits.
        for (int n = 1; n <= kFormRows; ++n) EmptyChannel(img_.Channel(n));
    }

    // Commits a frequency as the unrestricted variant. typed defaults to true, which enables the
    // out-of-band report.
    FormWarnings Commit(int row, Column column, const char* text, bool typed = true) {
        return CommitFrequency(img_, {row, column}, text, false, typed);
    }

    ConfigImage img_;
};

TEST_F(ChannelCells, TextsAsTheFormShowsThem) {
    Commit(2, Column::Rx, "145.125");
    ChannelRecord rec = img_.Channel(2);
    rec.SetWide(true);
    // Frequencies are shown with five decimals.
    EXPECT_EQ(CellText(img_, {2, Column::Rx}), "145.12500");
    EXPECT_EQ(CellText(img_, {2, Column::Decode}), NoToneText());
    EXPECT_EQ(CellText(img_, {2, Column::Encode}), "");  // no transmit frequency
    EXPECT_EQ(CellText(img_, {2, Column::Bandwidth}),
              Texts().Text(ChoiceTextId(Column::Bandwidth, 1)));
    EXPECT_EQ(CellText(img_, {2, Column::Power}), Texts().Text(ChoiceTextId(Column::Power, 1)));
    EXPECT_EQ(CellText(img_, {2, Column::Signalling}),
              Texts().Text(ChoiceTextId(Column::Signalling, 0)));
    EXPECT_EQ(CellText(img_, {3, Column::Power}), "");  // empty channel

    img_[off::DeviceType] = kDeviceTrunkingBoard;
    img_[off::TrunkGroupCount] = 2;
    // With a trunking board and two groups, the first two form rows are given over to trunking.
    ASSERT_EQ(TrunkingRowCount(img_), 2);
    // A trunking row shows a fixed text in place of its frequency. It stays enabled but cannot be
    // edited, and row 3 is still an ordinary channel.
    EXPECT_EQ(CellText(img_, {2, Column::Rx}), Texts().Text(txt::TrunkingRowText));
    EXPECT_EQ(CellText(img_, {2, Column::Bandwidth}), "");
    const FormLayout layout = CurrentLayout(img_);
    EXPECT_TRUE(CellEnabled(img_, layout, {2, Column::Rx}));
    EXPECT_FALSE(CellEditable(img_, layout, {2, Column::Rx}));
    EXPECT_TRUE(CellEditable(img_, layout, {3, Column::Rx}));
    // The Detail column is not editable.
    EXPECT_FALSE(CellEditable(img_, layout, {3, Column::Detail}));
}

TEST_F(ChannelCells, EmergencyReferenceOnlyDroppedWhenASetTransmitIsCleared) {
    Commit(3, Column::Rx, "145.125");
    img_[off::EmergencyChannel] = 3;
    Commit(3, Column::Tx, "");  // passing through an empty field
    // Clearing a transmit frequency that was never set leaves the emergency channel reference in
    // place.
    EXPECT_EQ(img_[off::EmergencyChannel], 3);
    Commit(3, Column::Tx, "145.5");
    Commit(3, Column::Tx, "");
    // Clearing a set transmit frequency drops the reference.
    EXPECT_EQ(img_[off::EmergencyChannel], 0);

    img_[off::EmergencyChannel] = 3;
    const FormWarnings w = Commit(3, Column::Rx, "");
    // Clearing the receive frequency drops the reference and reports the drop in the warnings.
    EXPECT_TRUE(w.dropped.emergency);
    EXPECT_EQ(img_[off::EmergencyChannel], 0);
}

TEST_F(ChannelCells, OutOfBandOnlyReportedForTypedText) {
    EXPECT_TRUE(Commit(1, Column::Rx, "1451").outOfBand);
    // Text that was not typed reports no warnings, yet it is still corrected when stored.
    EXPECT_FALSE(Commit(1, Column::Rx, "1451", false).Any());
    EXPECT_EQ(CellText(img_, {1, Column::Rx}), "162.00000");  // still corrected
}

TEST_F(ChannelCells, RestrictedVariantLosesWideOnCommitAndInTheList) {
    // This band byte selects the restricted variant for ChoiceOffered.
    img_[off::BandByte] = 0x11;
    CommitFrequency(img_, {1, Column::Rx}, "155", true, true);
    ChannelRecord rec = img_.Channel(1);
    rec.SetWide(true);
    EXPECT_TRUE(ChoiceOffered(rec, Column::Bandwidth, 1, true));
    CommitFrequency(img_, {1, Column::Tx}, "145", true, true);
    // A transmit frequency of 145 next to a receive frequency of 155 clears wide on commit.
    EXPECT_FALSE(rec.Wide());
    EXPECT_FALSE(ChoiceOffered(rec, Column::Bandwidth, 1, true));
    // Narrow stays offered, and power is unaffected.
    EXPECT_TRUE(ChoiceOffered(rec, Column::Bandwidth, 0, true));
    EXPECT_TRUE(ChoiceOffered(rec, Column::Bandwidth, 1, false));
    EXPECT_TRUE(ChoiceOffered(rec, Column::Power, 1, true));
}

TEST_F(ChannelCells, ToneCommitsChosenAsItIsAndTypedNormalised) {
    Commit(1, Column::Rx, "145.125");
    CommitTone(img_, {1, Column::Decode}, "D2", false);
    // With false, "D2" is stored and shown as "D200N".
    EXPECT_EQ(CellText(img_, {1, Column::Decode}), "D200N");
    CommitTone(img_, {1, Column::Decode}, "D2", true);  // too short for a list entry
    EXPECT_EQ(CellText(img_, {1, Column::Decode}), "D200N");
    CommitTone(img_, {1, Column::Decode}, "D754I", true);
    // With true, a full code such as "D754I" is taken as written.
    EXPECT_EQ(CellText(img_, {1, Column::Decode}), "D754I");
}

TEST(FrequencyTyping, DigitsAndThePointOnly) {
    // Only digits and the decimal point may be typed.
    for (char c : std::string("0123456789.")) EXPECT_TRUE(IsFrequencyCharacter(c)) << c;
    for (char c : std::string("a ,-+Ee/:")) EXPECT_FALSE(IsFrequencyCharacter(c)) << c;
}

TEST(FrequencyTyping, PlainNumbersOnly) {
    for (const char* text : {"145", "145.125", "455.00250", ".5", "7.", "1451"})
        EXPECT_TRUE(IsPlainNumber(text)) << text;
    for (const char* text :
         {"", ".", "nan", "-455.000", "4.55e2", "455.0.0", "455,000", " 145", "+145", "7a"})
        EXPECT_FALSE(IsPlainNumber(text)) << text;
}

TEST(ChannelColumns, HeadersAndRowCount) {
    EXPECT_EQ(HeaderTextId(Column::Rx), txt::RxHeader);
    EXPECT_EQ(HeaderTextId(Column::Signalling), txt::SignallingHeader);
    // Detail has no header text, so it returns id 0.
    EXPECT_EQ(HeaderTextId(Column::Detail), 0);
    // A hidden second group shows 4 rows, and a disabled one shows 8.
    EXPECT_EQ(VisibleRowCount({Group2Layout::Hidden, 0}), 4);
    EXPECT_EQ(VisibleRowCount({Group2Layout::Disabled, 0}), 8);
}

}  // namespace
}  // namespace tarnwick
