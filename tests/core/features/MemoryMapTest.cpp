/*
 * Tests the memory map grid over addresses 0x000 to 0x7FF: 128 rows of 16 cells, row 128 holding
 * 0x000 to 0x00F and row 1 the last 16. It covers the headers and address text, normalising typed
 * cells, moving between cells, and finding the setting that owns a byte.
 */
#include <gtest/gtest.h>

#include "core/features/MemoryMap.h"
#include "core/settings/Setting.h"

namespace tarnwick {
namespace {

TEST(MemoryMap, GridRunsBottomUp) {
    // A cell's address is (128 - row) * 16 + column - 1, so row 65 starts at 63 * 16 = 0x3F0.
    EXPECT_EQ(MapOffset({128, 1}), 0x000u);
    EXPECT_EQ(MapOffset({1, 16}), 0x7FFu);
    EXPECT_EQ(MapOffset({65, 1}), 0x3F0u);
    for (std::size_t o : {0x000u, 0x00Fu, 0x010u, 0x3C5u, 0x7FFu}) EXPECT_EQ(MapOffset(MapCellOf(o)), o);
    EXPECT_EQ(MapRowHeader(1), "07F-");
    EXPECT_EQ(MapRowHeader(128), "000-");
    EXPECT_EQ(MapColumnHeader(16), "---F");
    EXPECT_EQ(MapAddressText(0x263), "0263");
}

TEST(MemoryMap, EntriesAreNormalisedWhenLeft) {
    // Empty becomes FF and a single digit gains a leading zero; more than two characters, a space
    // or a non-hex digit is refused.
    const struct {
        const char* typed;
        const char* shown;  // "" when refused
    } cases[] = {{"", "FF"}, {"5", "05"}, {"a", "0A"}, {"3c", "3C"}, {"FF", "FF"},
                 {"G1", ""}, {"123", ""}, {" 1", ""}};
    for (const auto& c : cases) {
        const auto n = NormaliseMapEntry(c.typed);
        EXPECT_EQ(n.value_or(""), c.shown) << c.typed;
    }
    EXPECT_EQ(ParseMapByte("05"), 0x05);
    EXPECT_EQ(ParseMapByte(""), 0xFF);
    EXPECT_EQ(ParseMapByte("x"), std::nullopt);
}

TEST(MemoryMap, StepsWrapBetweenRowsAndStopAtTheEnds) {
    EXPECT_EQ(MapStepForward({5, 3}), (MapCell{5, 4}));
    EXPECT_EQ(MapStepForward({128, 16}), (MapCell{127, 1}));  // 0x00F -> 0x010
    // The last cell, 0x7FF, stays put going forward, as 0x000 does going back.
    EXPECT_EQ(MapStepForward({1, 16}), (MapCell{1, 16}));
    EXPECT_EQ(MapStepBack({127, 1}), (MapCell{128, 16}));
    EXPECT_EQ(MapStepBack({128, 1}), (MapCell{128, 1}));  // address 0x000 stays
}

TEST(MemoryMap, NamesTheSettingThatKeepsAByte) {
    ASSERT_NE(SettingAt(0x262), nullptr);
    EXPECT_EQ(SettingAt(0x262)->name, "scan.dwell_time");
    EXPECT_EQ(SettingAt(0x7FF), nullptr);
}

}  // namespace
}  // namespace tarnwick
