/*
 * Converts scan timing bytes, kept as half-second counts from 1 to 10, to and from the text of the
 * time edits, and works out spin steps.
 */
#include "core/features/Scan.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace tarnwick {

namespace {

// The time edit's text as a number; nullopt when it holds none.
std::optional<double> ReadTime(std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // strtod reads a leading number and ignores what follows it, so "2.5s" reads as 2.5. No
    // number, infinity or NaN gives nullopt.
    if (end == s.c_str() || !std::isfinite(v)) return std::nullopt;
    return v;
}

int Wrap(int steps) {
    // One past either end jumps to the other end.
    if (steps > kScanTimeMax) return 1;
    if (steps < 1) return kScanTimeMax;
    return steps;
}

}  // namespace

int ScanTimeSteps(std::uint8_t stored) {
    return stored == 0 || stored > kScanTimeMax ? kScanTimeDefault : stored;
}

std::string FormatScanTime(int halfSteps) {
    return fmt::format("{:1.1f}", halfSteps * 0.5);
}

int CommitScanTime(ConfigImage& image, std::size_t offset, std::string_view text) {
    const std::optional<double> v = ReadTime(text);
    int steps = kScanTimeDefault;
    if (v && *v != 0) {
        // Nearest half step with ties going down: round 2v half-down.
        const double twice = *v * 2;
        // For example, 1.25 doubles to 2.5 and ceil(2.0) gives 2 (1.0 s), while 1.3 doubles to 2.6
        // and ceil(2.1) gives 3 (1.5 s). Negative values clamp to 1.
        steps = static_cast<int>(std::ceil(twice - 0.5));
        steps = std::clamp(steps, 1, kScanTimeMax);
    }
    image[offset] = static_cast<std::uint8_t>(steps);
    return steps;
}

int StepScanTime(std::string_view text, int position, int step) {
    const std::optional<double> v = ReadTime(text);
    if (!v || *v == 0) return Wrap(position + step);
    const double twice = *v * 2;
    // A value between steps moves to the neighbouring step. For 1.3 s (2.6), up gives floor + 1 =
    // 3 and down gives ceil - 1 = 2. For an exact 1.5 s (3), up gives 4 and down gives 2.
    return Wrap(step > 0 ? static_cast<int>(std::floor(twice)) + 1
                         : static_cast<int>(std::ceil(twice)) - 1);
}

}  // namespace tarnwick
