/*
 * Scan settings: the revert channel choice, two timing bytes and the off-hook flag. The revert
 * byte stores 0 or 1 by choice position and reads any nonzero byte as the second choice. Timing
 * bytes are read through ScanTimeSteps and FormatScanTime. They are written by CommitScanTime,
 * whose returned steps are formatted again so StoredAs can report rounding.
 */
#include <algorithm>

#include "core/features/Scan.h"
#include "core/settings/SettingKinds.h"

namespace tarnwick {

namespace {

const SettingChoice kRevertChoices[] = {{"selected", txt::ScanSelectedChannel, {}},
                                        {"last_busy", txt::ScanLastBusyChannel, {}}};

std::string GetRevert(const Setting& s, const ConfigImage& image) {
    // Any nonzero byte reads as last_busy.
    return std::string(s.choices[image[s.offset] != 0 ? 1 : 0].token);
}

SetResult SetRevert(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    // The second choice stores 1; the first stores 0.
    image[s.offset] = c == &s.choices[1] ? 1 : 0;
    return {};
}

std::string GetTime(const Setting& s, const ConfigImage& image) {
    return FormatScanTime(ScanTimeSteps(image[s.offset]));
}

// What the time edit lets a user type: digits and a point after the first character.
bool TypableTime(std::string_view v) {
    // "2.5" and "5." pass. ".5", "" and "10.0" fail: the first for a leading point, the second for
    // being empty, the last for length.
    if (v.empty() || v.size() > 3 || v.front() == '.') return false;
    return std::count(v.begin(), v.end(), '.') <= 1 &&
           std::all_of(v.begin(), v.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

SetResult SetTime(const Setting& s, ConfigImage& image, std::string_view value) {
    if (!TypableTime(value)) return Refuse(s);
    // CommitScanTime returns the steps it stored; formatting them shows the rounded value, for
    // example "0.7" read back as a half-second step.
    return StoredAs(s, value, FormatScanTime(CommitScanTime(image, s.offset, value)));
}

constexpr std::string_view kTimes = "0.5 to 5.0 (seconds, rounded to half seconds; 0 gives 3.0)";

// None of these entries has a guard, so all four are always available.
const Setting kScan[] = {
    {"scan.revert_channel", off::ScanRevertChannel, 1, Encoding::Choice, txt::ScanRevertLabel,
     "selected, last_busy", kRevertChoices, GetRevert, SetRevert},
    {"scan.dropout_delay", off::ScanDropoutDelay, 1, Encoding::Byte, txt::ScanDropoutLabel,
     kTimes, {}, GetTime, SetTime},
    {"scan.dwell_time", off::ScanDwellTime, 1, Encoding::Byte, txt::ScanDwellLabel, kTimes, {},
     GetTime, SetTime},
    {"scan.off_hook_scan", off::ScanOffHook, 1, Encoding::Flag, txt::ScanOffHookLabel,
     "on, off", kOnOffChoices, GetFlagOne, SetFlag},
};

}  // namespace

std::span<const Setting> ScanSettings() {
    return kScan;
}

}  // namespace tarnwick
