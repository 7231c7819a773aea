#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Text from a file or the cable, made safe to print on a terminal: every control byte (C0,
// DEL and the C1 range 0x80-0x9F, which an 8-bit terminal takes as controls) becomes a
// visible escape such as \x1b, so the text cannot set the title, clear the screen or hide
// itself. Everything else, a backslash included, stays as it is.
std::string EscapeForTerminal(std::string_view text);

}  // namespace tarnwick
