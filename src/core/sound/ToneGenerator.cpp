/*
 * Produces sine samples by a two-term recurrence, each sample costing one multiply and one
 * subtract.
 */
#include "core/sound/ToneGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnwick {

void ToneGenerator::SetTone(double frequencyHz, double amplitude) {
    const double w = 2 * std::numbers::pi * frequencyHz / kSampleRate;
    coefficient_ = 2 * std::cos(w);
    previous_ = frequencyHz == 0 ? 0 : -amplitude * std::sin(w);
    current_ = 0;
}

void ToneGenerator::Fill(std::span<std::int16_t> samples) {
    for (std::int16_t& sample : samples) {
        // Clamping before the narrowing cast keeps an overshoot from wrapping to the opposite
        // sign.
        sample = static_cast<std::int16_t>(std::clamp(std::lround(current_), -32768L, 32767L));
        const double next = coefficient_ * current_ - previous_;
        previous_ = current_;
        current_ = next;
    }
}

}  // namespace tarnwick
