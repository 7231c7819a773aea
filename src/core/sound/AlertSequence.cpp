/*
 * Turns the image's alert tone settings into a playable sound: steps are read from the image,
 * rendered one after another into 16-bit samples by ToneGenerator, and wrapped in a WAVE file.
 */
#include "core/sound/AlertSequence.h"

#include "core/features/AlertTone.h"
#include "core/sound/ToneGenerator.h"

namespace tarnwick {

namespace {

void Append(std::string& out, std::uint32_t value, int bytes) {
    // Least significant byte first, as RIFF requires.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::array<ToneStep, 16> AlertSequenceSteps(const ConfigImage& image) {
    std::array<ToneStep, 16> steps;
    // Steps past kAlertTones keep ToneStep's defaults, 0 Hz for 0 ms.
    for (int k = 0; k < kAlertTones; ++k)
        steps[static_cast<std::size_t>(k)] = {AlertFrequency(image, k), AlertLength(image, k)};
    return steps;
}

std::size_t StepSamples(int durationMs) {
    // Adding 500 rounds to the nearest sample: 100 ms gives (1102500 + 500) / 1000 = 1103.
    return (static_cast<std::size_t>(durationMs) * kSampleRate + 500) / 1000;
}

std::vector<std::int16_t> RenderSequence(std::span<const ToneStep> steps) {
    std::vector<std::int16_t> samples;
    ToneGenerator generator;
    for (const ToneStep& step : steps) {
        const std::size_t from = samples.size();
        samples.resize(from + StepSamples(step.durationMs));
        generator.SetTone(step.frequencyHz, kSequenceAmplitude);
        // The new tail is zero-filled by resize and then overwritten; a 0 ms step adds nothing.
        generator.Fill(std::span(samples).subspan(from));
    }
    return samples;
}

std::string WaveFileBytes(std::span<const std::int16_t> samples) {
    constexpr std::uint32_t kHeader = 44, kFormatChunk = 16, kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::string out = "RIFF";
    // The RIFF size counts everything after its own field, 36 bytes plus data, so 1103 samples
    // give 2206 + 36 = 2242.
    Append(out, kHeader - 8 + dataBytes, 4);
    out += "WAVEfmt ";
    Append(out, kFormatChunk, 4);
    Append(out, 1, 2);  // PCM
    Append(out, 1, 2);  // mono
    Append(out, kSampleRate, 4);
    Append(out, kSampleRate * kBytesPerSample, 4);
    Append(out, kBytesPerSample, 2);
    Append(out, 16, 2);
    out += "data";
    Append(out, dataBytes, 4);
    for (std::int16_t s : samples) Append(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace tarnwick
