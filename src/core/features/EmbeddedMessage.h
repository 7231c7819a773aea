#pragma once

#include <string>
#include <string_view>

#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace txt {
constexpr int EmbeddedMessageCaption = 3002109;
}  // namespace txt

constexpr int kMessageLines = 2;

// Line 1 or 2 as the dialog shows it: the characters up to the first 0xFF.
std::string MessageLineText(const ConfigImage& image, int line);
// Writes a line as OK does: left-aligned, the rest 0xFF; a character outside 0x20..0x7F
// empties the whole line, so the radio never shows half a text. Returns what was stored.
// `text` holds at most kMessageLineSize characters, as the edit does.
std::string StoreMessageLine(ConfigImage& image, int line, std::string_view text);

}  // namespace tarnwick
