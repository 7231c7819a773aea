// function_port.*: the device type, the eight lines and the ignition sense. Each value is
// set as the dialog would set it between its opening and its OK.
#include <algorithm>
#include <string>

#include "core/app/MenuRules.h"
#include "core/settings/SettingKinds.h"
#include "core/trunking/FunctionPort.h"

namespace tarnwick {

namespace {

int PortOf(const Setting& s) {
    return static_cast<int>(s.offset - off::FunctionCodes) + 1;
}

// The opening rules, the change, then OK's rules.
template <typename Change>
SetResult InDialog(ConfigImage& image, Change change) {
    // The opening rules run before the change, so the lambda sees the image as the opened dialog
    // would show it.
    OpenFunctionPort(image);
    SetResult r = change();
    // A Refused result skips FinishFunctionPort. Ordinary and Adjusted results both go through
    // OK's rules. OpenFunctionPort has run either way.
    if (r.status != SetResult::Status::Refused) FinishFunctionPort(image);
    return r;
}

// A choice's position in this array is the device type handed to ChooseDeviceType, so the token
// "3" selects index 3.
const SettingChoice kDeviceChoices[kDeviceTypes] = {{"0", 1001023, {}},
                                                    {"1", 3019005, {}},
                                                    {"2", 3019007, {}},
                                                    {"3", 3019013, {}},
                                                    {"4", 3017055, {}}};

// Decimal text of the stored device type, which matches a choice token while it lies in 0 to 4.
std::string GetDevice(const Setting&, const ConfigImage& image) {
    return std::to_string(DeviceType(image));
}

SetResult SetDevice(const Setting& s, ConfigImage& image, std::string_view value) {
    // An unknown token is refused before the dialog opens, so a bad value leaves the image
    // untouched.
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    return InDialog(image, [&] {
        // The pointer difference from the start of s.choices gives the device index; for example,
        // "4" gives 4.
        ChooseDeviceType(image, static_cast<int>(c - s.choices.data()));
        return SetResult{};
    });
}

// A line's value is its function code, or "none"; the shown text is the line's name.
std::string CodeToken(const ConfigImage& image, std::uint8_t code) {
    // Compares names, not codes, so every code whose name equals the no-function name reads as
    // "none".
    if (FunctionName(image, code) == FunctionName(image, kNoFunction)) return "none";
    return std::to_string(code);
}

std::string GetPort(const Setting& s, const ConfigImage& image) {
    return CodeToken(image, image[s.offset]);
}

SetResult SetPort(const Setting& s, ConfigImage& image, std::string_view value) {
    const auto number = value == "none" ? std::optional<long>(kNoFunction) : ParseDigits(value);
    return InDialog(image, [&] {
        // The list is taken inside the dialog, after the opening rules, so it reflects the current
        // device type and the codes the other lines hold.
        const std::vector<std::uint8_t> offered = OfferedFunctions(image, PortOf(s));
        // The long is compared against the offered byte codes, so an out-of-range number such as
        // 300 matches nothing and is refused before the narrowing cast below.
        if (!number || std::find(offered.begin(), offered.end(), *number) == offered.end())
            return SetResult{SetResult::Status::Refused,
                             std::string(s.name) + ": " + std::string(value) +
                                 " is not offered on this line (tarnwick-cli settings lists the "
                                 "codes; a code another line holds is not offered)"};
        ChooseFunction(image, PortOf(s), static_cast<std::uint8_t>(*number));
        return SetResult{};
    });
}

// An unset byte opens unchecked.
std::string GetIgnition(const Setting& s, const ConfigImage& image) {
    // Both 0 and 0xFF read as "off"; any other byte reads as "on".
    return image[s.offset] != 0 && image[s.offset] != 0xFF ? "on" : "off";
}

SetResult SetIgnition(const Setting& s, ConfigImage& image, std::string_view value) {
    // Only the exact lowercase tokens are accepted.
    if (value != "on" && value != "off") return Refuse(s);
    return InDialog(image, [&] {
        SetIgnitionSense(image, value == "on");
        return SetResult{};
    });
}

// The eight line settings need signalling entries enabled and editable ports.
bool PortsOffered(const ConfigImage& image) {
    return SignallingEntriesEnabled(image) && PortsEditable(image);
}

// Ignition sense needs signalling entries enabled and the sense to be available.
bool IgnitionOffered(const ConfigImage& image) {
    return SignallingEntriesEnabled(image) && IgnitionSenseAvailable(image);
}

constexpr std::string_view kCodes =
    "a function code the line offers: 1-10, 13 inputs (0 port 2, 14-17 with group B "
    "channels), 32-37 outputs (38 port 1), none; only without an external device";

constexpr Setting PortSetting(std::string_view name, int n) {
    return {name,
            off::FunctionCodes + n - 1,
            1,
            Encoding::Choice,
            txt::PortLabel1 + 2 * (n - 1),
            kCodes,
            {},
            GetPort,
            SetPort,
            PortsOffered};
}

const Setting kFunctionPort[] = {
    {"function_port.device_type", off::DeviceType, 1, Encoding::Choice, txt::ExternalDevicesLabel,
     "0 none, 1 data modem, 2 data terminal, 3 SmarTrunk board, 4 public address; a device "
     "sets its fixed line assignment",
     kDeviceChoices, GetDevice, SetDevice, SignallingEntriesEnabled},
    PortSetting("function_port.port1", 1),
    PortSetting("function_port.port2", 2),
    PortSetting("function_port.port3", 3),
    PortSetting("function_port.port4", 4),
    PortSetting("function_port.port5", 5),
    PortSetting("function_port.port6", 6),
    PortSetting("function_port.port7", 7),
    PortSetting("function_port.port8", 8),
    {"function_port.ignition_sense", off::FunctionPortExtra, 1, Encoding::Flag,
     txt::IgnitionSenseLabel, "on, off (not with devices 1 and 2)", kOnOffChoices, GetIgnition,
     SetIgnition, IgnitionOffered},
};

}  // namespace

std::span<const Setting> FunctionPortSettings() {
    // The span views a namespace-scope array, so it stays valid for the whole run.
    return kFunctionPort;
}

}  // namespace tarnwick
