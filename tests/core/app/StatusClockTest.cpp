/*
 * Checks that TimePaneText gives six characters, with a colon at index 2, a non-blank character at
 * index 4 and a trailing blank, for the epoch, a fixed time and now. It also checks that
 * DatePaneText is not empty.
 */
#include <gtest/gtest.h>

#include "core/app/StatusClock.h"

namespace tarnwick {
namespace {

TEST(StatusClock, TimeEndsWithOneBlank) {
    for (std::time_t t : {std::time_t{0}, std::time_t{1700000000}, std::time(nullptr)}) {
        const std::string s = TimePaneText(t);
        ASSERT_EQ(s.size(), 6u) << s;
        EXPECT_EQ(s[2], ':');
        EXPECT_EQ(s.back(), ' ');
        EXPECT_NE(s[4], ' ');
    }
    EXPECT_FALSE(DatePaneText(0).empty());
}

}  // namespace
}  // namespace tarnwick
