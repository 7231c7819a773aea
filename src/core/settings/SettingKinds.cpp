/*
 * Shared pieces of the setting table: input checks that mirror what the dialog's edits accept,
 * lookup of a named choice, the three kinds of SetResult a setter returns, and get/set for
 * one-byte on/off flags.
 */
#include "core/settings/SettingKinds.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/model/Frequency.h"
#include "core/model/Tone.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {

std::optional<long> ParseDigits(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // Trims spaces at both ends: "  42 " gives first 2 and last 3, so the length is 3 - 2 + 1 = 2
    // and the text is "42".
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Longer than any edit of the program takes: refused rather than overflowed.
    if (text.size() > 9 || !std::all_of(text.begin(), text.end(),
                                        [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Nine digits at most is 999999999, which fits a long, so stol is never handed a number too
    // large here.
    return std::stol(std::string(text));
}

bool IsDigitText(std::string_view text, std::size_t maxLength) {
    return text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool TypableFrequency(std::string_view text) {
    return text.size() <= kFrequencyFieldLength && (text.empty() || IsPlainNumber(text));
}

// Key by key, as the list's edit field filters them.
bool TypableTone(std::string_view text) {
    std::string typed;
    for (char c : text) {
        // Each key is filtered with the text typed before it; any key the filter changes or drops
        // refuses the whole value.
        if (ToneInputCharacter(c, typed) != c) return false;
        typed += c;
    }
    return typed.size() <= kToneFieldLength;
}

// Returns a pointer into the setting's own list, so a caller gets the entry number as c -
// choices.data().
const SettingChoice* FindChoice(const Setting& setting, std::string_view token) {
    for (const SettingChoice& c : setting.choices)
        if (c.token == token) return &c;
    return nullptr;
}

SetResult Refuse(const Setting& setting) {
    return {SetResult::Status::Refused,
            fmt::format("{}: allowed values are {}", setting.name, setting.allowed)};
}

SetResult Unavailable(const Setting& setting) {
    return {SetResult::Status::Refused,
            fmt::format("{}: not available on this configuration", setting.name)};
}

SetResult StoredAs(const Setting& setting, std::string_view asked, const std::string& shown) {
    // An empty result is Stored with no note.
    if (asked == shown) return {};
    return {SetResult::Status::Adjusted, fmt::format("{}: stored as {}", setting.name, shown)};
}

const SettingChoice kOnOffChoices[2] = {{"off", 0, "off"}, {"on", 0, "on"}};

std::string GetFlagNonZero(const Setting& s, const ConfigImage& image) {
    return image[s.offset] != 0 ? "on" : "off";
}

std::string GetFlagOne(const Setting& s, const ConfigImage& image) {
    // A byte of 2 reads on under GetFlagNonZero but off here.
    return image[s.offset] == 1 ? "on" : "off";
}

SetResult SetFlag(const Setting& s, ConfigImage& image, std::string_view value) {
    if (value != "on" && value != "off") return Refuse(s);
    image[s.offset] = value == "on" ? 1 : 0;
    return {};
}

}  // namespace tarnwick
