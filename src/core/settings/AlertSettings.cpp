/*
 * Defines the alert settings as a table of Setting entries, built once and exposed through
 * AlertSettings: the repeat flag, the interval, and one frequency and one length for each tone.
 * Each entry carries getter and setter function pointers. Frequency and length entries recover
 * their tone number from their offset, read through the alert tone accessors and write through the
 * Commit functions. Setters then read the value back with the getter so that StoredAs can report
 * any change the commit made.
 */
#include <array>
#include <string>
#include <vector>

#include "core/features/AlertTone.h"
#include "core/settings/SettingKinds.h"

namespace tarnwick {

namespace {

int ToneOf(const Setting& s) {
    // Any offset at or above AlertLengths counts as a length, the rest as frequencies. This holds
    // only while the length block lies above the frequency block. For example, off::AlertLengths +
    // 2 gives tone index 2.
    const std::size_t base =
        s.offset >= off::AlertLengths ? off::AlertLengths : off::AlertFrequencies;
    return static_cast<int>(s.offset - base);
}

std::string Ms(int value, const Setting& s) {
    // A stored 0 prints as the first choice's token, the off word, so getters and setters agree on
    // how off is spelled.
    return value == 0 ? std::string(s.choices[0].token) : std::to_string(value);
}

// A frequency, a length or the interval as its four-digit edit takes it.
bool Typable(std::string_view value) {
    return IsDigitText(value, 4);
}

std::string GetFrequency(const Setting& s, const ConfigImage& image) {
    return Ms(AlertFrequency(image, ToneOf(s)), s);
}

SetResult SetFrequency(const Setting& s, ConfigImage& image, std::string_view value) {
    // The off token turns the tone off; other text must be typable and non-empty. The read-back
    // comparison reports any rounding as an adjustment.
    if (value == s.choices[0].token)
        TurnAlertToneOff(image, ToneOf(s));
    else if (!Typable(value) || value.empty())
        return Refuse(s);
    else
        CommitAlertFrequency(image, ToneOf(s), value);
    return StoredAs(s, value, GetFrequency(s, image));
}

std::string GetLength(const Setting& s, const ConfigImage& image) {
    return Ms(AlertLength(image, ToneOf(s)), s);
}

SetResult SetLength(const Setting& s, ConfigImage& image, std::string_view value) {
    const bool off = value == s.choices[0].token;
    if (!off && !Typable(value)) return Refuse(s);
    // Off is committed as length "0". This reads back through Ms as the off token, so asking for
    // off is not reported as adjusted.
    CommitAlertLength(image, ToneOf(s), off ? "0" : value);
    return StoredAs(s, value, GetLength(s, image));
}

std::string GetInterval(const Setting&, const ConfigImage& image) {
    return std::to_string(AlertInterval(image));
}

SetResult SetInterval(const Setting& s, ConfigImage& image, std::string_view value) {
    if (!Typable(value)) return Refuse(s);
    CommitAlertInterval(image, value);
    return StoredAs(s, value, GetInterval(s, image));
}

std::string GetRepeat(const Setting& s, const ConfigImage& image) {
    // A stored 0 means on and any other byte means off; SetRepeat writes 0 or 1 to match.
    return image[s.offset] == 0 ? "on" : "off";
}

SetResult SetRepeat(const Setting& s, ConfigImage& image, std::string_view value) {
    if (value != "on" && value != "off") return Refuse(s);
    image[s.offset] = value == "on" ? 0 : 1;
    // Only the two exact words are accepted and both are stored as asked, so no note is returned.
    return {};
}

// The single off choice shared by every frequency and length entry.
const SettingChoice kOff[] = {{"off", txt::AlertToneOff, {}}};

// Names outlive the table, which only views them.
const std::string& ToneName(int k, const char* what) {
    // Built on first use into a function-local static, which lives for the rest of the program.
    static const auto names = [] {
        std::array<std::array<std::string, kAlertTones>, 2> all;
        for (int i = 0; i < kAlertTones; ++i) {
            const std::string tone = "alert.tone_" + std::to_string(i + 1);
            all[0][static_cast<std::size_t>(i)] = tone + "_frequency";
            all[1][static_cast<std::size_t>(i)] = tone + "_length";
        }
        return all;
    }();
    // Any word other than "frequency" selects the length name; k must be below kAlertTones.
    return names[std::string_view(what) == "frequency" ? 0 : 1][static_cast<std::size_t>(k)];
}

std::vector<Setting> Build() {
    std::vector<Setting> all = {
        {"alert.repeat", off::AlertRepeat, 1, Encoding::Flag, txt::AlertRepeatLabel, "on, off",
         kOnOffChoices, GetRepeat, SetRepeat},
        {"alert.interval",
         off::AlertInterval,
         1,
         Encoding::Byte,
         txt::AlertIntervalLabel,
         "0 to 2500 ms (to the nearest 10; empty gives 100)",
         {},
         GetInterval,
         SetInterval},
    };
    // "Tone k" labels both fields of a row; without a label the names tell them apart.
    for (int k = 0; k < kAlertTones; ++k) {
        // Each tone pushes its frequency and then its length, both unlabelled. Rows therefore
        // prints them on one "Tone k" line.
        all.push_back({ToneName(k, "frequency"),
                       off::AlertFrequencies + static_cast<std::size_t>(k), 1, Encoding::Byte, 0,
                       "off, 400 to 2500 Hz (to the nearest 10)", kOff, GetFrequency,
                       SetFrequency});
        all.push_back({ToneName(k, "length"), off::AlertLengths + static_cast<std::size_t>(k), 1,
                       Encoding::Byte, 0,
                       "off, 50 to 2500 ms (to the nearest 10; 10 and 20 give off, 30 and 40 "
                       "give 50; empty gives 100)",
                       kOff, GetLength, SetLength});
    }
    return all;
}

}  // namespace

std::span<const Setting> AlertSettings() {
    // Built on the first call; the returned span views this vector from then on.
    static const std::vector<Setting> settings = Build();
    return settings;
}

}  // namespace tarnwick
