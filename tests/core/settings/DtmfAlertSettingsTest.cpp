/*
 * Checks that DTMF and alert settings turn text into image bytes the way the dialog stores them,
 * and that their availability follows other bytes. Each case gives a setting name, the text, the
 * expected status, the bytes written and, when the value is adjusted, the text shown back.
 * ExpectSettingCases runs the cases against Base.
 */
#include <gtest/gtest.h>

#include "SettingCases.h"
#include "core/model/BlankImage.h"
#include "core/settings/Setting.h"

namespace tarnwick {
namespace {

using test::Bytes;
using test::Status;
using Case = test::SettingCase;

// Base sets the three bytes the availability test clears, so every setting starts usable. Its
// 0x1E3 = 100 is what the tone 4 case shows back as 1000 when it writes nothing.
ConfigImage Base() {
    ConfigImage img = test::BlankRb180();
    img[0xE5] = 1;     // manual dial
    img[0xAC] = 1;     // continuous horn alert
    img[0x1DA] = 5;    // alert tone level
    img[0x1E3] = 100;  // tone 4 at 1000 Hz
    return img;
}

TEST(DtmfAlertSettings, ValuesLandInTheImageAsTheDialogStoresThem) {
    // Adjusted values are bounded or rounded to what the byte holds: dtmf.speed 9 stores 1 and
    // shows 8. The alert frequency and length bytes step by 10, so 35 stores 5 and shows 50, while
    // 25 stores 0 and reads back as off. Refused text writes no bytes, and the begin code
    // upper-cases letters and writes its length, 4, at 0x1A9.
    const Case cases[] = {
        {"dtmf.speed", "9", Status::Adjusted, {{0xE0, 1}}, "8"},
        {"dtmf.speed", "15", Status::Stored, {{0xE0, 3}}},
        {"dtmf.speed", "fast", Status::Refused, {}},
        {"dtmf.first_digit_time", "300", Status::Adjusted, {{0xE1, 1}}, "100"},
        {"dtmf.first_digit_delay", "125", Status::Adjusted, {{0xE2, 10}}, "100"},
        {"dtmf.first_digit_delay", "10000", Status::Refused, {}},
        {"dtmf.d_key_assignment", "off", Status::Stored, {{0xE4, 0}}},
        {"dtmf.d_key_assignment", "20", Status::Adjusted, {{0xE4, 16}}, "16"},
        {"dtmf.begin_code",
         "1a*#",
         Status::Adjusted,
         {{0x180, '1'}, {0x181, 'A'}, {0x182, '*'}, {0x183, '#'}, {0x1A9, 4}},
         "1A*#"},
        {"dtmf.begin_code", "12E", Status::Refused, {}},
        {"dtmf.memory_9", "", Status::Stored, {{0x1A8, 0}}},
        {"dtmf.hold_time", "on", Status::Stored, {{0xE7, 200}}},
        {"dtmf.keypad_auto_ptt", "on", Status::Stored, {{0xE6, 1}}},
        {"dtmf.number_of_keys", "12_keys", Status::Stored, {{0xE9, 0}}},
        {"dtmf.id_code", "12", Status::Refused, {}},
        {"dtmf.id_code",
         "4711",
         Status::Stored,
         {{0x1C0, '4'}, {0x1C1, '7'}, {0x1C2, '1'}, {0x1C3, '1'}}},
        {"dtmf.group_code", "#", Status::Stored, {{0x1CA, '#'}}},
        {"dtmf.auto_reset_timer", "30", Status::Adjusted, {{0x1CB, 15}}, "15"},
        {"dtmf.call_alert", "tone_sequence", Status::Stored, {{0x1CC, 2}}},
        {"dtmf.stun_type", "tx_rx", Status::Stored, {{0x1CF, 2}}},
        {"dtmf.stun_code", "1A", Status::Refused, {}},
        {"dtmf.alert_tone_level", "continuous", Status::Stored, {{0x1DA, 255}}},
        {"dtmf.alert_tone_level", "40", Status::Adjusted, {{0x1DA, 31}}, "31"},
        {"dtmf.horn_alert_time", "45", Status::Adjusted, {{0xAE, 30}}, "30"},
        {"dtmf.horn_alert_logic", "pulse", Status::Stored, {{0xAC, 0}}},
        {"alert.repeat", "on", Status::Stored, {{0x1DF, 0}}},
        {"alert.interval", "", Status::Adjusted, {{0x1DE, 10}}, "100"},
        {"alert.tone_1_frequency", "405", Status::Adjusted, {{0x1E0, 40}}, "400"},
        {"alert.tone_1_frequency", "off", Status::Stored, {{0x1E0, 0}}},
        {"alert.tone_4_frequency", "0", Status::Adjusted, {}, "1000"},
        {"alert.tone_16_length", "35", Status::Adjusted, {{0x1FF, 5}}, "50"},
        {"alert.tone_16_length", "off", Status::Stored, {{0x1FF, 0}}},
        {"alert.tone_16_length", "25", Status::Adjusted, {{0x1FF, 0}}, "off"},
        {"alert.tone_16_length", "25000", Status::Refused, {}},
    };
    test::ExpectSettingCases(Base(), cases);
}

TEST(DtmfAlertSettings, EveryNamedByteIsInTheTables) {
    // The encode and decode page, the memories and the alert page; length bytes excepted.
    for (std::size_t o : {0xACu, 0xAEu, 0xE0u, 0xE9u, 0xF0u, 0x17Fu, 0x19Fu, 0x1C9u, 0x1DAu, 0x1DEu,
                          0x1DFu, 0x1EFu, 0x1FFu})
        EXPECT_NE(SettingAt(o), nullptr) << std::hex << o;
    EXPECT_NE(FindSetting("dtmf.memory_1"), nullptr);
    // dtmf.memory_9 exists, but no setting is named dtmf.memory_10.
    EXPECT_EQ(FindSetting("dtmf.memory_10"), nullptr);
}

TEST(DtmfAlertSettings, ControlsTheDialogGreysAreUnavailable) {
    ConfigImage img = Base();
    const Setting& ptt = *FindSetting("dtmf.keypad_auto_ptt");
    const Setting& callAlert = *FindSetting("dtmf.call_alert");
    const Setting& hornTime = *FindSetting("dtmf.horn_alert_time");
    EXPECT_TRUE(IsAvailable(ptt, img) && IsAvailable(callAlert, img) && IsAvailable(hornTime, img));
    // Clearing manual dial, the alert tone level and the horn logic byte together make all three
    // settings unavailable.
    img[0xE5] = 0;
    img[0x1DA] = 0;
    img[0xAC] = 0;
    EXPECT_FALSE(IsAvailable(ptt, img) || IsAvailable(callAlert, img) ||
                 IsAvailable(hornTime, img));
}

}  // namespace
}  // namespace tarnwick
