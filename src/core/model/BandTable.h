#pragma once

#include <cstdint>

namespace tarnwick {

// Frequencies in units of 10 Hz. Band codes 0 and 6..15 have no band: hasBand is false
// and the limits are zero, so nothing is checked or corrected.
struct BandLimits {
    std::uint32_t lower, upper;            // inclusive; outside them the user is warned
    std::uint32_t grossLower, grossUpper;  // outside them a typed value snaps to lower/upper
    bool hasBand;
};

BandLimits GetBandLimits(int bandCode, int variantCode);
int BandNameTextId(int bandCode, int variantCode);
// The VHF bands also offer the 2.5 and 7.5 kHz channel steps.
bool AllowsNarrowSteps(int bandCode);

}  // namespace tarnwick
