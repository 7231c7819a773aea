/*
 * Reads and writes DTMF codes in fixed-size fields of the configuration image. In these fields
 * 0xFF marks unused bytes and ends the code. Lower-case a to d are accepted on entry and stored as
 * upper case. StoreDtmfCode blanks, checks and writes a field, and DtmfCodeAt reads it back.
 */
#include "core/features/DtmfCode.h"

#include <algorithm>

namespace tarnwick {

bool IsDtmfCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'D') || c == '*' || c == '#';
}

bool IsDtmfTypable(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsDtmfCharacter(c) || (c >= 'a' && c <= 'd'); });
}

std::string DtmfUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'd') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string StoreDtmfCode(ConfigImage& image, std::size_t offset, std::size_t field,
                          std::string_view text) {
    // The field is blanked before the check, so a rejected text leaves it all 0xFF instead of
    // keeping the old code.
    image.Fill(offset, offset + field, 0xFF);
    const std::string code = DtmfUpper(text.substr(0, field));
    if (!std::all_of(code.begin(), code.end(), IsDtmfCharacter)) return {};
    std::copy(code.begin(), code.end(), image.Raw().begin() + static_cast<std::ptrdiff_t>(offset));
    return code;
}

std::string DtmfCodeAt(const ConfigImage& image, std::size_t offset, std::size_t field) {
    const auto first = image.Raw().begin() + static_cast<std::ptrdiff_t>(offset);
    return std::string(
        first, std::find(first, first + static_cast<std::ptrdiff_t>(field), std::uint8_t{0xFF}));
}

}  // namespace tarnwick
