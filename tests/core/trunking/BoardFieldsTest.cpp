/*
 * Tests the board data block, which holds the board's fields as 400 characters of hex text, two
 * characters per board byte. Fields are addressed by character offsets from the board namespace.
 * Each field has a reader, plus a commit or store function that turns typed text into board bytes.
 * The tests pin the blank layout and each field's rules: one digit per board byte, clamping,
 * wrapping on steps, and inverted two-state storage.
 */
#include <gtest/gtest.h>

#include "core/trunking/BoardFields.h"

namespace tarnwick {
namespace {

// Returns the hex characters of a field. substr throws std::out_of_range if the offset lies past
// the end.
std::string At(const BoardDataBlock& b, std::size_t offset, std::size_t length) {
    return b.Chars().substr(offset, length);
}

TEST(BoardFields, NewConfigurationLayout) {
    const BoardDataBlock b;
    // 400 characters stand for 200 board bytes.
    ASSERT_EQ(b.Chars().size(), 400u);
    EXPECT_EQ(At(b, 0, 0x18), "00E500000003000100000000");
    EXPECT_EQ(At(b, 0x64, 8), "000F000F");
    EXPECT_EQ(At(b, 0xA4, 8), "FF00FFFF");
    EXPECT_EQ(At(b, 0x188, 4), "FFFF");
    EXPECT_EQ(SystemTone(b), 3);
    EXPECT_EQ(TwoStateEntry(b, board::BusyChannelDetect), 0);
    EXPECT_EQ(TwoStateEntry(b, board::AutomaticPtt), 1);
    EXPECT_EQ(RadioKillEntry(b), 0);
    EXPECT_EQ(SpeedDialDigits(b, 13), "");
    EXPECT_EQ(CodeEntryText(b, 15), "");
}

TEST(BoardFields, CodesKeepOneDigitPerBoardByte) {
    BoardDataBlock b;
    EXPECT_TRUE(CommitSystemCode(b, board::PrimaryCode, "1234"));
    // Each digit takes a whole board byte: "1234" is stored as 01 02 03 04.
    EXPECT_EQ(At(b, board::PrimaryCode, 8), "01020304");
    EXPECT_EQ(FourDigitCode(b, board::PrimaryCode), "1234");
    EXPECT_FALSE(CommitSystemCode(b, board::PrimaryCode, "12"));
    // A code that is too short is refused, and the field is zeroed rather than left at its old
    // value.
    EXPECT_EQ(At(b, board::PrimaryCode, 8), "00000000");
    EXPECT_FALSE(CommitSystemCode(b, board::SecondaryCode, ""));
}

TEST(BoardFields, AccessCodeFillsItsWholeField) {
    BoardDataBlock b;
    // Pre-filling with F shows that storing writes all twelve characters.
    b.Chars().replace(board::AccessCode, 12, "FFFFFFFFFFFF");
    StoreAccessCode(b, "90817");
    // The five digits of "90817" are stored as six bytes with a leading zero byte: 00 09 00 08 01
    // 07. Reading them back drops that zero.
    EXPECT_EQ(At(b, board::AccessCode, 12), "000900080107");
    EXPECT_EQ(At(b, board::AccessCode + 12, 4), "0001") << "the next field stays";
    EXPECT_EQ(AccessCode(b), "90817");
    // Only exactly five digits are accepted.
    for (const char* bad : {"1234", "123456", "12a45", ""}) EXPECT_FALSE(IsAccessCode(bad)) << bad;
    EXPECT_TRUE(IsAccessCode("00000"));
}

TEST(BoardFields, UpperBlockStaysWithinTwentyOfTheLower) {
    const struct {
        const char* typed;
        const char* upper;
    } cases[] = {{"0200", "0119"}, {"0050", "0100"}, {"0110", "0110"}, {"0119", "0119"},
                 {"0120", "0119"}, {"12", "0100"},   {"", "0100"}};
    for (const auto& c : cases) {
        BoardDataBlock b;
        CommitLowerBlock(b, "0100");
        EXPECT_EQ(FourDigitCode(b, board::UpperBlock), "0100") << "the lower block sets both";
        CommitUpperBlock(b, c.typed);
        EXPECT_EQ(FourDigitCode(b, board::UpperBlock), c.upper) << c.typed;
    }
    BoardDataBlock b;
    CommitLowerBlock(b, "01");
    // A lower block that is too short zeroes both the lower and the upper field.
    EXPECT_EQ(At(b, board::LowerBlock, 8), "00000000");
    EXPECT_EQ(At(b, board::UpperBlock, 8), "00000000");
    CommitLowerBlock(b, "9995");
    CommitUpperBlock(b, "9999");
    // 9995 plus 19 would pass four digits, so the upper block stops at 9999.
    EXPECT_EQ(FourDigitCode(b, board::UpperBlock), "9999") << "four digits at most";
}

TEST(BoardFields, SystemToneAndSystemId) {
    const struct {
        const char* typed;
        const char* stored;
        int shown;
    } tones[] = {{"5", "0005", 5}, {"9", "0006", 6}, {"", "0003", 3}, {"0", "0000", 0}};
    for (const auto& t : tones) {
        BoardDataBlock b;
        CommitSystemTone(b, t.typed);
        EXPECT_EQ(At(b, board::SystemTone, 4), t.stored);
        EXPECT_EQ(SystemTone(b), t.shown);
    }
    BoardDataBlock b;
    b.Chars()[board::SystemTone + 3] = '8';
    // A stored value above 6 is read back as the default 3.
    EXPECT_EQ(SystemTone(b), 3);

    const struct {
        const char* typed;
        const char* stored;
        int shown;
    } ids[] = {{"45", "001F", 31},
               {"9", "0009", 9},
               {"10", "000A", 10},
               {"", "0000", 0},
               {"31", "001F", 31}};
    for (const auto& t : ids) {
        BoardDataBlock block;
        // Committing 31 first shows that empty text writes 0 rather than keeping the old value.
        CommitSystemId(block, "31");
        CommitSystemId(block, t.typed);
        EXPECT_EQ(At(block, board::SystemId, 4), t.stored) << t.typed;
        EXPECT_EQ(SystemId(block), t.shown);
    }
}

TEST(BoardFields, UpDownStepsWrap) {
    BoardDataBlock b;
    // The step starts from the given text, not the stored value (3 on a blank block), and wraps:
    // tone 6 + 1 gives 0, and 0 - 1 gives 6.
    StepSystemTone(b, "6", 1);
    EXPECT_EQ(SystemTone(b), 0);
    StepSystemTone(b, "0", -1);
    EXPECT_EQ(SystemTone(b), 6);
    // Ids wrap over 0..31: 31 + 1 gives 0.
    StepSystemId(b, "31", 1);
    EXPECT_EQ(SystemId(b), 0);
    StepSystemId(b, "12", -1);
    EXPECT_EQ(SystemId(b), 11);
}

TEST(BoardFields, TwoStateFieldsAndRadioKill) {
    BoardDataBlock b;
    // Two-state fields are stored inverted: entry 0 is written as "0001" and entry 1 as "0000".
    SetTwoState(b, board::AutomaticPtt, 0);
    EXPECT_EQ(At(b, board::AutomaticPtt, 4), "0001");
    SetTwoState(b, board::AutomaticPtt, 1);
    EXPECT_EQ(At(b, board::AutomaticPtt, 4), "0000");
    b.Chars().replace(board::EmergencyOverride, 4, "FFFF");
    // An all-F field reads as entry 0.
    EXPECT_EQ(TwoStateEntry(b, board::EmergencyOverride), 0);
    // Radio kill reads and writes the same way round: "0001" is its entry 1.
    SetRadioKill(b, 1);
    EXPECT_EQ(At(b, board::RadioKill, 4), "0001");
    EXPECT_EQ(RadioKillEntry(b), 1);
    SetRadioKill(b, 0);
    EXPECT_EQ(At(b, board::RadioKill, 4), "0000");
    EXPECT_EQ(RadioKillEntry(b), 0);
}

TEST(BoardFields, SpeedDialsAndCodeEntries) {
    BoardDataBlock b;
    CommitSpeedDial(b, 0, "12345");
    // A speed dial fills 16 characters, right-aligned and padded on the left with F.
    EXPECT_EQ(At(b, board::SpeedDial, 16), "FFFFFFFFFFF12345");
    EXPECT_EQ(SpeedDialDigits(b, 0), "12345");
    CommitSpeedDial(b, 13, "1234567890123456");
    EXPECT_EQ(SpeedDialDigits(b, 13), "1234567890123456");
    CommitSpeedDial(b, 13, "");
    // An empty dial is stored as 16 F characters. Entry 13 sits at SpeedDial + 13 * 16.
    EXPECT_EQ(At(b, board::SpeedDial + 13 * 16, 16), std::string(16, 'F'));
    // Keys past 9 are named with hex letters.
    EXPECT_EQ(SpeedDialKey(10), 'A');

    CommitCodeEntry(b, 2, "0421");
    // Each code entry is four characters, so entry 2 starts at CodeTable + 8.
    EXPECT_EQ(At(b, board::CodeTable + 8, 4), "0421");
    EXPECT_EQ(CodeEntryText(b, 2), "0421");
    CommitCodeEntry(b, 2, "042");
    // A three-digit entry is not stored as typed. The field becomes "000F", which reads back as
    // empty.
    EXPECT_EQ(At(b, board::CodeTable + 8, 4), "000F");
    EXPECT_EQ(CodeEntryText(b, 2), "");
}

}  // namespace
}  // namespace tarnwick
