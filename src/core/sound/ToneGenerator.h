#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarnwick {

constexpr int kSampleRate = 11025;            // samples per second, 16-bit mono
constexpr std::size_t kBufferSamples = 4096;  // one buffer of the player, about 371 ms
constexpr double kToneAmplitude = 10000;

// A sine tone y(n) = amplitude * sin(n * w), w = 2 pi f / rate, computed by the recurrence
// y(n) = 2 cos w * y(n - 1) - y(n - 2) from y(-1) = -amplitude * sin w and y(0) = 0. Each
// Fill continues where the last one ended, so buffers join without a phase jump.
class ToneGenerator {
public:
    // Starts the tone again at n = 0; 0 Hz is silence.
    void SetTone(double frequencyHz, double amplitude = kToneAmplitude);
    void Fill(std::span<std::int16_t> samples);

private:
    double coefficient_ = 0;
    double previous_ = 0;  // y(n - 1)
    double current_ = 0;   // y(n), the next sample out
};

}  // namespace tarnwick
