// Fills the player's buffers with a tone and renders the longest alert sequence, and prints
// the time against what one buffer lasts (4096 samples at 11025 per second, about 371 ms).
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "core/sound/AlertSequence.h"
#include "core/sound/ToneGenerator.h"

using namespace tarnwick;

int main() {
    using Clock = std::chrono::steady_clock;
    // Each of the 2000 fills is timed on its own, so the median and maximum come from single
    // buffers.
    constexpr int kBuffers = 2000;
    ToneGenerator generator;
    generator.SetTone(2100);
    std::vector<std::int16_t> buffer(kBufferSamples);
    std::vector<double> seconds;
    long checksum = 0;
    for (int i = 0; i < kBuffers; ++i) {
        const auto start = Clock::now();
        generator.Fill(buffer);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        // One sample per fill, at index i modulo the buffer length, goes into a sum that is
        // printed with the results.
        checksum += buffer[static_cast<std::size_t>(i) % kBufferSamples];
    }
    std::sort(seconds.begin(), seconds.end());
    // The playing time of one buffer in seconds; the median fill time is divided by it, so a ratio
    // below 1 means a fill takes less time than the buffer plays.
    const double lasts = static_cast<double>(kBufferSamples) / kSampleRate;

    // Sixteen identical steps, each built from 2500 and 2500.
    std::vector<ToneStep> longest(16, ToneStep{2500, 2500});
    const auto start = Clock::now();
    // Only the number of rendered samples is kept; divided by kSampleRate it gives the seconds of
    // sound printed below.
    const std::size_t samples = RenderSequence(longest).size();
    const double render = std::chrono::duration<double>(Clock::now() - start).count();

    fmt::print(
        "buffer fill  {} buffers  median {:.3f} ms  max {:.3f} ms  buffer lasts {:.1f} ms  "
        "ratio median {:.5f}\nlongest sequence  {} samples ({:.1f} s of sound) rendered in "
        "{:.2f} ms  (checksum {})\n",
        kBuffers, seconds[kBuffers / 2] * 1000, seconds.back() * 1000, lasts * 1000,
        seconds[kBuffers / 2] / lasts, samples, static_cast<double>(samples) / kSampleRate,
        render * 1000, checksum);
    return 0;
}
