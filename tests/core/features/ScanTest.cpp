/*
 * Tests how scan times become half-second steps: typed text is rounded, clamped and stored as a
 * count of steps, and stored bytes outside the range open as the default. The arrows move between
 * grid values, and named settings are checked for the status and byte each text leaves.
 */
#include <gtest/gtest.h>

#include "core/features/Scan.h"
#include "core/settings/Setting.h"

namespace tarnwick {
namespace {

TEST(ScanTime, TypedTextBecomesTheNearestHalfSecond) {
    struct Case {
        const char* typed;
        int stored;
        const char* shown;
    };
    // The byte counts half seconds, so 1.3 is 2.6 steps and becomes 3, shown as 1.5, while 1.25 is
    // 2.5 steps and becomes 2, so a tie goes down. 7 is clamped to 10 and 0.1 rises to 1, while 0
    // and empty text both give the default 6.
    for (const Case c : {Case{"1.2", 2, "1.0"}, Case{"1.25", 2, "1.0"}, Case{"1.3", 3, "1.5"},
                         Case{"7", 10, "5.0"}, Case{"0", 6, "3.0"}, Case{"", 6, "3.0"},
                         Case{"0.1", 1, "0.5"}, Case{"4.8", 10, "5.0"}}) {
        ConfigImage image;
        const int steps = CommitScanTime(image, off::ScanDwellTime, c.typed);
        EXPECT_EQ(image[off::ScanDwellTime], c.stored) << c.typed;
        EXPECT_EQ(FormatScanTime(steps), c.shown) << c.typed;
    }
}

TEST(ScanTime, StoredValuesOutsideTheRangeOpenAsTheDefault) {
    // Only 1 to 10 are kept; 0, 11 and 0xFF all open as 6, that is 3.0 seconds.
    for (std::uint8_t stored : {0x00, 0x0B, 0xFF}) EXPECT_EQ(ScanTimeSteps(stored), 6) << stored;
    EXPECT_EQ(ScanTimeSteps(1), 1);
    EXPECT_EQ(ScanTimeSteps(10), 10);
}

TEST(ScanTime, ArrowsStepFromTheTypedTextAndWrap) {
    struct Case {
        const char* typed;
        int position, step, result;
    };
    // Text off the half-second grid moves to its neighbour in the arrow's direction whatever the
    // position, so 1.2 gives 2 going down or 3 going up. Text on the grid moves one step and
    // wraps, so 5.0 up gives 1 and 0.5 down gives 10. Empty text steps from the position.
    for (const Case c : {Case{"4.8", 3, +1, 10}, Case{"5.0", 10, +1, 1}, Case{"0.5", 1, -1, 10},
                         Case{"1.2", 9, -1, 2}, Case{"1.2", 9, +1, 3}, Case{"", 4, +1, 5},
                         Case{"0", 10, +1, 1}, Case{"0", 1, -1, 10}}) {
        EXPECT_EQ(StepScanTime(c.typed, c.position, c.step), c.result) << c.typed << " " << c.step;
    }
}

TEST(ScanSettings, ValuesLandInTheImageAsTheDialogStoresThem) {
    struct Case {
        const char* name;
        const char* value;
        std::size_t offset;
        std::uint8_t stored;
        SetResult::Status status;
    };
    using S = SetResult::Status;
    // A fresh image holds 0xFF at these offsets, which is what a refused text leaves. Adjusted
    // marks text that reads back differently, as 1.2 becomes 1.0. Unlike CommitScanTime, the
    // setting refuses 1.25.
    for (const Case c : {Case{"scan.revert_channel", "last_busy", 0x260, 1, S::Stored},
                         Case{"scan.revert_channel", "selected", 0x260, 0, S::Stored},
                         Case{"scan.revert_channel", "2", 0x260, 0xFF, S::Refused},
                         Case{"scan.dropout_delay", "1.2", 0x261, 2, S::Adjusted},
                         Case{"scan.dropout_delay", "1.25", 0x261, 0xFF, S::Refused},
                         Case{"scan.dropout_delay", "2.5", 0x261, 5, S::Stored},
                         Case{"scan.dwell_time", "0", 0x262, 6, S::Adjusted},
                         Case{"scan.dwell_time", "7", 0x262, 10, S::Adjusted},
                         Case{"scan.dwell_time", ".5", 0x262, 0xFF, S::Refused},
                         Case{"scan.dwell_time", "1.2.", 0x262, 0xFF, S::Refused},
                         Case{"scan.off_hook_scan", "on", 0x263, 1, S::Stored}}) {
        ConfigImage image;
        const Setting* s = FindSetting(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->set(*s, image, c.value).status, c.status) << c.name << "=" << c.value;
        EXPECT_EQ(image[c.offset], c.stored) << c.name << "=" << c.value;
    }
}

TEST(ScanSettings, ReadsAsTheDialogShows) {
    ConfigImage image;
    // 7 reads as last_busy, 0x0B is out of range and reads as the 3.0 default, and 2 in the
    // off-hook byte reads as off.
    image[0x260] = 7;
    image[0x261] = 0x0B;
    image[0x262] = 3;
    image[0x263] = 2;
    const std::pair<const char*, const char*> shown[] = {{"scan.revert_channel", "last_busy"},
                                                         {"scan.dropout_delay", "3.0"},
                                                         {"scan.dwell_time", "1.5"},
                                                         {"scan.off_hook_scan", "off"}};
    for (const auto& [name, value] : shown) {
        const Setting* s = FindSetting(name);
        EXPECT_EQ(s->get(*s, image), value) << name;
    }
}

}  // namespace
}  // namespace tarnwick
