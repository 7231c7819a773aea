/*
 * Tests ParseFileFilter, which splits a bar-separated filter string into description and pattern
 * pairs, ending at a double bar.
 */
#include <gtest/gtest.h>

#include "core/app/FileFilter.h"

namespace tarnwick {
namespace {

TEST(FileFilter, ReadsPairsUpToTheEndMark) {
    const auto e = ParseFileFilter("Data files (*.dat)|*.dat|All files (*.*)|*.*;*||");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].description, "Data files (*.dat)");
    EXPECT_EQ(e[0].patterns, "*.dat");
    // Semicolons between patterns come out as single spaces.
    EXPECT_EQ(e[1].patterns, "*.* *");
}

TEST(FileFilter, ToleratesMissingEndMarkAndOddTail) {
    // A missing final bar still yields the last complete pair, a description left without patterns
    // is dropped, and empty input gives no entries.
    EXPECT_EQ(ParseFileFilter("A|*.a").size(), 1u);
    EXPECT_EQ(ParseFileFilter("A|*.a|B").size(), 1u);
    EXPECT_TRUE(ParseFileFilter("").empty());
}

}  // namespace
}  // namespace tarnwick
