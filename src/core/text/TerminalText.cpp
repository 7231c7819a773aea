/*
 * Copies the text byte by byte, passing printable bytes through and writing each C0, DEL or C1
 * byte as a backslash-x escape with two lower-case hex digits.
 */
#include "core/text/TerminalText.h"

namespace tarnwick {

std::string EscapeForTerminal(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F && (byte < 0x80 || byte > 0x9F)) {
            out += c;
            continue;
        }
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    return out;
}

}  // namespace tarnwick
