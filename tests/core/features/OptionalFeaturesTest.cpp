/*
 * Tests the optional features: repairs on opening, the time-out timer and its pre-alert, rekey and
 * reset bytes, and the clamped number fields. It also covers the password at 0xD0, the data
 * options that model and data port allow, and the data channel list and its texts. The last test
 * checks the flag for a trunk group count that differs from the count at opening.
 */
#include <gtest/gtest.h>

#include "../model/ModelTestSupport.h"
#include "core/features/OptionalFeatures.h"
#include "core/model/Frequency.h"
#include "core/text/LanguageTable.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {
namespace {

using test::ImageWithIdentity;

TEST(OptionalFeatures, OpeningRepairsSquelchAndGroupCount) {
    ConfigImage img = ImageWithIdentity("RB180", 0x31);
    // With device type 0 the squelch 0x0C is reset to 1 and the group count to 1; on a trunking
    // board the count 3 is kept.
    img[off::OptSquelch] = 0x0C;
    img[off::TrunkGroupCount] = 3;
    img[off::DeviceType] = 0;
    RepairOptionalFeatures(img);
    EXPECT_EQ(img[off::OptSquelch], 1);
    EXPECT_EQ(img[off::TrunkGroupCount], 1);

    img[off::OptSquelch] = 9;
    img[off::TrunkGroupCount] = 3;
    img[off::DeviceType] = kDeviceTrunkingBoard;
    RepairOptionalFeatures(img);
    EXPECT_EQ(img[off::OptSquelch], 9);
    EXPECT_EQ(img[off::TrunkGroupCount], 3);
}

TEST(OptionalFeatures, TimerOpensFromItsByte) {
    // The byte counts tens of seconds, so 0x03 reads 30 and 0x1E reads 300. 0x3C and 0x00 read as
    // off (0). Other bytes, such as 0x20 and 0xFF, read as 60.
    const std::pair<std::uint8_t, int> cases[] = {{0x3C, 0},  {0x00, 0},   {0x20, 60}, {0x03, 30},
                                                  {0x01, 10}, {0x1E, 300}, {0xFF, 60}};
    ConfigImage img;
    for (const auto& [stored, shown] : cases) {
        img[off::OptTot] = stored;
        EXPECT_EQ(TotShown(img), shown) << int(stored);
        EXPECT_EQ(TotOff(img), shown == 0) << int(stored);
    }
}

TEST(OptionalFeatures, TimerEditRoundsToStepsAndSwitchesCompanionsOff) {
    struct Case {
        const char* text;
        std::uint8_t stored;
        int shown;
    };
    // Typed seconds go to 30-second steps within 30 to 300: 45 stays at 30, 46 and 50 go to 60, 10
    // rises to 30 and 999 falls to 300. 0, 000 and empty store 0x3C, turning the timer off, which
    // also zeroes the pre-alert, rekey and reset bytes.
    const Case cases[] = {{"45", 0x03, 30},   {"46", 0x06, 60}, {"50", 0x06, 60},
                          {"999", 0x1E, 300}, {"10", 0x03, 30}, {"300", 0x1E, 300},
                          {"0", 0x3C, 0},     {"", 0x3C, 0},    {"000", 0x3C, 0}};
    for (const Case& c : cases) {
        ConfigImage img;
        img[off::OptPreAlert] = 5;
        img[off::OptRekey] = 30;
        img[off::OptReset] = 7;
        EXPECT_EQ(CommitTot(img, c.text), c.shown) << c.text;
        EXPECT_EQ(img[off::OptTot], c.stored) << c.text;
        const bool off = c.shown == 0;
        EXPECT_EQ(img[off::OptPreAlert], off ? 0 : 5) << c.text;
        EXPECT_EQ(img[off::OptRekey], off ? 0 : 30) << c.text;
        EXPECT_EQ(img[off::OptReset], off ? 0 : 7) << c.text;
    }
}

TEST(OptionalFeatures, NumberEditsClampAndFillEmpty) {
    struct Case {
        const LimitedField* field;
        const char* text;
        int stored;
    };
    // The maximums seen are 10 for pre-alert, 60 for rekey, 15 for reset and 31 for minimum; empty
    // stores 0 except for squelch, which stores 1.
    const Case cases[] = {
        {&kPreAlert, "12", 10}, {&kPreAlert, "", 0}, {&kPreAlert, "07", 7}, {&kRekey, "75", 60},
        {&kReset, "20", 15},    {&kReset, "0", 0},   {&kMinimum, "40", 31}, {&kMinimum, "", 0},
        {&kSquelch, "0", 0},    {&kSquelch, "", 1},  {&kSquelch, "9", 9},
    };
    for (const Case& c : cases) {
        ConfigImage img;
        EXPECT_EQ(CommitLimited(img, *c.field, c.text), c.stored) << c.text;
        EXPECT_EQ(img[c.field->offset], c.stored) << c.text;
    }
    ConfigImage img;
    // A stored byte above a field's maximum reads back as the empty-entry value, 0, or 1 for
    // squelch, rather than clamped.
    img[off::OptMinimum] = 40;
    img[off::OptRekey] = 61;
    img[off::OptSquelch] = 12;
    EXPECT_EQ(LimitedShown(img, kMinimum), 0);
    EXPECT_EQ(LimitedShown(img, kRekey), 0);
    EXPECT_EQ(LimitedShown(img, kSquelch), 1);
}

TEST(OptionalFeatures, PasswordTakesOnlyKeysOneToFour) {
    ConfigImage img;
    // Digits are stored as their characters, followed by 0xFF up to ten bytes.
    EXPECT_TRUE(CommitPassword(img, "4321"));
    const std::uint8_t stored[] = {0x34, 0x33, 0x32, 0x31, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_TRUE(std::equal(std::begin(stored), std::end(stored), img.Raw().begin() + 0xD0));
    EXPECT_EQ(PasswordText(img), "4321");

    // The 5 is outside keys 1 to 4, so the commit fails and clears all ten bytes.
    EXPECT_FALSE(CommitPassword(img, "1251"));
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(img[0xD0 + i], 0xFF);
    EXPECT_EQ(PasswordText(img), "");
}

TEST(OptionalFeatures, ModelAndPortDecideTheDataOptions) {
    struct Case {
        std::uint8_t band, flags, portFunction, device;
        bool data, channel, groups;
    };
    // Port function 0xFF at FunctionCodes + 5 leaves data options without a data channel, and
    // device type 3 adds trunk groups. Band 0x23 or flags 0x00 closes all three.
    const Case cases[] = {
        {0x31, 0x40, 0xFF, 0, true, false, false}, {0x31, 0x40, 3, 3, true, true, true},
        {0x23, 0x40, 3, 3, false, false, false},   {0x31, 0x00, 3, 3, false, false, false},
        {0x22, 0x40, 3, 0, true, true, false},
    };
    for (const Case& c : cases) {
        ConfigImage img = ImageWithIdentity("RB180", c.band, c.flags);
        img[off::FunctionCodes + 5] = c.portFunction;
        img[off::DeviceType] = c.device;
        EXPECT_EQ(DataOptionsAvailable(img), c.data) << int(c.band);
        EXPECT_EQ(DataChannelAvailable(img), c.channel) << int(c.band);
        EXPECT_EQ(TrunkGroupsAvailable(img), c.groups) << int(c.band);
    }
}

class DataChannelList : public ::testing::Test {
protected:
    // The data channel texts come from the built-in language table, loaded once for the suite from
    // the build's binary directory.
    static void SetUpTestSuite() {
        Texts().SetDirectory(TARNWICK_BIN_DIR);
        ASSERT_EQ(Texts().LoadBuiltIn(), LoadResult::Ok);
    }
    // Empties channels 1 to 8, then gives 1, 3 and 6 the same frequency so that they count as in
    // use.
    static ConfigImage WithChannels(const char* code, std::uint8_t band, std::uint8_t key) {
        ConfigImage img = ImageWithIdentity(code, band);
        for (int n = 1; n <= 8; ++n) EmptyChannel(img.Channel(n));
        for (int n : {1, 3, 6}) EncodeFrequency(45012500, img.Channel(n).Data());
        img[off::KeyFunction1] = key;
        return img;
    }
};

TEST_F(DataChannelList, NumberedNamedOrOnlyTheCurrentChannel) {
    const ConfigImage numbered = WithChannels("RB180", 0x31, 6);
    // Slot 0 is the current-channel entry, with its own text; channels 1 and 3 are listed by
    // number, and 6 is left out under key function 6.
    EXPECT_EQ(DataChannelSlots(numbered), (std::vector<std::uint8_t>{0, 1, 3}));
    EXPECT_EQ(DataChannelText(numbered, 3), "3");
    EXPECT_EQ(DataChannelText(numbered, 0), Texts().Text(3011021));

    // With function 11, channel 6 is listed too, and each channel is shown as two texts joined by
    // a space instead of a number.
    const ConfigImage named = WithChannels("RB180", 0x31, 11);
    EXPECT_EQ(DataChannelSlots(named), (std::vector<std::uint8_t>{0, 1, 3, 6}));
    EXPECT_EQ(DataChannelText(named, 6), Texts().Text(1001077) + " " + Texts().Text(3017071));
    EXPECT_EQ(DataChannelText(named, 3), Texts().Text(1001075) + " " + Texts().Text(3017073));

    // Function 11 on a radio without channels 5 to 8.
    EXPECT_EQ(DataChannelSlots(WithChannels("RA100", 0x11, 11)), std::vector<std::uint8_t>{0});
}

TEST(OptionalFeatures, GroupCountChangeIsFlaggedAgainstTheOpeningCount) {
    ConfigImage img;
    ProgramState state;
    // The second argument is the count at opening; the flag is set while the new count differs
    // from it and cleared when they match.
    CommitTrunkGroups(img, 3, 2, state);
    EXPECT_EQ(img[off::TrunkGroupCount], 3);
    EXPECT_TRUE(state.trunkGroupCountChanged);
    CommitTrunkGroups(img, 2, 2, state);
    EXPECT_FALSE(state.trunkGroupCountChanged);
}

}  // namespace
}  // namespace tarnwick
