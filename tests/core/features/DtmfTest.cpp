/*
 * Tests the DTMF editors on a freshly blanked image. Number fields snap typed text to the nearest
 * allowed stored code and step by arrow. Code strings are stored with a length byte and 0xFF
 * padding, and the ID and stun codes have checks of their own. List fields map stored bytes to
 * entries, and the enabling rules read the call-alert, tone-level, band and flags bytes.
 */
#include <gtest/gtest.h>

#include "../model/ModelTestSupport.h"
#include "core/features/Dtmf.h"
#include "core/model/BlankImage.h"

namespace tarnwick {
namespace {

// The identity and flags are set before MakeBlankImage so the blank defaults follow that model.
// Each case builds a new blank image.
ConfigImage Blank() {
    ConfigImage image = test::ImageWithIdentity("RB180", 0x31);
    image[off::Flags] = 0x40;
    BoardDataBlock board;
    MakeBlankImage(image, board);
    return image;
}

TEST(Dtmf, NumberEditsStoreTheNearestAllowedValue) {
    struct Case {
        DtmfSpin field;
        const char* text;
        std::uint8_t stored;
    };
    // Speed stores an index: 9 stores 1, 12 stores 2, too large stores 3, and 0 or empty stores 0.
    // FirstDigitDelay stores tenths in steps of 5 between 10 and 100: 125 stores 10, 126 stores
    // 15, and 0, 7 or empty store 10. DKey caps at 16, AutoResetTimer at 15 and a numeric
    // AlertToneLevel at 31, while "Continuous" stores 255.
    const Case cases[] = {
        {DtmfSpin::Speed, "9", 1},
        {DtmfSpin::Speed, "12", 2},
        {DtmfSpin::Speed, "0", 0},
        {DtmfSpin::Speed, "99", 3},
        {DtmfSpin::Speed, "", 0},
        {DtmfSpin::FirstDigitTime, "300", 1},
        {DtmfSpin::StarHashTone, "301", 2},
        {DtmfSpin::StarHashTone, "5000", 3},
        {DtmfSpin::FirstDigitDelay, "125", 10},
        {DtmfSpin::FirstDigitDelay, "126", 15},
        {DtmfSpin::FirstDigitDelay, "2000", 100},
        {DtmfSpin::FirstDigitDelay, "0", 10},
        {DtmfSpin::FirstDigitDelay, "", 10},
        {DtmfSpin::FirstDigitDelay, "7", 10},
        {DtmfSpin::DKey, "0", 0},
        {DtmfSpin::DKey, "99", 16},
        {DtmfSpin::DKey, "Off", 0},
        {DtmfSpin::AutoResetTimer, "14", 14},
        {DtmfSpin::AutoResetTimer, "99", 15},
        {DtmfSpin::AutoResetTimer, "", 0},
        {DtmfSpin::AlertToneLevel, "00", 0},
        {DtmfSpin::AlertToneLevel, "", 0},
        {DtmfSpin::AlertToneLevel, "30", 30},
        {DtmfSpin::AlertToneLevel, "45", 31},
        {DtmfSpin::AlertToneLevel, "Continuous", 255},
        {DtmfSpin::HornAlertTime, "45", 30},
        {DtmfSpin::HornAlertTime, "", 0},
    };
    for (const Case& c : cases) {
        ConfigImage image = Blank();
        // Every case ends with a new value in place of the 0x77 preset, even for empty text,
        // unlike the alert-tone fields, which keep their old byte.
        image[InfoOf(c.field).offset] = 0x77;
        CommitDtmfSpin(image, c.field, c.text);
        EXPECT_EQ(image[InfoOf(c.field).offset], c.stored)
            << static_cast<int>(c.field) << " '" << c.text << "'";
    }
}

TEST(Dtmf, ShownValuesAndArrows) {
    struct Case {
        DtmfSpin field;
        std::uint8_t stored;
        int shown;
        bool special;
        int direction;
        std::uint8_t afterStep;
    };
    // An out-of-range stored code shows the first allowed value, and an up press goes to the
    // second code: Speed 9 steps to 1, and FirstDigitDelay 200 steps to 15. FirstDigitDelay stops
    // at both ends, but Speed wraps. AlertToneLevel 255 shows as 32, the special value one step
    // above 31.
    const Case cases[] = {
        {DtmfSpin::Speed, 3, 15, false, 1, 0},  // wraps
        {DtmfSpin::Speed, 0, 6, false, -1, 3},
        {DtmfSpin::Speed, 9, 6, false, 1, 1},  // above 3 shows the first value
        {DtmfSpin::FirstDigitTime, 2, 500, false, 1, 3},
        {DtmfSpin::FirstDigitDelay, 100, 1000, false, 1, 100},  // stops at the end
        {DtmfSpin::FirstDigitDelay, 200, 100, false, 1, 15},
        {DtmfSpin::FirstDigitDelay, 10, 100, false, -1, 10},
        {DtmfSpin::DKey, 0, 0, true, 1, 1},
        {DtmfSpin::DKey, 20, 0, true, -1, 0},
        {DtmfSpin::AutoResetTimer, 1, 1, false, -1, 0},
        {DtmfSpin::AlertToneLevel, 255, 32, true, -1, 31},
        {DtmfSpin::AlertToneLevel, 31, 31, false, 1, 32},
        {DtmfSpin::HornAlertTime, 0, 0, true, 1, 1},
    };
    for (const Case& c : cases) {
        ConfigImage image = Blank();
        image[InfoOf(c.field).offset] = c.stored;
        const DtmfShown shown = DtmfSpinShown(image, c.field);
        EXPECT_EQ(shown.number, c.shown) << static_cast<int>(c.field) << " " << int(c.stored);
        EXPECT_EQ(shown.special, c.special) << static_cast<int>(c.field) << " " << int(c.stored);
        StepDtmfSpin(image, c.field, c.direction);
        EXPECT_EQ(image[InfoOf(c.field).offset], c.afterStep)
            << static_cast<int>(c.field) << " " << int(c.stored);
    }
}

TEST(Dtmf, CodeFieldsKeepTheirLength) {
    ConfigImage image = Blank();
    // Letters are uppercased, and each character is stored as its ASCII code. The remaining bytes
    // of the 16 are 0xFF, and the length goes to 0x1A9.
    EXPECT_EQ(CommitDtmfCode(image, off::DtmfBeginCode, "1a*#"), "1A*#");
    const std::uint8_t expected[] = {0x31, 0x41, 0x2A, 0x23};
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(image[off::DtmfBeginCode + i], i < 4 ? expected[i] : 0xFF) << i;
    EXPECT_EQ(image[0x1A9], 4);
    EXPECT_EQ(DtmfCodeText(image, off::DtmfBeginCode), "1A*#");

    // Memory 9 starts at 0x170 and keeps its length at 0x1A8.
    EXPECT_EQ(CommitDtmfCode(image, DtmfMemoryOffset(9), "0123456789ABCD*#"), "0123456789ABCD*#");
    EXPECT_EQ(image[0x1A8], 16);
    EXPECT_EQ(image[0x170], '0');
    image[0x1A8] = 3;  // the length byte decides what shows
    EXPECT_EQ(DtmfCodeText(image, DtmfMemoryOffset(9)), "012");

    // A character outside the DTMF set rejects the whole code. The call returns empty, all 16
    // bytes become 0xFF and the length becomes 0.
    EXPECT_EQ(CommitDtmfCode(image, off::DtmfEndCode, "12E"), "");
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(image[off::DtmfEndCode + i], 0xFF);
    EXPECT_EQ(image[0x1AA], 0);
    // Memory 1 keeps its length at 0x1A0 and memory 9 at 0x1A8, which puts the memory length bytes
    // side by side.
    EXPECT_EQ(DtmfCodeLengthOffset(DtmfMemoryOffset(1)), 0x1A0u);
}

TEST(Dtmf, IdAndStunCodes) {
    ConfigImage image = Blank();
    image.Fill(off::DtmfIdCode, off::DtmfIdCode + 10, 0xFF);
    image[0x1C0] = '4';
    image[0x1C1] = 'X';  // not a digit: skipped when shown
    image[0x1C2] = '2';
    EXPECT_EQ(IdCodeText(image), "42");
    const ConfigImage before = image;
    // A two-digit ID is rejected and the image stays unchanged. Five digits are accepted and the
    // byte after them stays 0xFF. "1*3" is accepted but reads back as "000".
    EXPECT_FALSE(CommitIdCode(image, "12"));
    EXPECT_TRUE(image == before);
    EXPECT_TRUE(CommitIdCode(image, "12345"));
    EXPECT_EQ(IdCodeText(image), "12345");
    EXPECT_EQ(image[0x1C5], 0xFF);
    EXPECT_TRUE(CommitIdCode(image, "1*3"));
    EXPECT_EQ(IdCodeText(image), "000");

    // "1A" is a rejected stun code. An empty stun code is accepted, with a 0x00 first byte and
    // 0xFF after it. An empty ID, by contrast, counts as too short.
    EXPECT_FALSE(CommitStunCode(image, "1A"));
    EXPECT_TRUE(CommitStunCode(image, ""));
    EXPECT_EQ(image[0x1D0], 0x00);
    EXPECT_EQ(image[0x1D9], 0xFF);
    EXPECT_EQ(StunCodeText(image), "");
    EXPECT_TRUE(CommitStunCode(image, "a#9"));
    EXPECT_EQ(StunCodeText(image), "A#9");
    EXPECT_TRUE(StunCodeTooShort("12"));
    EXPECT_FALSE(StunCodeTooShort(""));
    EXPECT_TRUE(IdCodeTooShort(""));
}

TEST(Dtmf, ListEntriesAndStoredValues) {
    struct Case {
        DtmfList list;
        std::uint8_t stored;
        int entry;
        int chosen;
        std::uint8_t storedAfter;
    };
    // KeyCount maps 0xFF to entry 0 and stores 0 for entry 1. GroupCode entry 0 stores 0 and entry
    // 1 stores 'A', and unknown bytes such as 'Z' show entry 0. StunType entries 0 and 1 store 1
    // and 2.
    const Case cases[] = {
        {DtmfList::KeyCount, 0xFF, 0, 1, 0},   {DtmfList::KeyCount, 7, 1, 0, 0xFF},
        {DtmfList::GroupCode, '#', 5, 6, '*'}, {DtmfList::GroupCode, 'Z', 0, 1, 'A'},
        {DtmfList::GroupCode, 0, 0, 0, 0},     {DtmfList::CallAlert, 5, 0, 2, 2},
        {DtmfList::Transpond, 2, 2, 1, 1},     {DtmfList::StunType, 0, 0, 1, 2},
        {DtmfList::StunType, 2, 1, 0, 1},      {DtmfList::HornAlertLogic, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        ConfigImage image = Blank();
        image[DtmfListOffset(c.list)] = c.stored;
        EXPECT_EQ(DtmfListEntry(image, c.list), c.entry) << static_cast<int>(c.list);
        SetDtmfListEntry(image, c.list, c.chosen);
        EXPECT_EQ(image[DtmfListOffset(c.list)], c.storedAfter) << static_cast<int>(c.list);
    }
    EXPECT_EQ(GroupCodeEntry(5), "#");
}

TEST(Dtmf, EnablingRules) {
    ConfigImage image = Blank();
    // The alert page needs both a nonzero call alert and a nonzero tone level.
    image[off::DtmfAlertToneLevel] = 5;
    image[off::DtmfCallAlert] = 2;
    EXPECT_TRUE(AlertPageAllowed(image));
    image[off::DtmfCallAlert] = 0;
    EXPECT_FALSE(AlertPageAllowed(image));
    image[off::DtmfCallAlert] = 2;
    image[off::DtmfAlertToneLevel] = 0;
    EXPECT_FALSE(AlertPageAllowed(image));
    EXPECT_FALSE(CallAlertEnabled(image));

    image[off::HornAlertLogic] = 1;
    EXPECT_TRUE(HornAlertTimeEnabled(image));
    // Horn alert time follows the logic byte. Band 0x23, or flags without bit 0x40, disables both
    // horn settings.
    image[off::BandByte] = 0x23;
    EXPECT_FALSE(HornAlertLogicEnabled(image));
    EXPECT_FALSE(HornAlertTimeEnabled(image));
    image[off::BandByte] = 0x31;
    image[off::Flags] = 0;
    EXPECT_FALSE(HornAlertLogicEnabled(image));
}

}  // namespace
}  // namespace tarnwick
