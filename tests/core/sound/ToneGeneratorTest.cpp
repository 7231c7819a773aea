/*
 * Checks the sine tone generator and the alert sequence built on it. `ClosedForm` gives the ideal
 * rounded sample for a frequency and sample index. Output across buffers, after restarts and
 * inside rendered sequences is compared with it. Alert steps are read from the image's frequency
 * and length tables, rendered into one sample vector and written out as a WAV file, whose header
 * fields are checked one by one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/features/AlertTone.h"
#include "core/sound/AlertSequence.h"
#include "core/sound/ToneGenerator.h"

namespace tarnwick {
namespace {

long ClosedForm(double amplitude, double hz, std::size_t n) {
    // Sample n of a sine that starts at phase 0, rounded to the nearest integer as the 16-bit
    // samples are.
    return std::lround(amplitude * std::sin(n * 2 * std::numbers::pi * hz / kSampleRate));
}

TEST(ToneGenerator, FollowsTheSineAcrossBuffersWithinOneStep) {
    for (double hz : {400.0, 1000.0, 2100.0, 2500.0, 5000.0}) {
        ToneGenerator generator;
        generator.SetTone(hz);
        std::vector<std::int16_t> buffer(kBufferSamples);
        for (std::size_t b = 0; b < 6; ++b) {
            generator.Fill(buffer);
            for (std::size_t i = 0; i < buffer.size(); ++i) {
                const std::size_t n = b * kBufferSamples + i;
                // Six buffers in a row staying within one step of the ideal shows that the phase
                // carries over from one `Fill` to the next without its error piling up.
                ASSERT_LE(std::abs(buffer[i] - ClosedForm(kToneAmplitude, hz, n)), 1)
                    << hz << " Hz, sample " << n;
            }
        }
    }
}

TEST(ToneGenerator, BufferBoundaryIsInvisible) {
    // Filling in odd-sized pieces gives the same samples as one long fill.
    ToneGenerator whole, pieces;
    whole.SetTone(1234, 20000);
    pieces.SetTone(1234, 20000);
    std::vector<std::int16_t> a(3 * kBufferSamples), b(a.size());
    whole.Fill(a);
    std::size_t from = 0;
    // One buffer, one sample, 777 samples, then the rest: `std::min` clips the last size to the
    // remainder, so the pieces cover the three buffers exactly.
    for (std::size_t size : {kBufferSamples, std::size_t{1}, std::size_t{777}, a.size()}) {
        const std::size_t n = std::min(size, b.size() - from);
        pieces.Fill(std::span(b).subspan(from, n));
        from += n;
    }
    // Exact equality: splitting a fill may not change a single sample.
    EXPECT_EQ(a, b);
}

TEST(ToneGenerator, ZeroHertzAndRestartAreSilentAtTheStart) {
    ToneGenerator generator;
    generator.SetTone(0);
    // The buffer is prefilled with 1 so the check sees `Fill` write zeros rather than leave the
    // buffer alone.
    std::vector<std::int16_t> buffer(kBufferSamples, 1);
    generator.Fill(buffer);
    EXPECT_EQ(buffer, std::vector<std::int16_t>(kBufferSamples, 0));
    generator.SetTone(1000);
    generator.Fill(buffer);
    // A new tone restarts at phase 0: sample 0 is 0 and sample 1 matches the ideal at n = 1.
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[1], ClosedForm(kToneAmplitude, 1000, 1));
}

TEST(AlertSequence, StepsComeFromTheImageInTens) {
    ConfigImage image;
    // Zeroing both tables, the last length included, makes every unwritten step read 0 Hz for 0
    // ms.
    image.Fill(off::AlertFrequencies, off::AlertLengths + 16, 0);
    image[off::AlertFrequencies] = 0xD2;
    image[off::AlertLengths] = 10;
    image[off::AlertFrequencies + 15] = 40;
    image[off::AlertLengths + 15] = 250;
    const auto steps = AlertSequenceSteps(image);
    // Both tables count in tens: byte 0xD2 = 210 gives 2100 Hz, 40 gives 400 Hz, length 10 gives
    // 100 ms and 250 gives 2500 ms.
    EXPECT_EQ(steps[0].frequencyHz, 2100);
    EXPECT_EQ(steps[0].durationMs, 100);
    EXPECT_EQ(steps[1].frequencyHz, 0);
    EXPECT_EQ(steps[1].durationMs, 0);
    EXPECT_EQ(steps[15].frequencyHz, 400);
    EXPECT_EQ(steps[15].durationMs, 2500);
}

TEST(AlertSequence, RenderedStepsRestartTheToneAndLastTheirDuration) {
    const ToneStep steps[] = {{1000, 100}, {0, 50}, {0, 0}, {2000, 10}};
    const std::vector<std::int16_t> samples = RenderSequence(steps);
    ASSERT_EQ(StepSamples(100), 1103u);  // 1102.5 rounds up
    // The 0 Hz, 0 ms step adds no samples, while the 50 ms step at 0 Hz renders as silence.
    ASSERT_EQ(samples.size(), StepSamples(100) + StepSamples(50) + StepSamples(10));
    const std::size_t pause = StepSamples(100), last = pause + StepSamples(50);
    EXPECT_EQ(samples[1], ClosedForm(kSequenceAmplitude, 1000, 1));
    for (std::size_t i = pause; i < last; ++i) ASSERT_EQ(samples[i], 0) << i;
    EXPECT_EQ(samples[last], 0);
    // Each tone step restarts at phase 0, so its first sample is 0 and its second matches the
    // ideal at n = 1.
    EXPECT_EQ(samples[last + 1], ClosedForm(kSequenceAmplitude, 2000, 1));
    EXPECT_TRUE(RenderSequence(std::span<const ToneStep>()).empty());
}

TEST(AlertSequence, WaveFileHeaderAndLength) {
    const std::int16_t samples[] = {0, 1, -1, 32767, -32768};
    const std::string wav = WaveFileBytes(samples);
    // 44 header bytes plus 2 bytes for each of the 5 samples.
    ASSERT_EQ(wav.size(), 44u + 10u);
    const auto u32 = [&wav](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(wav[at + i]);
        return v;
    };
    const auto u16 = [&wav](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(wav[at]) |
                                          static_cast<std::uint8_t>(wav[at + 1]) << 8);
    };
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size is the file less its first 8 bytes: 54 - 8 = 46. Fields are little-endian, as
    // `u32` and `u16` read them.
    EXPECT_EQ(u32(4), 46u);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 11025u);
    // Byte rate is 11025 samples times 2 bytes per mono 16-bit sample = 22050.
    EXPECT_EQ(u32(28), 22050u);
    EXPECT_EQ(u16(32), 2);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 10u);
    // Samples start at byte 44, two bytes each: 1 at 46, -1 at 48 as 0xFFFF, and -32768 at 52 as
    // 0x8000.
    EXPECT_EQ(u16(46), 1);
    EXPECT_EQ(u16(48), 0xFFFF);
    EXPECT_EQ(u16(52), 0x8000);
}

}  // namespace
}  // namespace tarnwick
