#include <gtest/gtest.h>

#include "core/text/TerminalText.h"

namespace tarnwick {
namespace {

TEST(TerminalText, ControlCharactersBecomeVisibleEscapes) {
    struct Case {
        std::string in, out;
    };
    for (const auto& c : {
             Case{"DEPOT 7", "DEPOT 7"},
             Case{"\x1b]0;pwned\x07", "\\x1b]0;pwned\\x07"},  // sets the window title
             Case{"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},        // clears the screen
             Case{"a\rb\nc\td", "a\\x0db\\x0ac\\x09d"}, Case{std::string("x\0y", 3), "x\\x00y"},
             Case{"\x7f\x9b\x80\x9f", "\\x7f\\x9b\\x80\\x9f"},  // DEL and the C1 range
             Case{"caf\xe9 \xa0~\\x", "caf\xe9 \xa0~\\x"},      // Latin-1 letters stay
         })
        EXPECT_EQ(EscapeForTerminal(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tarnwick
