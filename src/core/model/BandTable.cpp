#include "core/model/BandTable.h"

namespace tarnwick {

namespace {
// Limits in whole MHz; a typed value beyond the gross limits is a slip of the finger.
constexpr BandLimits Band(std::uint32_t lower, std::uint32_t upper, std::uint32_t grossLower,
                          std::uint32_t grossUpper) {
    constexpr std::uint32_t kUnitsPerMHz = 100'000;
    return {lower * kUnitsPerMHz, upper * kUnitsPerMHz, grossLower * kUnitsPerMHz,
            grossUpper * kUnitsPerMHz, true};
}
}  // namespace

BandLimits GetBandLimits(int bandCode, int variantCode) {
    switch (bandCode) {
        case 1:
            return Band(146, 174, 100, 280);
        case 2:
            return Band(136, 162, 100, 280);
        case 3:
            return Band(450, 490, 327, 550);
        case 4:
            return Band(485, variantCode == 1 ? 520 : 512, 327, 550);
        case 5:
            return Band(400, 430, 327, 550);
        default:
            return {0, 0, 0, 0, false};
    }
}

int BandNameTextId(int bandCode, int variantCode) {
    switch (bandCode) {
        case 1:
            return 3005007;
        case 2:
            return 3005005;
        case 4:
            return variantCode != 0 ? 3005015 : 3005013;
        case 5:
            return 3005009;
        default:
            return 3005011;  // band 3, and the codes without a band
    }
}

bool AllowsNarrowSteps(int bandCode) {
    return bandCode == 1 || bandCode == 2;
}

}  // namespace tarnwick
