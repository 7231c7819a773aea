#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/model/ConfigImage.h"

namespace tarnwick {

// 0 to 9, A to D, * and #: what the radio dials and decodes.
bool IsDtmfCharacter(char c);
// What a DTMF edit lets a user leave behind: DTMF characters and a to d, which it shows in
// upper case.
bool IsDtmfTypable(std::string_view text);
std::string DtmfUpper(std::string_view text);

// Writes `text` into the `field` bytes from `offset`, unused bytes 0xFF. A text holding
// anything but DTMF characters (a to d taken as upper case) leaves the field all 0xFF.
// Returns the stored code, empty when nothing was stored.
std::string StoreDtmfCode(ConfigImage& image, std::size_t offset, std::size_t field,
                          std::string_view text);
// The characters from `offset` up to the first 0xFF, at most `field` of them.
std::string DtmfCodeAt(const ConfigImage& image, std::size_t offset, std::size_t field);

}  // namespace tarnwick
