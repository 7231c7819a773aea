/*
 * Exercises two tools on a small base image. CompareConfigs reports changes as named settings with
 * their old and new text, and lists any changed bytes that no setting covers by offset.
 * CheckConfig returns findings, each with a severity, a setting name and a text id. Each check
 * case starts from a fresh base image, makes one change, and must produce exactly one finding.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../settings/SettingCases.h"
#include "core/model/BlankImage.h"
#include "core/model/Frequency.h"
#include "core/settings/Setting.h"
#include "core/tools/ConfigCheck.h"
#include "core/tools/ConfigDiff.h"

namespace tarnwick {
namespace {

// A new RB180 with channels 1 and 2 in use and the second group selectable.
ConfigImage Base() {
    ConfigImage img = test::BlankRb180();
    // The same frequency goes into the first bytes of both channel records; the diff test below
    // reads it back as "450.12500".
    for (int n : {1, 2}) EncodeFrequency(45012500, img.Channel(n).Data());
    img[off::KeyFunction1] = kGroup2KeyFunction;
    return img;
}

// Looks up a setting by name and applies a value, failing if the name is unknown or the value is
// refused. A failed ASSERT here returns only from this helper, and the calling test then
// continues.
void Set(ConfigImage& image, const char* name, const char* value) {
    const Setting* s = FindSetting(name);
    ASSERT_NE(s, nullptr) << name;
    ASSERT_NE(s->set(*s, image, value).status, SetResult::Status::Refused) << name;
}

TEST(ConfigDiffTest, NamesSettingsAndLeavesOtherBytesAsOffsets) {
    const ConfigImage a = Base();
    EXPECT_TRUE(CompareConfigs(a, a).Equal());

    ConfigImage b = a;
    Set(b, "channel.2.rx", "450.25");
    const Setting* revert = FindSetting("scan.revert_channel");
    // Sets the opposite of whatever the base image holds, so the change counts as a difference
    // whichever value the blank default carries.
    Set(b, "scan.revert_channel", revert->get(*revert, a) == "selected" ? "last_busy" : "selected");
    b[0x3C7] = 0x5A;  // in the identity, named by no setting
    const ConfigDifferences d = CompareConfigs(a, b);
    // Only the two changed settings are named. The frequency's own bytes do not appear again in
    // the byte list.
    ASSERT_EQ(d.settings.size(), 2u);
    // The revert setting is expected first, ahead of the channel setting, even though it was
    // changed second.
    EXPECT_EQ(d.settings[0].setting->name, "scan.revert_channel");
    EXPECT_EQ(GroupOf(*d.settings[0].setting), "scan");
    EXPECT_EQ(d.settings[1].setting->name, "channel.2.rx");
    EXPECT_EQ(GroupOf(*d.settings[1].setting), "channel.2");
    EXPECT_EQ(d.settings[1].first, "450.12500");
    EXPECT_EQ(d.settings[1].second, "450.25000");
    // The frequency's bytes are accounted for by its setting; the channel's step byte, which
    // no setting names, and the identity byte are listed by offset.
    ASSERT_EQ(d.bytes.size(), 2u);
    EXPECT_EQ(d.bytes[0].offset, ConfigImage::ChannelOffset(2) + 15);
    EXPECT_EQ(d.bytes[1].offset, 0x3C7u);
    EXPECT_EQ(d.bytes[1].second, 0x5A);
    // A byte that no setting covers carries a null setting pointer.
    EXPECT_EQ(d.bytes[1].setting, nullptr);
}

TEST(ConfigCheckTest, EachKindOfFinding) {
    // One check case: the change to make, whether the restricted variant is checked, and the
    // single finding it must produce.
    struct Case {
        const char* what;
        bool restricted;
        std::function<void(ConfigImage&)> change;
        Severity severity;
        std::string setting;
        int textId;
    };
    const Case cases[] = {
        {"transmit only", false, [](ConfigImage& m) { EncodeFrequency(45012500, m.Channel(3).Data() + 4); },
         Severity::Warning, "channel.3.tx", txt::CheckTxWithoutRx},
        {"tone on an empty channel", false, [](ConfigImage& m) { m.Channel(3)[10] = 0x9E; m.Channel(3)[11] = 0x02; },
         Severity::Note, "channel.3.rx", txt::CheckToneOnEmpty},
        {"outside the band", false, [](ConfigImage& m) { EncodeFrequency(10000000, m.Channel(1).Data()); },
         Severity::Warning, "channel.1.rx", txt::CheckOutsideBand},
        {"data channel empty", false, [](ConfigImage& m) { m[off::DataChannel] = 4; },
         Severity::Error, "optional.data_channel", txt::CheckDataChannelEmpty},
        {"emergency channel empty", false, [](ConfigImage& m) { m[off::EmergencyChannel] = 7; },
         Severity::Error, "emergency.channel", txt::CheckEmergencyChannelEmpty},
        {"wide where the variant forbids it", true, [](ConfigImage& m) { m.Channel(1).SetWide(true); },
         Severity::Error, "channel.1.bandwidth", txt::CheckWideForbidden},
        {"second group not selected", false,
         [](ConfigImage& m) { m[off::KeyFunction1] = 0; EncodeFrequency(45012500, m.Channel(6).Data()); },
         Severity::Note, "channel.6.rx", txt::CheckSecondGroupUnused},
        {"no second group on the model", false,
         [](ConfigImage& m) { m.SetModelCode("RA100"); m[off::BandByte] = 0x31;
                              // A model code and band byte with no second group, plus a frequency
                              // on channel 6, give a warning instead of the note in the case
                              // above.
                              EncodeFrequency(45012500, m.Channel(6).Data()); },
         Severity::Warning, "channel.6.rx", txt::CheckNoSecondGroup},
        {"trunking gap", false,
         [](ConfigImage& m) { m[off::DeviceType] = kDeviceTrunkingBoard; m[off::TrunkGroupCount] = 1;
                              // With one trunk group in use, filling row 2 while row 1 stays empty
                              // leaves a gap, which is reported against "trunk".
                              EncodeFrequency(45012500, m.TrunkEntry(1, 2).Data()); },
         Severity::Error, "trunk", txt::CheckTrunkingGap},
    };
    // The base image must be free of findings even when checked as the restricted variant. That
    // way, each finding below comes from its case's change alone.
    EXPECT_TRUE(CheckConfig(Base(), true).empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh image, so changes from earlier cases never pile up.
        ConfigImage image = Base();
        c.change(image);
        const auto findings = CheckConfig(image, c.restricted);
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].severity, c.severity);
        EXPECT_EQ(findings[0].setting, c.setting);
        EXPECT_EQ(findings[0].textId, c.textId);
    }
}

}  // namespace
}  // namespace tarnwick
