/*
 * The test_frequency area: a receive and a transmit frequency for each of sixteen test channels.
 * Each setting keeps only its offset; ChannelOf and HalfOf recover channel and half from it, so
 * one GetHalf and one SetHalf serve all thirty-two. Setting a half passes the text to
 * CommitTestFrequency and reports an out-of-band adjustment or any difference between typed and
 * shown text.
 */
#include <fmt/core.h>

#include "core/features/TestFrequency.h"
#include "core/model/Frequency.h"
#include "core/settings/SettingKinds.h"

namespace tarnwick {

namespace {

// The channel and half a setting stands for, from its place in the test area.
int ChannelOf(const Setting& s) {
    // For an offset of TestArea + 2 * kTestRecordSize plus anything below the record size, the
    // division gives 2 and the channel is 3.
    return static_cast<int>((s.offset - off::TestArea) / kTestRecordSize) + 1;
}
TestHalf HalfOf(const Setting& s) {
    // Only the record's first byte counts as receive, so TestHalfOffset must put the receive half
    // at the start of each record and the transmit half elsewhere in it.
    return (s.offset - off::TestArea) % kTestRecordSize == 0 ? TestHalf::Rx : TestHalf::Tx;
}

std::string GetHalf(const Setting& s, const ConfigImage& image) {
    return TestFrequencyText(image, ChannelOf(s), HalfOf(s));
}

// The edit takes nine characters; what it holds goes through the frequency rules.
SetResult SetHalf(const Setting& s, ConfigImage& image, std::string_view value) {
    // Text longer than the edit allows is refused before anything is written; shorter text, empty
    // included, goes to the frequency rules.
    if (value.size() > kFrequencyFieldLength) return Refuse(s);
    const TestFrequencyCommit commit = CommitTestFrequency(image, ChannelOf(s), HalfOf(s), value);
    const std::string shown = GetHalf(s, image);
    // An out-of-band commit gets its own note in place of StoredAs, even when typed and shown text
    // match.
    if (commit.outOfBand)
        return {SetResult::Status::Adjusted,
                fmt::format("{}: outside the band of this radio, stored as {}", s.name, shown)};
    return StoredAs(s, value, shown);
}

constexpr std::string_view kAllowed =
    "a frequency in MHz (band check and step rounding as typed); empty clears the test channel";

// available is left null, so every test half is offered on any image.
constexpr Setting Half(std::string_view name, int channel, TestHalf half) {
    return {name,
            TestHalfOffset(channel, half),
            4,
            Encoding::Frequency,
            half == TestHalf::Rx ? txt::RxHeading : txt::TxHeading,
            kAllowed,
            {},
            GetHalf,
            SetHalf};
}

// In the dialog's focus order: receive 1, transmit 1, receive 2, ...
// clang-format off
constexpr Setting kTestFrequency[] = {
    Half("test_frequency.rx1", 1, TestHalf::Rx), Half("test_frequency.tx1", 1, TestHalf::Tx),
    Half("test_frequency.rx2", 2, TestHalf::Rx), Half("test_frequency.tx2", 2, TestHalf::Tx),
    Half("test_frequency.rx3", 3, TestHalf::Rx), Half("test_frequency.tx3", 3, TestHalf::Tx),
    Half("test_frequency.rx4", 4, TestHalf::Rx), Half("test_frequency.tx4", 4, TestHalf::Tx),
    Half("test_frequency.rx5", 5, TestHalf::Rx), Half("test_frequency.tx5", 5, TestHalf::Tx),
    Half("test_frequency.rx6", 6, TestHalf::Rx), Half("test_frequency.tx6", 6, TestHalf::Tx),
    Half("test_frequency.rx7", 7, TestHalf::Rx), Half("test_frequency.tx7", 7, TestHalf::Tx),
    Half("test_frequency.rx8", 8, TestHalf::Rx), Half("test_frequency.tx8", 8, TestHalf::Tx),
    Half("test_frequency.rx9", 9, TestHalf::Rx), Half("test_frequency.tx9", 9, TestHalf::Tx),
    Half("test_frequency.rx10", 10, TestHalf::Rx), Half("test_frequency.tx10", 10, TestHalf::Tx),
    Half("test_frequency.rx11", 11, TestHalf::Rx), Half("test_frequency.tx11", 11, TestHalf::Tx),
    Half("test_frequency.rx12", 12, TestHalf::Rx), Half("test_frequency.tx12", 12, TestHalf::Tx),
    Half("test_frequency.rx13", 13, TestHalf::Rx), Half("test_frequency.tx13", 13, TestHalf::Tx),
    Half("test_frequency.rx14", 14, TestHalf::Rx), Half("test_frequency.tx14", 14, TestHalf::Tx),
    Half("test_frequency.rx15", 15, TestHalf::Rx), Half("test_frequency.tx15", 15, TestHalf::Tx),
    Half("test_frequency.rx16", 16, TestHalf::Rx), Half("test_frequency.tx16", 16, TestHalf::Tx),
};
// clang-format on

}  // namespace

std::span<const Setting> TestFrequencySettings() {
    return kTestFrequency;
}

}  // namespace tarnwick
