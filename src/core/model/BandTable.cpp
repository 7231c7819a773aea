#include "core/model/BandTable.h"

namespace tarnwick {

namespace {
constexpr std::uint32_t MHz(std::uint32_t m) {
    return m * 100'000;
}
constexpr BandLimits kVhfGross{0, 0, MHz(100), MHz(280), true};
constexpr BandLimits kUhfGross{0, 0, MHz(327), MHz(550), true};

constexpr BandLimits Band(const BandLimits& gross, std::uint32_t lower, std::uint32_t upper) {
    return {MHz(lower), MHz(upper), gross.grossLower, gross.grossUpper, true};
}
}  // namespace

BandLimits GetBandLimits(int bandCode, int variantCode) {
    switch (bandCode) {
        case 1:
            return Band(kVhfGross, 146, 174);
        case 2:
            return Band(kVhfGross, 136, 162);
        case 3:
            return Band(kUhfGross, 450, 490);
        case 4:
            return Band(kUhfGross, 485, variantCode == 1 ? 520 : 512);
        case 5:
            return Band(kUhfGross, 400, 430);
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
