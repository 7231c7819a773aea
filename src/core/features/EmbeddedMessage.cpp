/*
 * Reads and writes the two embedded message lines of the image, each a fixed block of bytes with
 * 0xFF after the text.
 */
#include "core/features/EmbeddedMessage.h"

#include <algorithm>

namespace tarnwick {

namespace {
std::size_t LineOffset(int line) {
    return line == 1 ? off::MessageLine1 : off::MessageLine2;
}

bool Printable(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code <= 0x7F;
}
}  // namespace

std::string MessageLineText(const ConfigImage& image, int line) {
    const auto first = image.Raw().begin() + static_cast<std::ptrdiff_t>(LineOffset(line));
    const auto last = std::find(first, first + off::MessageLineSize, std::uint8_t{0xFF});
    return std::string(first, last);
}

std::string StoreMessageLine(ConfigImage& image, int line, std::string_view text) {
    const std::size_t at = LineOffset(line);
    image.Fill(at, at + off::MessageLineSize, 0xFF);
    text = text.substr(0, off::MessageLineSize);
    // The line is already blanked here, so one unprintable character stores nothing and returns an
    // empty string.
    if (!std::all_of(text.begin(), text.end(), Printable)) return {};
    std::copy(text.begin(), text.end(), image.Raw().begin() + static_cast<std::ptrdiff_t>(at));
    return std::string(text);
}

}  // namespace tarnwick
