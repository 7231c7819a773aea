/*
 * Tests the quick-entry dialogs opened from a channel row: copying a channel's 16-byte record,
 * typing and storing a transmit frequency, and typing and storing an encode tone.
 * QuickEntryAvailable decides whether a dialog may open for the focused row. CopyTarget turns a
 * typed group and channel into a channel number. The commits write the channel record and report
 * warnings, such as a frequency out of band.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/features/QuickEntry.h"
#include "core/model/Frequency.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {
namespace {

// Channels 1 and 2 with a receive frequency, channel 2 with a transmit frequency too.
ConfigImage Image(std::uint8_t key1 = 11) {
    ConfigImage img;
    img.SetModelCode("RB180");
    img[off::BandByte] = 0x21;  // 136 to 162 MHz
    img[off::Flags] = 0x40;
    img[off::KeyFunction1] = key1;
    for (int n = 1; n <= 8; ++n) EmptyChannel(img.Channel(n));
    StoreRxFrequency(img.Channel(1), "145", 2, 1);
    StoreRxFrequency(img.Channel(2), "145.125", 2, 1);
    StoreTxFrequency(img.Channel(2), "145.125", 2, 1);
    return img;
}

// Returns count bytes of the record starting at byte from, for comparing parts of two records.
std::vector<std::uint8_t> Bytes(const ChannelRecord& rec, int from, int count) {
    return {rec.Data() + from, rec.Data() + from + count};
}

TEST(QuickEntry, KeysOpenOnlyOnAChannelInUse) {
    using enum QuickEntry;
    // Copy and transmit frequency need a channel in use; encode tone also needs a transmit
    // frequency, which channel 1 lacks. Row 0 stands for no focused row.
    const struct {
        int row;
        QuickEntry dialog;
        bool opens;
    } cases[] = {
        {1, CopyChannel, true},  {1, TxFrequency, true},  {1, EncodeTone, false},  // no transmit
        {2, CopyChannel, true},  {2, TxFrequency, true},  {2, EncodeTone, true},
        {3, CopyChannel, false}, {3, TxFrequency, false}, {3, EncodeTone, false},  // empty
        {0, CopyChannel, false},  // no row has the focus
    };
    const ConfigImage img = Image();
    for (const auto& c : cases)
        EXPECT_EQ(QuickEntryAvailable(img, c.row, c.dialog), c.opens)
            << c.row << " " << static_cast<int>(c.dialog);

    // Channel 5 stays closed even with channel 2's record copied into it, because key function 6
    // leaves channels 5 to 8 unused. A trunking board with two groups closes copying.
    ConfigImage greyed = Image(6);  // channels 5 to 8 shown but not in use
    CopyRecord(greyed, 2, 5);
    EXPECT_FALSE(QuickEntryAvailable(greyed, 5, EncodeTone));
    ConfigImage board = Image();
    board[off::DeviceType] = kDeviceTrunkingBoard;
    board[off::TrunkGroupCount] = 2;
    EXPECT_FALSE(QuickEntryAvailable(board, 2, CopyChannel));
}

TEST(QuickEntry, CopyDestinationIsClampedIntoItsGroup) {
    // Channel is clamped to 1 to 4 and group to 1 to 2, giving (group - 1) * 4 + channel, so group
    // 7 channel 5 gives 8. The group counts as 1 unless it can be chosen, and an empty group reads
    // as 2 here.
    const struct {
        const char* group;
        const char* channel;
        bool choosable;
        int target;
    } cases[] = {
        {"1", "9", false, 4}, {"1", "0", false, 1}, {"1", "", false, 1},
        {"2", "1", false, 1},  // the group counts only while it can be chosen
        {"2", "1", true, 5},  {"1", "3", true, 3},  {"", "2", true, 6},
        {"7", "5", true, 8},  {"1", "-3", true, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CopyTarget({c.group, c.channel}, c.choosable), c.target)
            << c.group << "/" << c.channel;
    EXPECT_EQ(PlaceOf(4), (ChannelPlace{"1", "4"}));
    EXPECT_EQ(PlaceOf(5), (ChannelPlace{"2", "1"}));
}

TEST(QuickEntry, CopyTakesAllSixteenBytes) {
    ConfigImage img = Image();
    // Setting bytes 12 and 14 shows that the copy carries every byte of the record, not only the
    // frequencies.
    img.Channel(2)[12] = 0xC3;
    img.Channel(2)[14] = 0x5F;
    EXPECT_TRUE(CopyGroupChoosable(img));
    CopyRecord(img, 2, CopyTarget({"1", "9"}, true));
    EXPECT_EQ(Bytes(img.Channel(4), 0, 16), Bytes(img.Channel(2), 0, 16));
    CopyRecord(img, 2, CopyTarget({"2", "1"}, true));
    EXPECT_EQ(Bytes(img.Channel(5), 0, 16), Bytes(img.Channel(2), 0, 16));
    EXPECT_FALSE(CopyGroupChoosable(Image(6)));
}

TEST(QuickEntry, TxFrequencyTyping) {
    // The typed character replaces the selection of the given length at from. A point is allowed
    // once, straight after exactly three digits. Letters are refused, and the result may hold at
    // most nine characters.
    const struct {
        const char* text;
        std::size_t from, length;
        char c;
        const char* result;  // nullptr: refused
    } cases[] = {
        {"", 0, 0, '1', "1"},
        {"145", 3, 0, '.', "145."},
        {"14", 2, 0, '.', nullptr},  // a point only after three digits
        {"1451", 1, 0, '.', nullptr},
        {"145.1", 5, 0, '.', nullptr},  // a second point
        {"145.125", 3, 1, '.', "145.125"},
        {"1451", 3, 1, '.', "145."},
        {"145.12500", 9, 0, '0', nullptr},  // ten characters
        {"145.12500", 0, 9, '1', "1"},
        {"145.12500", 4, 5, '5', "145.5"},
        {"145", 3, 0, 'a', nullptr},
    };
    for (const auto& c : cases) {
        const auto typed = TypeTxFrequencyKey(c.text, c.from, c.length, c.c);
        if (c.result)
            EXPECT_EQ(typed, std::optional<std::string>(c.result)) << c.text << " " << c.c;
        else
            EXPECT_FALSE(typed) << c.text << " " << c.c;
    }
}

TEST(QuickEntry, TxFrequencyStoresWithBandCheck) {
    ConfigImage img = Image();
    // 146.5 is stored in bytes 4 to 7 as packed decimal digits, least significant byte first: read
    // from byte 7 down, 0x14 0x65 0x00 0x00 give 14650000.
    FormWarnings w = CommitFrequency(img, {1, Column::Tx}, "146.5", false, true);
    EXPECT_FALSE(w.outOfBand);
    EXPECT_EQ(Bytes(img.Channel(1), 4, 4), (std::vector<std::uint8_t>{0x00, 0x00, 0x65, 0x14}));
    EXPECT_EQ(FormatTxFrequency(img.Channel(1)), "146.50000");
    // 170 MHz lies above the band, but it is still stored; only the warning is set.
    w = CommitFrequency(img, {1, Column::Tx}, "170", false, true);
    EXPECT_TRUE(w.outOfBand);  // above 162 MHz: stored, and said
    EXPECT_EQ(FormatTxFrequency(img.Channel(1)), "170.00000");
}

TEST(QuickEntry, EncodeToneKeys) {
    // Letters are upper-cased, and & and ' are accepted. 8 and 9 are refused once the text starts
    // with D, as are other characters such as x and -; '\0' marks a refused key.
    const struct {
        char c;
        const char* before;
        char put;
    } cases[] = {
        {'d', "", 'D'},    {'i', "D023", 'I'}, {'n', "D023", 'N'}, {'&', "", '&'},
        {'\'', "6", '\''}, {'8', "D02", '\0'}, {'9', "D", '\0'},   {'8', "6", '8'},
        {'.', "67", '.'},  {'x', "", '\0'},    {'-', "", '\0'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeToneInputCharacter(c.c, c.before), c.put) << c.c << " after " << c.before;

    ConfigImage img = Image();
    // Setting the tone bytes first shows that a text with the extra keys overwrites them with
    // 0xFF.
    img.Channel(2)[10] = 0x9E;
    img.Channel(2)[11] = 0x02;
    CommitTone(img, {2, Column::Encode}, "6&7", false);  // the extra keys store no tone
    EXPECT_EQ(Bytes(img.Channel(2), 10, 2), (std::vector<std::uint8_t>{0xFF, 0xFF}));
    CommitTone(img, {2, Column::Encode}, "D23", false);  // padded to D230
    EXPECT_EQ(Bytes(img.Channel(2), 10, 2), (std::vector<std::uint8_t>{0x98, 0x28}));
}

}  // namespace
}  // namespace tarnwick
