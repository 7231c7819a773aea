#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/ConfigImage.h"

namespace tarnwick {

// How a setting is kept in the image; listings and comparisons read it.
enum class Encoding {
    Byte,       // one unsigned byte, a number (possibly scaled or offset for display)
    Flag,       // one byte, on or off
    Choice,     // one byte naming an entry of a list
    Word16,     // two bytes, least significant first
    Digits,     // ASCII digits or DTMF characters, left-aligned, unused bytes 0xFF
    Text,       // printable ASCII, left-aligned, unused bytes 0xFF
    Frequency,  // packed decimal digits, 10 Hz units
};

// A named value: a list entry, or a special number such as "off".
struct SettingChoice {
    std::string_view token;  // its name on the command line: "off", "dtmf", "current"
    int textId;              // its shown text; 0 when `label` gives it
    std::string_view label;  // a fixed shown text ("MSK", "2")
};

struct SetResult {
    enum class Status { Stored, Adjusted, Refused };
    Status status = Status::Stored;
    std::string note;  // Adjusted: what the rule changed; Refused: why
};

// One setting, described once: dialogs, show/get/set, comparison and printing read this.
struct Setting {
    std::string_view name;  // "<area>.<setting>", e.g. "scan.dwell_time"
    std::size_t offset;     // first image byte
    std::size_t length;     // bytes it takes
    Encoding encoding;
    int labelTextId;           // the caption the dialog gives it; 0 when it has none
    std::string_view allowed;  // the values it takes, for messages and the README
    std::span<const SettingChoice> choices;  // named values; empty for plain numbers and texts
    // The value as the dialog shows it: a token of `choices`, or a number or text.
    std::string (*get)(const Setting&, const ConfigImage&);
    // Applies a value as if typed or chosen in the dialog and committed there.
    SetResult (*set)(const Setting&, ConfigImage&, std::string_view value);
    // Whether the dialog offers the control on this image; null when always.
    bool (*available)(const ConfigImage&) = nullptr;
};

struct SettingArea {
    std::string_view name;  // "scan"
    int titleTextId;        // the dialog's caption
    std::span<const Setting> settings;
};

// Every area in menu order, each with its settings in dialog order.
std::span<const SettingArea> SettingAreas();
// Feature areas in menu order, then the channels and the trunking records one by one.
std::vector<const Setting*> EverySetting();
const Setting* FindSetting(std::string_view name);
// The setting that keeps this image byte, if any; an ordinary one before a service one.
const Setting* SettingAt(std::size_t offset);
bool IsAvailable(const Setting& setting, const ConfigImage& image);
// The shown text of a value token: a choice's text, or the token itself.
std::string ShownText(const Setting& setting, const std::string& token);

// The areas, one module each.
std::span<const Setting> OptionalSettings();
std::span<const Setting> KeySettings();
std::span<const Setting> ScanSettings();
std::span<const Setting> TelvarSettings();
std::span<const Setting> EmergencySettings();
std::span<const Setting> MessageSettings();
std::span<const Setting> TestFrequencySettings();
std::span<const Setting> DtmfSettings();
std::span<const Setting> AlertSettings();
std::span<const Setting> FunctionPortSettings();
// channel.<n>.<setting> for channels 1 to 8, channel by channel; not an area of its own,
// since show lists them with each channel.
std::span<const Setting> ChannelSettings();
std::span<const Setting> ChannelSettingsOf(int channel);
// trunk.<g>.<r>.<setting> for the sixteen rows of the four trunking groups, row by row; shown
// with the trunking groups.
std::span<const Setting> TrunkSettings();
std::span<const Setting> TrunkSettingsOf(int group, int row);
// service.<setting>: the service sheet's fields, in its page order. Most share their bytes
// with ordinary settings; they are listed, shown and set only when asked for.
std::span<const Setting> ServiceSettings();
const SettingArea& ServiceArea();
const Setting* FindServiceSetting(std::string_view name);

}  // namespace tarnwick
