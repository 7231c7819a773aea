#pragma once

#include <string>
#include <string_view>

#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace txt {
constexpr int TestFrequencyCaption = 3002107;
constexpr int TestFrequencyOkWarning = 3003025;
constexpr int RxHeading = 1001027, TxHeading = 1001025, MhzUnit = 1001049;
}  // namespace txt

// Sixteen test channels of 8 bytes from 0x280: receive frequency, then transmit frequency.
constexpr int kTestChannels = 16;
constexpr std::size_t kTestRecordSize = 8;

enum class TestHalf { Rx, Tx };

constexpr std::size_t TestHalfOffset(int channel, TestHalf half) {  // channel 1..16
    return off::TestArea + kTestRecordSize * static_cast<std::size_t>(channel - 1) +
           (half == TestHalf::Tx ? 4 : 0);
}
// The half as its edit shows it; empty when its first byte is 0xFF.
std::string TestFrequencyText(const ConfigImage& image, int channel, TestHalf half);

struct TestFrequencyCommit {
    bool outOfBand = false;        // the typed value was outside the band (stored corrected)
    bool defaultsWritten = false;  // the area was empty and got the band's defaults back
};
// A test frequency edit left with `text`: empty clears the whole record; otherwise the
// value goes through the band check and step rounding and an empty other half gets the
// same value. An area left without any frequency gets the band's defaults.
TestFrequencyCommit CommitTestFrequency(ConfigImage& image, int channel, TestHalf half,
                                        std::string_view text);

}  // namespace tarnwick
