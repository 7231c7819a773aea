#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace off {
constexpr std::size_t TelvarFleet = 0x3A0;
constexpr std::size_t TelvarId = 0x3A1;     // two bytes
constexpr std::size_t TelvarDelay = 0x3A3;  // two bytes, milliseconds
constexpr std::size_t TelvarBaud = 0x3A5;
}  // namespace off

namespace txt {
constexpr int TelvarCaption = 3019041, TelvarFleetLabel = 3019043, TelvarIdLabel = 3019045,
              TelvarDelayLabel = 3019047, TelvarBaudLabel = 3019049;
}  // namespace txt

constexpr int kTelvarDelayMax = 6000;

// What the dialog shows: fleet and ID "" when not set, the delay in milliseconds, the baud
// rate "1200" or "2400".
std::string TelvarFleetText(const ConfigImage& image);
std::string TelvarIdText(const ConfigImage& image);
int TelvarDelay(const ConfigImage& image);
std::string TelvarBaudText(const ConfigImage& image);

// Leaving an edit. A fleet is never kept without an ID: setting one gives ID 1000 when
// none is set, clearing the ID clears the fleet as well.
void CommitTelvarFleet(ConfigImage& image, std::string_view digits);
void CommitTelvarId(ConfigImage& image, std::string_view digits);
// The delay modulo 65536; above 6000 it becomes 400.
void CommitTelvarDelay(ConfigImage& image, std::string_view digits);
// A spin step: the typed delay is committed first, then stepped by 1 ms, wrapping 0..6000.
void StepTelvarDelay(ConfigImage& image, std::string_view digits, int step);
void SetTelvarBaud(ConfigImage& image, int index);  // 0 = 1200, 1 = 2400

}  // namespace tarnwick
