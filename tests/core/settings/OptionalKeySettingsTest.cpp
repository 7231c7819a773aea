/*
 * Checks the optional-feature and key settings of an RB180 image through their named `set`, `get`
 * and availability calls. Every case starts from one base image that already has channels in use,
 * a group count, a data channel and a key 1 function, so the bytes each value changes can be
 * listed exactly. A table of cases goes through the shared case runner. Further tests check which
 * controls go unavailable, how bytes outside the dialog's choices are shown, and that a new group
 * count sets a flag in the program state.
 */
#include <gtest/gtest.h>

#include "SettingCases.h"
#include "core/app/ProgramState.h"
#include "core/model/BlankImage.h"
#include "core/model/Frequency.h"
#include "core/settings/Setting.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {
namespace {

using test::Bytes;
using test::Status;
using Case = test::SettingCase;

// A new RB180 with channels 1, 2 and 6 in use, a data port function and a trunking board.
ConfigImage Base() {
    ConfigImage img = test::BlankRb180();
    for (int n : {1, 2, 6}) EncodeFrequency(45012500, img.Channel(n).Data());
    img[off::FunctionCodes + 2] = 3;
    img[off::DeviceType] = kDeviceTrunkingBoard;
    img[off::TrunkGroupCount] = 2;
    img[off::DataChannel] = 6;
    img[off::EmergencyChannel] = 7;
    img[off::KeyFunction1] = 11;
    // A non-zero pre-alert byte makes the timer's off case observable: turning the timer off
    // clears 0xA6 back to 0. With 0 already there, that listed byte would match the base and prove
    // nothing.
    img[0xA6] = 5;
    return img;
}

TEST(OptionalKeySettings, ValuesLandInTheImageAsTheDialogsStoreThem) {
    const Bytes off = {{0xA5, 0x3C}, {0xA6, 0}, {0xA7, 0}, {0xA8, 0}};
    // The timer byte holds tenths of the shown seconds: 0x03 shows 30, 0x06 shows 60 and 0x1E
    // shows 300. Between steps, 45 moves down to 30, 50 moves up to 60 and 999 moves to 300. Four
    // digits or a unit suffix are refused outright.
    const Case cases[] = {
        {"optional.tot", "45", Status::Adjusted, {{0xA5, 0x03}}, "30"},
        {"optional.tot", "50", Status::Adjusted, {{0xA5, 0x06}}, "60"},
        {"optional.tot", "999", Status::Adjusted, {{0xA5, 0x1E}}, "300"},
        {"optional.tot", "0", Status::Adjusted, off, "off"},
        {"optional.tot", "off", Status::Stored, off},
        {"optional.tot", "1000", Status::Refused, {}},
        {"optional.tot", "3m", Status::Refused, {}},
        {"optional.pre_alert", "12", Status::Adjusted, {{0xA6, 10}}, "10"},
        {"optional.pre_alert", "off", Status::Stored, {{0xA6, 0}}},
        {"optional.rekey_time", "75", Status::Adjusted, {{0xA7, 60}}, "60"},
        {"optional.reset_time", "20", Status::Adjusted, {{0xA8, 15}}, "15"},
        {"optional.reset_time", "100", Status::Refused, {}},
        {"optional.minimum", "40", Status::Adjusted, {{0xA3, 31}}, "31"},
        {"optional.squelch", "0", Status::Stored, {{0xA9, 0}}},
        {"optional.squelch", "", Status::Adjusted, {{0xA9, 1}}, "1"},
        {"optional.squelch", "10", Status::Refused, {}},
        {"optional.password",
         "1234",
         Status::Stored,
         {{0xD0, '1'}, {0xD1, '2'}, {0xD2, '3'}, {0xD3, '4'}}},
        {"optional.password", "1235", Status::Refused, {}},
        {"optional.password", "12341234123", Status::Refused, {}},
        {"optional.power_on", "off", Status::Stored, {{0xA0, 0}}},
        {"optional.volume_lock", "on", Status::Stored, {{0xAD, 1}}},
        {"optional.clone_mode", "yes", Status::Refused, {}},
        {"optional.data_channel", "2", Status::Stored, {{0xAB, 2}}},
        {"optional.data_channel", "current", Status::Stored, {{0xAB, 0}}},
        {"optional.data_channel", "5", Status::Refused, {}},
        {"optional.ptt_id_type", "msk", Status::Stored, {{0xAF, 1}}},
        {"optional.trunk_groups", "4", Status::Stored, {{0xDA, 4}}},
        {"optional.trunk_groups", "5", Status::Refused, {}},
        {"optional.data_tx_qt", "on", Status::Stored, {{0xDB, 1}}},
        {"keys.key2", "group", Status::Stored, {{0x245, 11}}},
        {"keys.key2", "scan", Status::Stored, {{0x245, 7}}},
        {"keys.key2", "public_address", Status::Refused, {}},
        // Without function 11 the data and emergency channels leave channels 5 to 8.
        {"keys.key1", "monitor", Status::Stored, {{0x244, 6}, {0xAB, 0}, {0x200, 0}}},
        {"keys.key1", "tuning", Status::Refused, {}},
    };
    // Each case runs on its own copy of `Base()`, so no case sees what an earlier one wrote. Any
    // changed byte missing from a case's list fails it.
    test::ExpectSettingCases(Base(), cases);
}

TEST(OptionalKeySettings, ControlsTheDialogGreysAreUnavailable) {
    ConfigImage img = Base();
    const Setting& preAlert = *FindSetting("optional.pre_alert");
    const Setting& groups = *FindSetting("optional.trunk_groups");
    const Setting& ptt = *FindSetting("optional.ptt_id_type");
    EXPECT_TRUE(IsAvailable(preAlert, img));
    // `set` and `get` take the setting itself as their first argument, so the timer's own entry is
    // passed back in. Once the timer is off, the pre-alert stops being available.
    FindSetting("optional.tot")->set(*FindSetting("optional.tot"), img, "off");
    EXPECT_FALSE(IsAvailable(preAlert, img));

    EXPECT_TRUE(IsAvailable(groups, img));
    img[off::DeviceType] = 0;
    EXPECT_FALSE(IsAvailable(groups, img));
    // The base still stores 2 groups, yet without a device the shown value is 1, so `get` checks
    // the device type before the stored count.
    EXPECT_EQ(groups.get(groups, img), "1");  // as the dialog shows it without a board

    EXPECT_TRUE(IsAvailable(ptt, img));
    // `BlankRb180` writes 0x31 here; with another value the PTT ID type is withdrawn.
    img[off::BandByte] = 0x23;
    EXPECT_FALSE(IsAvailable(ptt, img));
}

TEST(OptionalKeySettings, ShownValuesOfOddBytes) {
    ConfigImage img = Base();
    img[0xA9] = 0x0C;
    img[0xA5] = 0x20;
    img[0x245] = 2;
    const auto get = [&img](const char* name) {
        const Setting& s = *FindSetting(name);
        return s.get(s, img);
    };
    // Squelch 0x0C shows 1 and timer 0x20 shows 60. Key 2's byte 2 shows none, while the base's 11
    // in key 1 shows group, the code that `keys.key2 group` stores.
    EXPECT_EQ(get("optional.squelch"), "1");
    EXPECT_EQ(get("optional.tot"), "60");
    EXPECT_EQ(get("keys.key2"), "none");
    EXPECT_EQ(get("keys.key1"), "group");
}

TEST(OptionalKeySettings, GroupCountChangeRaisesTheFlag) {
    // `State()` is shared by every test in the process, so the flag is cleared before the set and
    // again afterwards.
    State().trunkGroupCountChanged = false;
    ConfigImage img = Base();
    const Setting& groups = *FindSetting("optional.trunk_groups");
    groups.set(groups, img, "3");
    EXPECT_TRUE(State().trunkGroupCountChanged);
    State().trunkGroupCountChanged = false;
}

}  // namespace
}  // namespace tarnwick
