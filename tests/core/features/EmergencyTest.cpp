/*
 * Tests how the emergency feature keeps its bytes in the image: repairs on opening, the emergency
 * channel list, the clamped and offset fleet and ID, wrapping times and cycle, durations and
 * codes, and which settings are enabled. Most tests build an image with Configured, whose channels
 * and first key function decide which channels count as usable. The EmergencySettings tests run
 * the same rules through named settings from FindSetting. They check the Stored, Adjusted or
 * Refused status, the text read back and the byte left at a fixed offset.
 */
#include <gtest/gtest.h>

#include "../model/ModelTestSupport.h"
#include "core/features/Emergency.h"
#include "core/model/BlankImage.h"
#include "core/settings/Setting.h"

namespace tarnwick {
namespace {

// A new configuration with usable channels 1, 3 and 5; channel 2 receives only.
ConfigImage Configured(const char* model, std::uint8_t band, std::uint8_t key1) {
    // Byte 0 set to 0x00 puts a channel in use; byte 4 set to 0xFF on channel 2 removes its
    // transmit side, which keeps it out of the emergency channel list.
    ConfigImage image = test::ImageWithIdentity(model, band);
    BoardDataBlock board;
    MakeBlankImage(image, board);
    for (int n : {1, 2, 3, 5}) {
        image.Channel(n)[0] = 0x00;
        image.Channel(n)[4] = n == 2 ? 0xFF : 0x00;
    }
    // Key function 11 makes channels 5 to 8 usable on a radio that has them; 6 leaves them out, as
    // the list test shows.
    image[off::KeyFunction1] = key1;
    return image;
}

TEST(Emergency, OpeningRepairsThreeBytes) {
    struct Case {
        std::uint8_t key1, channel, cycle, type;
        std::uint8_t channelAfter, cycleAfter, typeAfter;
    };
    // Only 0xFF is repaired in the cycle and type bytes, to 0 and 1, while 0xFE survives. A
    // channel of 5 or more is reset to 0 unless key function 11 makes that bank usable; channel 4
    // is kept.
    for (const Case c : {Case{6, 6, 0xFF, 0xFF, 0, 0, 1}, Case{11, 6, 7, 0, 6, 7, 0},
                         Case{6, 4, 0xFE, 0xFE, 4, 0xFE, 0xFE}, Case{6, 5, 0, 1, 0, 0, 1}}) {
        ConfigImage image = Configured("RB180", 0x31, c.key1);
        image[off::EmergencyChannel] = c.channel;
        image[off::EmergencyCycle] = c.cycle;
        image[off::EmergencyType] = c.type;
        RepairEmergencyOnOpen(image);
        EXPECT_EQ(image[off::EmergencyChannel], c.channelAfter) << int(c.channel);
        EXPECT_EQ(image[off::EmergencyCycle], c.cycleAfter);
        EXPECT_EQ(image[off::EmergencyType], c.typeAfter);
    }
}

TEST(Emergency, ChannelListOffersUsableChannelsOfTheGroupsInUse) {
    struct Case {
        const char* model;
        std::uint8_t band, key1;
        std::vector<int> choices;
    };
    // Choice 0 comes first in each case. Channel 2 never appears because it is receive only. 5
    // appears only where key function 11 opens channels 5 to 8 on a radio that has them: the RA100
    // with band 0x10 has them, with 0x11 it does not.
    for (const Case& c :
         {Case{"RB180", 0x31, 6, {0, 1, 3}}, Case{"RB180", 0x31, 11, {0, 1, 3, 5}},
          Case{"RA100", 0x11, 11, {0, 1, 3}}, Case{"RA100", 0x10, 11, {0, 1, 3, 5}}}) {
        const ConfigImage image = Configured(c.model, c.band, c.key1);
        EXPECT_EQ(EmergencyChannelChoices(image), c.choices) << c.model << " " << int(c.key1);
    }
    ConfigImage image = Configured("RB180", 0x31, 6);
    // A stored channel outside the current choices, such as 2, 9, or 5 without function 11, is
    // shown as 0.
    for (auto [stored, shown] : {std::pair{3, 3}, {2, 0}, {9, 0}, {5, 0}}) {
        image[off::EmergencyChannel] = static_cast<std::uint8_t>(stored);
        EXPECT_EQ(EmergencyChannelChoice(image), shown) << stored;
    }
}

TEST(Emergency, FleetAndIdAreClampedAndOffset) {
    struct Case {
        std::optional<long> typed;
        std::optional<int> shown;
        std::uint8_t stored;
    };
    // The fleet is clamped to 100 to 349 and stored less 99: 50 reads as 100 and stores 1, 400
    // becomes 349 and stores 250, 123 stores 24. No value stores 255 and reads back as none.
    for (const Case c : {Case{50, 100, 1}, Case{400, 349, 250}, Case{123, 123, 24},
                         Case{std::nullopt, std::nullopt, 255}}) {
        ConfigImage image;
        EXPECT_EQ(CommitFleet(image, c.typed), c.shown);
        EXPECT_EQ(image[off::EmergencyFleet], c.stored);
        EXPECT_EQ(FleetShown(image), c.shown);
    }
    struct IdCase {
        std::optional<long> typed;
        std::optional<int> shown;
        std::uint8_t low, high;
    };
    // The ID is clamped to 1000 to 4999 and stored less 999 as a little-endian 16-bit number. 1234
    // stores 235 (0xEB), 6000 becomes 4999 and stores 4000 (0x0FA0), and 7 becomes 1000 and stores
    // 1. No value stores zero in both bytes.
    for (const IdCase c : {IdCase{1234, 1234, 0xEB, 0x00}, IdCase{6000, 4999, 0xA0, 0x0F},
                           IdCase{7, 1000, 0x01, 0x00}, IdCase{std::nullopt, std::nullopt, 0, 0}}) {
        ConfigImage image;
        EXPECT_EQ(CommitTelvarId(image, c.typed), c.shown);
        EXPECT_EQ(image[off::EmergencyId], c.low);
        EXPECT_EQ(image[off::EmergencyId + 1], c.high);
        EXPECT_EQ(TelvarIdShown(image), c.shown);
    }
}

TEST(Emergency, TimesAndCycleStepAndWrap) {
    struct Case {
        std::size_t offset;
        int max;
        std::uint8_t from;
        int step, to;
    };
    // Stepping past the maximum wraps to 0, and stepping below 0 wraps to the maximum: 30 for the
    // horn and light times, 200 for the cycle.
    for (const Case c :
         {Case{off::EmergencyHornTime, 30, 30, +1, 0}, Case{off::EmergencyHornTime, 30, 0, -1, 30},
          Case{off::EmergencyLightTime, 30, 4, +1, 5}, Case{off::EmergencyCycle, 200, 200, +1, 0},
          Case{off::EmergencyCycle, 200, 0, -1, 200}}) {
        ConfigImage image;
        image[c.offset] = c.from;
        EXPECT_EQ(StepLimited(image, c.offset, c.max, c.step), c.to);
        EXPECT_EQ(image[c.offset], c.to);
    }
    ConfigImage image;
    // A typed value above the maximum is clamped, while a stored byte above it reads as no value
    // at all.
    EXPECT_EQ(CommitLimited(image, off::EmergencyHornTime, 45, 30), 30);
    EXPECT_EQ(LimitedShown(31, 30), std::nullopt);
    // Duration steps cover the whole byte, so 0xFF steps up to 0 and 0 steps back down to 255.
    EXPECT_EQ(StepEmergencyDuration(image, off::EmergencyTxDuration, +1), 0);  // 0xFF wraps
    EXPECT_EQ(StepEmergencyDuration(image, off::EmergencyTxDuration, -1), 255);
}

TEST(Emergency, DurationsAndCodesAsTheEditsAreLeft) {
    ConfigImage image;
    // An empty duration takes a default, 25 for transmit and 5 for receive; 999 is clamped to 255
    // and leading zeros are dropped.
    EXPECT_EQ(CommitEmergencyDuration(image, off::EmergencyTxDuration, ""), 25);
    EXPECT_EQ(CommitEmergencyDuration(image, off::EmergencyRxDuration, ""), 5);
    EXPECT_EQ(CommitEmergencyDuration(image, off::EmergencyRxDuration, "999"), 255);
    EXPECT_EQ(CommitEmergencyDuration(image, off::EmergencyTxDuration, "007"), 7);

    // The '0' fill shows that the commit rewrites all sixteen code bytes. Letters are upper-cased
    // and the text is followed by 0xFF, while a refused character, the E here, leaves the whole
    // code 0xFF.
    image.Fill(off::EmergencyCode, off::EmergencyCode + 16, 0x30);
    EXPECT_EQ(CommitEmergencyCode(image, off::EmergencyCode, "12ab*#"), "12AB*#");
    EXPECT_EQ(image[off::EmergencyCode + 2], 'A');
    EXPECT_EQ(image[off::EmergencyCode + 6], 0xFF);
    EXPECT_EQ(image[off::EmergencyCode + 15], 0xFF);
    EXPECT_EQ(EmergencyCodeText(image, off::EmergencyCode), "12AB*#");
    EXPECT_EQ(CommitEmergencyCode(image, off::EmergencyCode, "12E"), "");
    EXPECT_EQ(image[off::EmergencyCode], 0xFF);
    image[off::EmergencyResetCode + 10] = 0x42;  // beyond the reset code's ten bytes
    CommitEmergencyCode(image, off::EmergencyResetCode, "0123456789");
    EXPECT_EQ(image[off::EmergencyResetCode + 10], 0x42);
}

TEST(Emergency, EnablingFollowsTypeLogicSecretAndModel) {
    struct Case {
        std::uint8_t band, flags, type, hornLogic, secret;
        bool codes, fleetId, hornTime, secretOptions;
    };
    // The second and third cases differ only in band byte: 0x23 closes fleet/ID and horn time but
    // keeps the secret options. In the last case flags 0x00 closes them all.
    for (const Case c : {Case{0x31, 0x40, 1, 2, 0, true, false, false, false},
                         Case{0x31, 0x40, 0, 1, 1, false, true, true, true},
                         Case{0x23, 0x40, 0, 1, 1, false, false, false, true},
                         Case{0x31, 0x00, 0, 1, 0, false, false, false, false}}) {
        ConfigImage image = test::ImageWithIdentity("RB180", c.band, c.flags);
        image[off::EmergencyType] = c.type;
        image[off::EmergencyHornLogic] = c.hornLogic;
        image[off::EmergencySecret] = c.secret;
        EXPECT_EQ(EmergencyCodesEnabled(image), c.codes) << int(c.band);
        EXPECT_EQ(EmergencyFleetIdEnabled(image), c.fleetId) << int(c.band);
        EXPECT_EQ(EmergencyHornTimeEnabled(image), c.hornTime) << int(c.band);
        EXPECT_EQ(EmergencySecretOptionsEnabled(image), c.secretOptions) << int(c.band);
    }
}

TEST(EmergencySettings, SetStoresAsTheDialogDoes) {
    using S = SetResult::Status;
    struct Case {
        const char* name;
        const char* value;
        S status;
        const char* shown;
        std::size_t offset;
        std::uint8_t stored;
    };
    for (const Case& c : {
             // Refused entries leave the image's bytes as they were. Adjusted means a value was
             // stored after clamping, a default or case change: cycle 250 is stored as 200, and
             // cycle 0 reads back as continuous.
             Case{"emergency.channel", "3", S::Stored, "3", 0x200, 3},
             Case{"emergency.channel", "2", S::Refused, "current", 0x200, 0},
             Case{"emergency.channel", "5", S::Refused, "current", 0x200, 0},
             Case{"emergency.channel", "current", S::Stored, "current", 0x200, 0},
             Case{"emergency.tx_duration", "", S::Adjusted, "25", 0x201, 25},
             Case{"emergency.rx_duration", "300", S::Adjusted, "255", 0x202, 255},
             Case{"emergency.rx_duration", "-1", S::Refused, "5", 0x202, 5},
             Case{"emergency.code", "1a2b", S::Adjusted, "1A2B", 0x210, '1'},
             Case{"emergency.code", "12E", S::Refused, "", 0x210, 0xFF},
             Case{"emergency.reset_code", "12345678901", S::Refused, "", 0x230, 0xFF},
             Case{"emergency.type", "msk", S::Stored, "msk", 0x23A, 0},
             Case{"emergency.horn_logic", "continuous", S::Stored, "continuous", 0x207, 1},
             Case{"emergency.light_logic", "pulse", S::Stored, "pulse", 0x208, 2},
             Case{"emergency.mic", "open_mic", S::Stored, "open_mic", 0x206, 1},
             Case{"emergency.cycle", "250", S::Adjusted, "200", 0x20C, 200},
             Case{"emergency.cycle", "continuous", S::Stored, "continuous", 0x20C, 0},
             Case{"emergency.cycle", "0", S::Adjusted, "continuous", 0x20C, 0},
             Case{"emergency.secret", "on", S::Stored, "on", 0x209, 1},
             Case{"emergency.manual_reset", "off", S::Stored, "off", 0x203, 0},
         }) {
        ConfigImage image = Configured("RB180", 0x31, 6);
        const Setting* s = FindSetting(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        ASSERT_TRUE(IsAvailable(*s, image)) << c.name;
        EXPECT_EQ(s->set(*s, image, c.value).status, c.status) << c.name << "=" << c.value;
        EXPECT_EQ(s->get(*s, image), c.shown) << c.name << "=" << c.value;
        EXPECT_EQ(image[c.offset], c.stored) << c.name << "=" << c.value;
    }
}

TEST(EmergencySettings, DependentSettingsFollowTheirControllingValue) {
    ConfigImage image = Configured("RB180", 0x31, 6);
    // Repair on open is not run, yet the type setting reads 0xFF as dtmf, as it does the repaired
    // value 1.
    image[off::EmergencyType] = 0xFF;  // opens as DTMF
    auto find = [](const char* n) { return *FindSetting(n); };
    const Setting fleet = find("emergency.fleet"), id = find("emergency.id"),
                  code = find("emergency.code"), horn = find("emergency.horn_time"),
                  power = find("emergency.power_switch"), type = find("emergency.type");
    EXPECT_EQ(type.get(type, image), "dtmf");
    EXPECT_TRUE(IsAvailable(code, image));
    EXPECT_FALSE(IsAvailable(fleet, image));
    EXPECT_FALSE(IsAvailable(horn, image));
    EXPECT_FALSE(IsAvailable(power, image));
    // Switching the type to msk swaps which settings are available: the codes close and the fleet
    // and ID open.
    type.set(type, image, "msk");
    EXPECT_FALSE(IsAvailable(code, image));
    ASSERT_TRUE(IsAvailable(fleet, image));
    EXPECT_EQ(fleet.set(fleet, image, "50").status, SetResult::Status::Adjusted);
    EXPECT_EQ(fleet.get(fleet, image), "100");
    EXPECT_EQ(id.set(id, image, "6000").status, SetResult::Status::Adjusted);
    EXPECT_EQ(image[off::EmergencyId], 0xA0);
    EXPECT_EQ(image[off::EmergencyId + 1], 0x0F);
    // An empty fleet is a plain store of 255, not an adjustment.
    EXPECT_EQ(fleet.set(fleet, image, "").status, SetResult::Status::Stored);
    EXPECT_EQ(image[off::EmergencyFleet], 255);
    // The model rule closes the signalling settings whatever the type.
    image[off::BandByte] = 0x23;
    EXPECT_FALSE(IsAvailable(fleet, image));
    EXPECT_FALSE(IsAvailable(type, image));
}

}  // namespace
}  // namespace tarnwick
