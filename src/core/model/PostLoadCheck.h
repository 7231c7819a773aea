#pragma once

#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace txt {
constexpr int RestrictedWideCleared = 3003069;  // followed by 3003071
constexpr int RestrictedWideClearedMore = 3003071;
}  // namespace txt

// The restricted variant may not use wide channels in the 150-174 and 421-470 MHz
// ranges; clears such wide bits. True when a channel with a frequency was changed,
// so the caller warns once.
bool PostLoadCheck(ConfigImage& image, bool restrictedVariant);

// Whether the restricted variant forbids the wide option for these frequencies
// (units of 10 Hz, 0 = unset).
bool WideForbidden(std::uint32_t rx, std::uint32_t tx);

}  // namespace tarnwick
