/*
 * Registers every setting and looks settings up. Ten named areas each pair a title text id with
 * their span of settings. The per-channel and trunk record settings come after the areas, and the
 * service settings are kept apart. EverySetting and FindSetting walk areas and then records in
 * that order, returning the first match, so they never reach service entries. SettingAt also scans
 * the service settings last, and FindServiceSetting and ServiceArea reach only those. IsAvailable
 * applies a setting's optional guard, and ShownText turns a token into its display text.
 */
#include "core/settings/Setting.h"

#include <array>

#include "core/text/LanguageTable.h"

namespace tarnwick {

namespace {
// Text ids of the area titles, looked up in the language table where the areas are shown.
constexpr int kOptionalTitle = 3002103, kKeyTitle = 3002105, kScanTitle = 3007005,
              kTelvarTitle = 3019041, kEmergencyTitle = 3006019, kMessageTitle = 3002109, kTestFrequencyTitle = 3002107,
              kFunctionPortTitle = 3017001;
constexpr int kDtmfTitle = 3002129, kAlertTitle = 3010005, kServiceTitle = 3002119;

// The settings kept per channel record, listed with their channels rather than as areas.
std::array<std::span<const Setting>, 2> RecordSettings() {
    // Channel settings come before trunk settings in every search over the records.
    return {ChannelSettings(), TrunkSettings()};
}
}  // namespace

std::span<const SettingArea> SettingAreas() {
    // Built once on first call. This order is the listing order and the search order, so the first
    // area holding a name wins.
    static const std::array<SettingArea, 10> areas = {{
        {"optional", kOptionalTitle, OptionalSettings()},
        {"keys", kKeyTitle, KeySettings()},
        {"scan", kScanTitle, ScanSettings()},
        {"dtmf", kDtmfTitle, DtmfSettings()},
        {"alert", kAlertTitle, AlertSettings()},
        {"telvar", kTelvarTitle, TelvarSettings()},
        {"emergency", kEmergencyTitle, EmergencySettings()},
        {"test_frequency", kTestFrequencyTitle, TestFrequencySettings()},
        {"message", kMessageTitle, MessageSettings()},
        {"function_port", kFunctionPortTitle, FunctionPortSettings()},
    }};
    return areas;
}

// The pointers point into the static areas and record spans, not into copies.
std::vector<const Setting*> EverySetting() {
    std::vector<const Setting*> all;
    for (const SettingArea& area : SettingAreas())
        for (const Setting& s : area.settings) all.push_back(&s);
    for (std::span<const Setting> record : RecordSettings())
        for (const Setting& s : record) all.push_back(&s);
    return all;
}

const Setting* FindSetting(std::string_view name) {
    for (const SettingArea& area : SettingAreas())
        for (const Setting& s : area.settings)
            if (s.name == name) return &s;
    for (std::span<const Setting> record : RecordSettings())
        for (const Setting& s : record)
            if (s.name == name) return &s;
    return nullptr;
}

// Returns the first setting whose byte range covers the offset; one at 0x40 with length 2 covers
// 0x40 and 0x41. Service settings come last, so a byte they share with an ordinary setting, such
// as the first function code, resolves to the ordinary one.
const Setting* SettingAt(std::size_t offset) {
    for (const SettingArea& area : SettingAreas())
        for (const Setting& s : area.settings)
            if (offset >= s.offset && offset < s.offset + s.length) return &s;
    for (std::span<const Setting> record : RecordSettings())
        for (const Setting& s : record)
            if (offset >= s.offset && offset < s.offset + s.length) return &s;
    for (const Setting& s : ServiceSettings())
        if (offset >= s.offset && offset < s.offset + s.length) return &s;
    return nullptr;
}

const SettingArea& ServiceArea() {
    // Built once on first call, around the static service list.
    static const SettingArea area = {"service", kServiceTitle, ServiceSettings()};
    return area;
}

const Setting* FindServiceSetting(std::string_view name) {
    for (const Setting& s : ServiceSettings())
        if (s.name == name) return &s;
    return nullptr;
}

bool IsAvailable(const Setting& setting, const ConfigImage& image) {
    // A setting with no guard is always available.
    return !setting.available || setting.available(image);
}

std::string ShownText(const Setting& setting, const std::string& token) {
    for (const SettingChoice& c : setting.choices)
        if (c.token == token) return c.textId ? Texts().Text(c.textId) : std::string(c.label);
    return token;
}

}  // namespace tarnwick
