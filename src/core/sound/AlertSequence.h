#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/model/ConfigImage.h"

namespace tarnwick {

constexpr double kSequenceAmplitude = 20000;

// One tone of the alert sequence; 0 Hz is a pause.
struct ToneStep {
    int frequencyHz = 0;
    int durationMs = 0;
};

// The sixteen steps as the radio plays them: frequencies from 0x1E0 and durations from
// 0x1F0, both in tens.
std::array<ToneStep, 16> AlertSequenceSteps(const ConfigImage& image);
// Samples of one step at the player's rate, to the nearest sample.
std::size_t StepSamples(int durationMs);
// The steps one after the other, each tone starting at phase 0 as the player restarts it.
std::vector<std::int16_t> RenderSequence(std::span<const ToneStep> steps);

// A RIFF/WAVE file of 16-bit mono PCM at the player's rate.
std::string WaveFileBytes(std::span<const std::int16_t> samples);

}  // namespace tarnwick
