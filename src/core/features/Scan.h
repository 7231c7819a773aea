#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace off {
constexpr std::size_t ScanRevertChannel = 0x260;
constexpr std::size_t ScanDropoutDelay = 0x261;
constexpr std::size_t ScanDwellTime = 0x262;
constexpr std::size_t ScanOffHook = 0x263;
}  // namespace off

namespace txt {
constexpr int ScanSelectedChannel = 3007001, ScanLastBusyChannel = 3007003;
constexpr int ScanRevertLabel = 3007007, ScanDropoutLabel = 3007009, ScanDwellLabel = 3007011,
              ScanOffHookLabel = 3007013;
}  // namespace txt

// Scan times are kept in half seconds, 1..10; anything else reads as the default.
constexpr int kScanTimeDefault = 6;
constexpr int kScanTimeMax = 10;

// The half steps a stored byte shows: 0 or above 10 show the default.
int ScanTimeSteps(std::uint8_t stored);
// "3.0" for 6 half steps.
std::string FormatScanTime(int halfSteps);
// A time field's text when it is left: zero or no number gives the default, otherwise the
// nearest half second (a tie goes down, the ends clamp). Stores the steps at `offset`.
int CommitScanTime(ConfigImage& image, std::size_t offset, std::string_view text);
// One spin step from the typed text (or, without a number there, from `position`),
// wrapping at both ends.
int StepScanTime(std::string_view text, int position, int step);

}  // namespace tarnwick
