/*
 * Tests the alert-tone editors. The Commit functions turn typed text into the stored byte for one
 * tone's frequency, one tone's length or the shared interval, and the Step functions move that
 * byte by one arrow press. Each case starts from a fresh image with only the byte under test
 * preset, so the result comes from that byte alone.
 */
#include <gtest/gtest.h>

#include "core/features/AlertTone.h"

namespace tarnwick {
namespace {

constexpr int kTone = 3;
// Each field sits at its table base plus the tone index.
constexpr std::size_t kFrequency = off::AlertFrequencies + kTone;
constexpr std::size_t kLength = off::AlertLengths + kTone;

TEST(AlertTone, TypedValuesGoToTheNearestTen) {
    struct Case {
        std::size_t offset;
        std::uint8_t before;
        const char* text;
        std::uint8_t stored;
    };
    // Frequencies are stored as tenths, and a value exactly halfway rounds down: 405 stores 40,
    // 406 stores 41. Results are capped at 250, a small nonzero value is raised to 40, 0 stores 0,
    // and empty or non-numeric text keeps the old byte. Lengths never store 1 to 4: 25 stores 0,
    // 35 stores 5, and empty text stores 10. An empty interval stores 10, and 15 stores 1.
    const Case cases[] = {
        {kFrequency, 0, "405", 40},
        {kFrequency, 0, "406", 41},
        {kFrequency, 0, "3000", 250},
        {kFrequency, 0, "12", 40},
        {kFrequency, 0, "0", 0},
        {kFrequency, 0, "", 0},
        {kFrequency, 100, "", 100},
        {kFrequency, 100, "Off", 100},
        {kLength, 7, "25", 0},
        {kLength, 7, "35", 5},
        {kLength, 7, "0", 0},
        {kLength, 7, "", 10},
        {kLength, 7, "3000", 250},
        {kLength, 7, "54", 5},
        {kLength, 7, "56", 6},
        {off::AlertInterval, 0, "", 10},
        {off::AlertInterval, 0, "2555", 250},
        {off::AlertInterval, 9, "0", 0},
        {off::AlertInterval, 0, "15", 1},
    };
    for (const Case& c : cases) {
        ConfigImage image;
        image[c.offset] = c.before;
        if (c.offset == kFrequency) CommitAlertFrequency(image, kTone, c.text);
        if (c.offset == kLength) CommitAlertLength(image, kTone, c.text);
        if (c.offset == off::AlertInterval) CommitAlertInterval(image, c.text);
        EXPECT_EQ(image[c.offset], c.stored) << std::hex << c.offset << " '" << c.text << "'";
    }
}

TEST(AlertTone, ArrowsWrapAndSkipTheUnplayableLengths) {
    struct Case {
        std::size_t offset;
        std::uint8_t before;
        int direction;
        std::uint8_t after;
    };
    // Frequency arrows wrap between 0 and 250 and jump across the gap between 0 and 40. From 30,
    // which is inside that gap, an up press goes to 0. Length arrows jump straight between 0 and
    // 5. The interval wraps plainly.
    const Case cases[] = {
        {kFrequency, 250, 1, 0},
        {kFrequency, 0, 1, 40},
        {kFrequency, 40, -1, 0},
        {kFrequency, 0, -1, 250},
        {kFrequency, 30, 1, 0},
        {kFrequency, 41, 1, 42},
        {kLength, 5, -1, 0},
        {kLength, 0, 1, 5},
        {kLength, 0, -1, 250},
        {kLength, 250, 1, 0},
        {kLength, 6, -1, 5},
        {off::AlertInterval, 0, -1, 250},
        {off::AlertInterval, 250, 1, 0},
        {off::AlertInterval, 1, -1, 0},
    };
    for (const Case& c : cases) {
        ConfigImage image;
        image[c.offset] = c.before;
        if (c.offset == kFrequency) StepAlertFrequency(image, kTone, c.direction);
        if (c.offset == kLength) StepAlertLength(image, kTone, c.direction);
        if (c.offset == off::AlertInterval) StepAlertInterval(image, c.direction);
        EXPECT_EQ(image[c.offset], c.after)
            << std::hex << c.offset << " " << std::dec << int(c.before) << " " << c.direction;
    }
}

}  // namespace
}  // namespace tarnwick
