#include "core/settings/Setting.h"

#include <array>

#include "core/text/LanguageTable.h"

namespace tarnwick {

namespace {
constexpr int kOptionalTitle = 3002103, kKeyTitle = 3002105, kScanTitle = 3007005,
              kTelvarTitle = 3019041, kEmergencyTitle = 3006019, kMessageTitle = 3002109, kTestFrequencyTitle = 3002107;
constexpr int kDtmfTitle = 3002129, kAlertTitle = 3010005;
}  // namespace

std::span<const SettingArea> SettingAreas() {
    static const std::array<SettingArea, 9> areas = {{
        {"optional", kOptionalTitle, OptionalSettings()},
        {"keys", kKeyTitle, KeySettings()},
        {"scan", kScanTitle, ScanSettings()},
        {"dtmf", kDtmfTitle, DtmfSettings()},
        {"alert", kAlertTitle, AlertSettings()},
        {"telvar", kTelvarTitle, TelvarSettings()},
        {"emergency", kEmergencyTitle, EmergencySettings()},
        {"test_frequency", kTestFrequencyTitle, TestFrequencySettings()},
        {"message", kMessageTitle, MessageSettings()},
    }};
    return areas;
}

std::vector<const Setting*> EverySetting() {
    std::vector<const Setting*> all;
    for (const SettingArea& area : SettingAreas())
        for (const Setting& s : area.settings) all.push_back(&s);
    for (const Setting& s : ChannelSettings()) all.push_back(&s);
    return all;
}

const Setting* FindSetting(std::string_view name) {
    for (const SettingArea& area : SettingAreas())
        for (const Setting& s : area.settings)
            if (s.name == name) return &s;
    for (const Setting& s : ChannelSettings())
        if (s.name == name) return &s;
    return nullptr;
}

const Setting* SettingAt(std::size_t offset) {
    for (const SettingArea& area : SettingAreas())
        for (const Setting& s : area.settings)
            if (offset >= s.offset && offset < s.offset + s.length) return &s;
    for (const Setting& s : ChannelSettings())
        if (offset >= s.offset && offset < s.offset + s.length) return &s;
    return nullptr;
}

bool IsAvailable(const Setting& setting, const ConfigImage& image) {
    return !setting.available || setting.available(image);
}

std::string ShownText(const Setting& setting, const std::string& token) {
    for (const SettingChoice& c : setting.choices)
        if (c.token == token) return c.textId ? Texts().Text(c.textId) : std::string(c.label);
    return token;
}

}  // namespace tarnwick
