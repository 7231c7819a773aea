/*
 * Converts the alert tone page's values between the image and the edits. It covers the frequency
 * and length of each of the sixteen tones and the common interval. Every time is stored as one
 * byte in 10-unit steps, with 0 meaning off. Commit functions run when an edit is left. Step
 * functions run on an arrow click: they read the stored byte back as an arrow position, move it
 * one step and store it again.
 */
#include "core/features/AlertTone.h"

#include <optional>

#include "core/features/Nearest.h"
#include "core/settings/SettingKinds.h"

namespace tarnwick {

namespace {

// Used when a length or the interval edit gives no number.
constexpr int kDefaultTime = 100;
constexpr int kShortestLength = 50;

std::size_t FrequencyAt(int k) {
    return off::AlertFrequencies + static_cast<std::size_t>(k);
}

std::size_t LengthAt(int k) {
    return off::AlertLengths + static_cast<std::size_t>(k);
}

// Divides by 10 and keeps one byte. For example, 1230 Hz is stored as 123. The off position 2510
// never reaches here, because callers store 0 for it.
void StoreTime(ConfigImage& image, std::size_t offset, int ms) {
    image[offset] = static_cast<std::uint8_t>(ms / 10);
}

// A stored 0 (off) is mapped to the off position above 2500, so the arrows can step out of off in
// either direction.
int FrequencyPosition(const ConfigImage& image, int k) {
    const int hz = AlertFrequency(image, k);
    return hz == 0 ? kFrequencyOffPosition : hz;
}

// The lengths the radio cannot play are moved to off or to the shortest it can.
int PlayableLength(int ms) {
    if (ms == 10 || ms == 20) return 0;
    if (ms == 30 || ms == 40) return kShortestLength;
    return ms;
}

}  // namespace

int AlertFrequency(const ConfigImage& image, int k) {
    return image[FrequencyAt(k)] * 10;
}

int AlertLength(const ConfigImage& image, int k) {
    return image[LengthAt(k)] * 10;
}

int AlertInterval(const ConfigImage& image) {
    return image[off::AlertInterval] * 10;
}

void CommitAlertFrequency(ConfigImage& image, int k, std::string_view text) {
    // Empty or non-numeric text yields 0. That keeps the current position rather than turning the
    // tone off.
    const long hz = ParseDigits(text).value_or(0);
    const int position = hz != 0 ? NearestStep(hz, kFrequencyMin, kFrequencyMax, kAlertStep)
                                 : FrequencyPosition(image, k);
    StoreTime(image, FrequencyAt(k), position == kFrequencyOffPosition ? 0 : position);
}

void CommitAlertLength(ConfigImage& image, int k, std::string_view text) {
    // With no number, an empty edit gives the 100 ms default and any other text stores 0, turning
    // the length off.
    const std::optional<long> ms = ParseDigits(text);
    int length = kDefaultTime;
    if (ms)
        length = PlayableLength(NearestStep(*ms, 0, kAlertTimeMax, kAlertStep));
    else if (!text.empty())
        length = 0;
    StoreTime(image, LengthAt(k), length);
}

void CommitAlertInterval(ConfigImage& image, std::string_view text) {
    const std::optional<long> ms = ParseDigits(text);
    // Any text that gives no number, empty or not, falls back to 100 ms.
    StoreTime(image, off::AlertInterval,
              ms ? NearestStep(*ms, 0, kAlertTimeMax, kAlertStep) : kDefaultTime);
}

void TurnAlertToneOff(ConfigImage& image, int k) {
    image[FrequencyAt(k)] = 0;
}

void StepAlertFrequency(ConfigImage& image, int k, int direction) {
    int position = FrequencyPosition(image, k) + direction * kAlertStep;
    // The wrap checks run in order. From off, 2510 + 10 wraps to 400. From 400, 390 wraps to off.
    // From 2500, one step up lands exactly on off, which is stored as 0.
    if (position > kFrequencyOffPosition) position = kFrequencyMin;
    if (position < kFrequencyMin) position = kFrequencyOffPosition;
    StoreTime(image, FrequencyAt(k), position == kFrequencyOffPosition ? 0 : position);
}

void StepAlertLength(ConfigImage& image, int k, int direction) {
    // The wrap runs first: 2500 up becomes 0 and 0 down becomes 2500. Then the too-short lengths
    // are skipped: 50 down gives 40, which becomes off, and 0 up gives 10, which becomes 50.
    int position = AlertLength(image, k) + direction * kAlertStep;
    if (position > kAlertTimeMax) position = 0;
    if (position < 0) position = kAlertTimeMax;
    // Between off and the shortest playable length in one step either way.
    if (direction < 0 && position == kShortestLength - kAlertStep) position = 0;
    if (direction > 0 && position == kAlertStep) position = kShortestLength;
    StoreTime(image, LengthAt(k), position);
}

void StepAlertInterval(ConfigImage& image, int direction) {
    int position = AlertInterval(image) + direction * kAlertStep;
    // The interval has no unplayable lengths, so it steps through every 10 ms from 0 to 2500 and
    // wraps at both ends.
    if (position > kAlertTimeMax) position = 0;
    if (position < 0) position = kAlertTimeMax;
    StoreTime(image, off::AlertInterval, position);
}

}  // namespace tarnwick
