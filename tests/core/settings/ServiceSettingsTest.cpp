/*
 * Checks the service sheet's settings, which only `FindServiceSetting` finds, against an RB180
 * base with channels 1, 2 and 6 in use, horn and horn alert logic 1 and channel 1's flag byte at
 * 0x05. The fixture loads the built-in texts once per suite and gives each test a fresh image with
 * `Set` and `Get` helpers. Tests cover the bytes values store, trunking lines that come in pairs
 * on the function ports, shown values of unusual bytes, the split between ordinary and service
 * names, and the configuration comparison.
 */
#include <gtest/gtest.h>

#include "SettingCases.h"
#include "core/features/Dtmf.h"
#include "core/features/Emergency.h"
#include "core/model/BlankImage.h"
#include "core/model/Frequency.h"
#include "core/settings/Setting.h"
#include "core/text/LanguageTable.h"
#include "core/tools/ConfigDiff.h"
#include "core/trunking/FunctionPort.h"

namespace tarnwick {
namespace {

using test::Status;
using Case = test::SettingCase;

constexpr std::size_t kChannel1Flags = 0x02E;

// A new RB180 with channels 1, 2 and 6 in use, a continuous horn and light, and the low
// bits of channel 1's byte 14 set.
ConfigImage Base() {
    ConfigImage img = test::BlankRb180();
    for (int n : {1, 2, 6}) EncodeFrequency(45012500, img.Channel(n).Data());
    // Preset low bits show that a code change keeps them: code 16 gives (16 - 1) << 4 | 0x05 =
    // 0xF5, and code 3 gives 0x20 | 0x05 = 0x25.
    img[kChannel1Flags] = 0x05;
    img[off::EmergencyHornLogic] = 1;
    img[off::HornAlertLogic] = 1;
    return img;
}

class ServiceSettings : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Texts().SetDirectory(TARNWICK_BIN_DIR);
        ASSERT_EQ(Texts().LoadBuiltIn(), LoadResult::Ok);
    }
    SetResult Set(const char* name, std::string_view value) {
        const Setting* s = FindServiceSetting(name);
        EXPECT_TRUE(s) << name;
        // An unknown name fails the test through `EXPECT_TRUE` but still returns a refusal, so the
        // test goes on without dereferencing null.
        return s ? s->set(*s, img_, value) : SetResult{Status::Refused, ""};
    }
    std::string Get(const char* name) {
        const Setting* s = FindServiceSetting(name);
        return s ? s->get(*s, img_) : "?";
    }
    ConfigImage img_ = Base();
};

TEST_F(ServiceSettings, ValuesLandInTheImageAsTheSheetStoresThem) {
    // An out-of-range code stores code 1, which is an empty high nibble, plus the scrambler bit
    // 0x08: 0x05 | 0x08 = 0x0D. That is the same byte that `scrambler on` gives.
    const Case cases[] = {
        // Code - 1 in the high nibble, the low three bits kept.
        {"service.channel.1.code", "16", Status::Stored, {{kChannel1Flags, 0xF5}}},
        {"service.channel.1.code", "3", Status::Stored, {{kChannel1Flags, 0x25}}},
        // A code outside 1..16 stores 1 and turns the scrambler on.
        {"service.channel.1.code", "17", Status::Adjusted, {{kChannel1Flags, 0x0D}}, "1"},
        {"service.channel.1.code", "0", Status::Adjusted, {{kChannel1Flags, 0x0D}}, "1"},
        {"service.channel.1.code", "", Status::Adjusted, {{kChannel1Flags, 0x0D}}, "1"},
        {"service.channel.1.code", "100", Status::Refused, {}},
        {"service.channel.1.scrambler", "on", Status::Stored, {{kChannel1Flags, 0x0D}}},
        // Times: two digits, more than 30 stored as 30, 0 unlimited.
        {"service.horn_time", "45", Status::Adjusted, {{off::EmergencyHornTime, 30}}, "30"},
        {"service.horn_time", "unlimited", Status::Stored, {{off::EmergencyHornTime, 0}}},
        {"service.horn_time", "", Status::Adjusted, {{off::EmergencyHornTime, 0}}, "unlimited"},
        {"service.horn_time", "123", Status::Refused, {}},
        {"service.horn_alert_time", "31", Status::Adjusted, {{0x0AE, 30}}, "30"},
        // Port logic: 1 continuous, 2 pulse; the horn alert 1 continuous, 0 pulse.
        {"service.light_logic", "continuous", Status::Stored, {{off::EmergencyLightLogic, 1}}},
        {"service.horn_logic", "pulse", Status::Stored, {{off::EmergencyHornLogic, 2}}},
        {"service.horn_alert_logic", "pulse", Status::Stored, {{0x0AC, 0}}},
        {"service.emergency_mic", "open_mic", Status::Stored, {{off::EmergencyMic, 1}}},
        // Each channel key offers its own default and the common functions only.
        {"service.key_ch2", "monitor", Status::Stored, {{0x241, 6}}},
        {"service.key_ch2", "channel3", Status::Refused, {}},
        {"service.key1", "public_address", Status::Stored, {{off::KeyFunction1, 18}}},
        {"service.key1", "group", Status::Refused, {}},
        {"service.key1", "channel1", Status::Refused, {}},
        // The data channel: used channels of group 1; channel 6 needs the group key.
        {"service.data_channel", "2", Status::Stored, {{off::DataChannel, 2}}},
        {"service.data_channel", "3", Status::Refused, {}},
        {"service.data_channel", "6", Status::Refused, {}},
        {"service.port3", "39", Status::Refused, {}},
        {"service.port1", "0", Status::Refused, {}},
    };
    // The cases start from `Base()`, not `img_`; the runner falls back to `FindServiceSetting`
    // when `FindSetting` knows no such name.
    test::ExpectSettingCases(Base(), cases);
}

TEST_F(ServiceSettings, TrunkingControlAndBusyLinesComeAndGoTogether) {
    // A trunking value on one port also writes its partner line into the other port's byte. Here
    // 38 on port 1 puts `kTrunkBusy` at port 2, and further down 0 on port 2 puts `kTrunkControl`
    // at port 1.
    EXPECT_EQ(Set("service.port1", "38").status, Status::Stored);
    EXPECT_EQ(img_[off::FunctionCodes + 1], kTrunkBusy);
    EXPECT_EQ(Set("service.port1", "5").status, Status::Stored);
    EXPECT_EQ(Get("service.port2"), "none") << "the busy line is freed";
    EXPECT_EQ(img_[off::FunctionCodes + 1], kNoFunction);

    EXPECT_EQ(Set("service.port2", "0").status, Status::Stored);
    EXPECT_EQ(img_[off::FunctionCodes], kTrunkControl);
    EXPECT_EQ(Set("service.port2", "13").status, Status::Stored);
    EXPECT_EQ(img_[off::FunctionCodes], kNoFunction) << "the control line is freed";
    EXPECT_EQ(Set("service.port3", "13").status, Status::Refused) << "port 2 holds it";
}

TEST_F(ServiceSettings, ShowWhatTheSheetShows) {
    img_[off::FunctionCodes + 4] = 41;  // a device-only output without a device
    img_[off::FunctionCodes + 5] = 44;  // the board's control line
    img_[off::EmergencyLightTime] = 45;
    img_[off::EmergencyLightLogic] = 7;
    // Function 11 on key 2 is the group key. It later lets the data channel take channel 6, which
    // the table, starting from `Base()`, refuses.
    img_[off::KeyFunction2] = 11;
    img_[off::DataChannel] = 200;
    // These bytes are outside what the sheet writes. `get` prints 41 and logic 7 as raw numbers,
    // clamps light time 45 to 30, shows 44 as none and shows data channel 200 as current.
    EXPECT_EQ(Get("service.port5"), "41");
    EXPECT_EQ(Get("service.port6"), "none");
    EXPECT_EQ(Get("service.light_time"), "30");
    EXPECT_EQ(Get("service.light_logic"), "7");
    EXPECT_EQ(Get("service.key2"), "group");
    EXPECT_EQ(Get("service.data_channel"), "current");
    EXPECT_FALSE(IsAvailable(*FindServiceSetting("service.light_time"), img_)) << "logic not 1";
    // Horn logic is still the base's 1, so the horn time stays offered.
    EXPECT_TRUE(IsAvailable(*FindServiceSetting("service.horn_time"), img_));
    // With the group key, channel 6 is offered.
    EXPECT_EQ(Set("service.data_channel", "6").status, Status::Stored);
}

TEST_F(ServiceSettings, OrdinaryNamesAndListingsStayAsTheyWere) {
    // Service settings are kept in their own list: ordinary lookup and listing never see them, but
    // lookup by offset returns the sheet's entry for 0x240.
    EXPECT_EQ(FindSetting("service.port1"), nullptr);
    for (const Setting* s : EverySetting()) EXPECT_FALSE(s->name.starts_with("service."));
    EXPECT_EQ(SettingAt(off::FunctionCodes)->name, "function_port.port1");
    EXPECT_EQ(SettingAt(0x240)->name, "service.key_ch1") << "only the sheet names this byte";
}

TEST_F(ServiceSettings, ComparisonListsTheSheetWhereNoOrdinarySettingTellsTheChange) {
    ConfigImage other = img_;
    other[0x240] = 6;
    other[off::FunctionCodes] = 5;       // function_port.port1 tells this one
    other[off::FunctionCodes + 4] = 40;  // both none for the function port dialog
    img_[off::FunctionCodes + 4] = 39;
    // Every differing byte is claimed by some setting, so `d.bytes` stays empty. The port 1 byte
    // goes to the ordinary port setting. Port 5's 39 and 40 look the same in the function port
    // dialog, so the sheet's port 5 reports them. 0x240 goes to the sheet's key.
    const ConfigDifferences d = CompareConfigs(img_, other);
    std::vector<std::string> names;
    for (const auto& s : d.settings) names.emplace_back(s.setting->name);
    EXPECT_EQ(names, (std::vector<std::string>{"function_port.port1", "service.port5",
                                               "service.key_ch1"}));
    EXPECT_TRUE(d.bytes.empty());
}

}  // namespace
}  // namespace tarnwick
