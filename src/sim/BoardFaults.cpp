/*
 * Parses one --fault option into the BoardFaults flags; a repeated kind overwrites the earlier
 * setting. missing-frame and silent must carry a positive @N, and the other kinds must not carry
 * one.
 */
#include <charconv>

#include "BoardSetup.h"

namespace sim {

std::string BoardFaults::Add(const std::string& text) {
    const auto at = text.find('@');
    const std::string name = text.substr(0, at);
    std::uint64_t n = 0;
    if (at != std::string::npos) {
        const char* first = text.data() + at + 1;
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(first, last, n);
        // "silent@", "silent@0" and "silent@3x" are all refused: there must be digits, they must
        // fill the rest of the text, and they must not give zero.
        if (error != std::errc{} || end != last || n == 0) return "bad number in '" + text + "'";
    }
    const bool numbered = name == "missing-frame" || name == "silent";
    // "wrong-code@3" parses its number first and is then refused here.
    if (numbered != (at != std::string::npos))
        return numbered ? "'" + name + "' needs @N" : "'" + name + "' takes no @N";
    if (name == "wrong-code") {
        wrongCode = true;
    } else if (name == "broken-end") {
        brokenEnd = true;
    } else if (name == "missing-frame") {
        // Frame 50 is refused; frames 1 to 49 are accepted.
        if (n > 49) return "a read has data frames 1 to 49";
        missingFrame = static_cast<int>(n);
    } else if (name == "silent") {
        silentFrom = n;
    } else {
        return "unknown board fault kind '" + name + "'";
    }
    return {};
}

const char* BoardFaults::Help() {
    return "Board faults (with --board; --fault KIND[@N], repeatable):\n"
           "  wrong-code         every access code is refused\n"
           "  missing-frame@N    data frame N (1..49) of every read is left out\n"
           "  broken-end         the read's end frame lacks its LF CR\n"
           "  silent@N           the board sends nothing from its N-th answer on (counted from 1\n"
           "                     over the whole run; a read's data frames count one each)\n";
}

}  // namespace sim
