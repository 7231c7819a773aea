// service.*: the service sheet's fields, page by page, set as the sheet sets them. Only
// asked for by name; the ordinary listings leave them out.
#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "core/features/ChannelDetails.h"
#include "core/features/Dtmf.h"
#include "core/features/Emergency.h"
#include "core/settings/SettingKinds.h"
#include "core/text/LanguageTable.h"
#include "core/trunking/FunctionPort.h"
#include "core/trunking/ServiceSheet.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {

namespace {

// Position of the scrambler code byte within a channel record. Build adds it to a record's offset,
// and ChannelOf subtracts it again.
constexpr std::size_t kRecordFlags = 14;

// The refusal names the setting, the value and where it is not offered.
SetResult NotOffered(const Setting& s, std::string_view value, std::string_view where) {
    return {SetResult::Status::Refused,
            fmt::format("{}: {} is not offered {}", s.name, value, where)};
}

// Function port lines: a code the line's list offers, or "none".
int PortOf(const Setting& s) {
    // Ports sit one byte apart from off::FunctionCodes, so the line is the distance plus one.
    return static_cast<int>(s.offset - off::FunctionCodes) + 1;
}

std::string GetPort(const Setting& s, const ConfigImage& image) {
    const std::uint8_t code = image[s.offset];
    // Same rule as the function_port getter but with the service sheet's names: any code named
    // like kNoFunction reads "none".
    if (ServiceFunctionName(image, code) == ServiceFunctionName(image, kNoFunction)) return "none";
    return std::to_string(code);
}

// Unlike the function_port setter, there is no opening or OK step; ChooseServiceFunction is
// applied directly, and the byte is reread for StoredAs.
SetResult SetPort(const Setting& s, ConfigImage& image, std::string_view value) {
    const auto number = value == "none" ? std::optional<long>(kNoFunction) : ParseDigits(value);
    const std::vector<std::uint8_t> offered = OfferedFunctions(image, PortOf(s));
    if (!number || std::find(offered.begin(), offered.end(), *number) == offered.end())
        return NotOffered(s, value, "on this line (a code another line holds is not offered)");
    ChooseServiceFunction(image, PortOf(s), static_cast<std::uint8_t>(*number));
    return StoredAs(s, value, GetPort(s, image));
}

// Channel records: the scrambler code in byte 14.
int ChannelOf(const Setting& s) {
    // Strips the flag byte position and a 0x10 base, then divides by the record size to get the
    // channel handed to image.Channel and CommitServiceScramblerCode.
    return static_cast<int>((s.offset - kRecordFlags - 0x10) / kRecordSize);
}

std::string GetCode(const Setting& s, const ConfigImage& image) {
    return std::to_string(ScramblerCode(image.Channel(ChannelOf(s))));
}

SetResult SetCode(const Setting& s, ConfigImage& image, std::string_view value) {
    // At most two digits by IsDigitText; range and substitution are left to
    // CommitServiceScramblerCode.
    if (!IsDigitText(value, 2)) return Refuse(s);
    const std::optional<long> typed = ParseDigits(value);
    const int stored = CommitServiceScramblerCode(image, ChannelOf(s), typed);
    // If parsing gave nothing, the optional never equals the stored number, so the result is
    // reported as Adjusted.
    if (typed == stored) return {};
    return {SetResult::Status::Adjusted,
            fmt::format("{}: stored as {} with the voice scrambler on", s.name, stored)};
}

// Data channel: "current" or a channel the page lists now.
// clang-format off
const SettingChoice kDataChoices[] = {
    {"current", txt::CurrentChannel, {}}, {"1", 0, "1"}, {"2", 0, "2"}, {"3", 0, "3"},
    {"4", 0, "4"}, {"5", 0, "5"}, {"6", 0, "6"}, {"7", 0, "7"}, {"8", 0, "8"}};
// clang-format on

std::string GetDataChannel(const Setting& s, const ConfigImage& image) {
    const std::uint8_t stored = image[s.offset];
    // A byte above kFormRows has no matching choice and reads as "current".
    return std::string(s.choices[stored <= kFormRows ? stored : 0].token);
}

SetResult SetDataChannel(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    // The choice index is the channel number; "current" is 0.
    const int channel = static_cast<int>(c - s.choices.data());
    const std::vector<int> listed = ServiceDataChannels(image);
    // Only channels ServiceDataChannels lists now are accepted, "current" included.
    if (std::find(listed.begin(), listed.end(), channel) == listed.end())
        return NotOffered(s, value, "(an empty channel, or channels 5 to 8 without a group key)");
    image[s.offset] = static_cast<std::uint8_t>(channel);
    return {};
}

// Keys: the field's list, by the tokens of the names.
std::string GetKey(const Setting& s, const ConfigImage& image) {
    // The token of the name the service sheet gives the stored code.
    return std::string(ServiceKeyName(image, image[s.offset]).token);
}

SetResult SetKey(const Setting& s, ConfigImage& image, std::string_view value) {
    if (!FindChoice(s, value)) return Refuse(s);
    // The candidate codes depend on the key's position from kServiceKeyFirst, and the first code
    // whose name token matches is stored.
    for (std::uint8_t code : ServiceKeyCodes(static_cast<int>(s.offset - kServiceKeyFirst)))
        if (ServiceKeyName(image, code).token == value) {
            image[s.offset] = code;
            return {};
        }
    return NotOffered(s, value, "on this key");
}

// Emergency outputs and the horn alert.
const SettingChoice kPortLogicChoices[] = {{"continuous", txt::Continuous, {}},
                                           {"pulse", txt::Pulse, {}}};

// Neither value selects an entry: the stored number is what there is to see.
std::string GetPortLogic(const Setting& s, const ConfigImage& image) {
    // When the byte maps to an entry its token is shown; otherwise the raw byte is shown as
    // decimal.
    const std::optional<int> entry = ServicePortLogicEntry(image[s.offset]);
    return entry ? std::string(s.choices[*entry].token) : std::to_string(image[s.offset]);
}

SetResult SetPortLogic(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    // The byte written comes from ServicePortLogicStored for the choice index, 0 for continuous
    // and 1 for pulse.
    image[s.offset] = ServicePortLogicStored(static_cast<int>(c - s.choices.data()));
    return {};
}

const SettingChoice kUnlimitedChoice[] = {{"unlimited", txt::Unlimited, {}}};

std::string TimeToken(int shown) {
    // A shown time of 0 reads as "unlimited".
    return shown == 0 ? std::string(kUnlimitedChoice[0].token) : std::to_string(shown);
}

std::string GetTime(const Setting& s, const ConfigImage& image) {
    return TimeToken(ServiceTimeShown(image[s.offset]));
}

// The edit takes two digits; left empty it reads as 0.
SetResult SetTime(const Setting& s, ConfigImage& image, std::string_view value) {
    if (value != kUnlimitedChoice[0].token && !IsDigitText(value, 2)) return Refuse(s);
    // value_or(0) turns a value ParseDigits cannot read into 0, which TimeToken shows as
    // "unlimited" if CommitServiceTime keeps it.
    const int stored = CommitServiceTime(image, s.offset, ParseDigits(value).value_or(0));
    return StoredAs(s, value, TimeToken(stored));
}

// One instantiation per offset lets a plain guard function pointer carry the offset of its own
// time byte.
template <std::size_t TimeOffset>
bool TimeOn(const ConfigImage& image) {
    return ServiceTimeEnabled(image, TimeOffset);
}

constexpr std::string_view kCodes =
    "a function code the line offers: 0 port 2, 1-10, 13, 14-17 with group B channels, "
    "32-37, 38 port 1, none; whatever the device (38 and 0 go together on ports 1 and 2)";
constexpr std::string_view kKeys =
    "emergency, talkaround, monitor, scan, high_low_power, squelch_off, horn_alert, light, "
    "public_address, none; a channel key also its own channel<n>";
constexpr std::string_view kTime = "unlimited, 1 to 30 (more gives 30); only with continuous";

// The byte and the rule of an ordinary setting, without its guard.
Setting Unguarded(std::string_view name, std::string_view ordinary, std::string_view allowed) {
    // Copies the ordinary setting's offset, encoding, choices, getter and setter. The ordinary
    // name must exist, since the result of FindSetting is dereferenced.
    Setting s = *FindSetting(ordinary);
    s.name = name;
    s.allowed = allowed;
    s.available = nullptr;
    return s;
}

std::vector<Setting> Build() {
    // Generated names are kept in a static deque so the string_views in each Setting stay valid;
    // emplace_back on a deque does not move earlier elements.
    static std::deque<std::string> names;
    auto name = [](std::string n) -> std::string_view { return names.emplace_back(std::move(n)); };
    std::vector<Setting> all;
    // One entry per function port, on the same bytes as the function_port lines but with the
    // service getter and setter and no guard.
    for (int p = 1; p <= kFunctionPorts; ++p)
        all.push_back({name(fmt::format("service.port{}", p)),
                       off::FunctionCodes + p - 1,
                       1,
                       Encoding::Choice,
                       txt::PortLabel1 + 2 * (p - 1),
                       kCodes,
                       {},
                       GetPort,
                       SetPort});
    // Each channel row gets two entries: the code byte at the record's flag offset, and a copy of
    // that channel's voice scrambler setting.
    for (int c = 1; c <= kFormRows; ++c) {
        const std::size_t flags = ConfigImage::ChannelOffset(c) + kRecordFlags;
        all.push_back({name(fmt::format("service.channel.{}.code", c)),
                       flags,
                       1,
                       Encoding::Byte,
                       txt::ScramblerCodeLabel,
                       "1 to 16; anything else typed gives 1 with the voice scrambler on",
                       {},
                       GetCode,
                       SetCode});
        all.push_back(Unguarded(name(fmt::format("service.channel.{}.scrambler", c)),
                                fmt::format("channel.{}.voice_scrambler", c), "on, off"));
    }
    // The name is a literal, so it needs no storage in the deque.
    all.push_back({"service.data_channel", off::DataChannel, 1, Encoding::Choice,
                   txt::ServiceDataChannelLabel,
                   "current, or a used channel 1 to 4 (5 to 8 with a group key on radios that "
                   "have them)",
                   kDataChoices, GetDataChannel, SetDataChannel});
    // The first kChannelKeys keys are named key_ch1 upward and labelled every second text id from
    // ServiceKeyLabel1. The rest are named key1 upward with no label. Offsets run on from
    // kServiceKeyFirst, which is how SetKey finds k again.
    for (int k = 0; k < kServiceKeys; ++k) {
        const bool channelKey = k < kChannelKeys;
        all.push_back({name(channelKey ? fmt::format("service.key_ch{}", k + 1)
                                       : fmt::format("service.key{}", k - kChannelKeys + 1)),
                       kServiceKeyFirst + k, 1, Encoding::Choice,
                       channelKey ? txt::ServiceKeyLabel1 + 2 * k : 0, kKeys, ServiceKeyChoices(),
                       GetKey, SetKey});
    }
    // Both emergency times and the horn alert time are guarded by TimeOn with their own offset.
    const Setting rest[] = {
        Unguarded("service.emergency_mic", "emergency.mic", "normal, open_mic"),
        {"service.horn_logic", off::EmergencyHornLogic, 1, Encoding::Choice, txt::HornLogicLabel,
         "continuous, pulse", kPortLogicChoices, GetPortLogic, SetPortLogic},
        {"service.light_logic", off::EmergencyLightLogic, 1, Encoding::Choice, txt::LightLogicLabel,
         "continuous, pulse", kPortLogicChoices, GetPortLogic, SetPortLogic},
        {"service.horn_time", off::EmergencyHornTime, 1, Encoding::Byte, txt::HornTimeLabel, kTime,
         kUnlimitedChoice, GetTime, SetTime, TimeOn<off::EmergencyHornTime>},
        {"service.light_time", off::EmergencyLightTime, 1, Encoding::Byte, txt::LightTimeLabel,
         kTime, kUnlimitedChoice, GetTime, SetTime, TimeOn<off::EmergencyLightTime>},
        Unguarded("service.horn_alert_logic", "dtmf.horn_alert_logic", "pulse, continuous"),
        {"service.horn_alert_time", off::HornAlertTime, 1, Encoding::Byte, txt::HornAlertTimeLabel,
         kTime, kUnlimitedChoice, GetTime, SetTime, TimeOn<off::HornAlertTime>},
    };
    all.insert(all.end(), std::begin(rest), std::end(rest));
    return all;
}

}  // namespace

std::span<const Setting> ServiceSettings() {
    // Built once on first call and kept in a static vector, so the returned span stays valid.
    // Build looks up ordinary settings only, never service ones.
    static const std::vector<Setting> settings = Build();
    return settings;
}

}  // namespace tarnwick
