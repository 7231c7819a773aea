#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

namespace tarnwick {

// The value of lo, lo + step, ... hi nearest to v; a tie goes to the smaller one.
constexpr int NearestStep(long v, int lo, int hi, int step) {
    if (v <= lo) return lo;
    if (v >= hi) return hi;
    const long steps = (v - lo + (step - 1) / 2) / step;  // (step - 1) / 2 rounds a tie down
    return static_cast<int>(std::min<long>(lo + steps * step, hi));
}

// The position of the value nearest to v; a tie goes to the earlier one.
inline std::size_t NearestIndex(long v, std::span<const int> values) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        const long d = v > values[i] ? v - values[i] : values[i] - v;
        const long dBest = v > values[best] ? v - values[best] : values[best] - v;
        if (d < dBest) best = i;
    }
    return best;
}

}  // namespace tarnwick
