#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/model/ConfigImage.h"
#include "core/settings/Setting.h"

namespace tarnwick {

namespace txt {
constexpr int KeyNoFunction = 1001023;
}  // namespace txt

// The key function lists: short on variant 3, long with a device type 4 on the port.
enum class KeyListForm { Short, Normal, Long };
KeyListForm KeyListFormFor(const ConfigImage& image);

// The function codes the list shows, in list order; the last is no function.
std::vector<std::uint8_t> KeyListCodes(const ConfigImage& image);
// The entry the list opens on for a key holding `code`; -1 when that lies past the end.
int KeyListPosition(const ConfigImage& image, std::uint8_t code);
// The code a list position stores. The short list of a radio without channels 5 to 8
// stores 11 for its no-function entry, as the radio has always been programmed.
std::uint8_t KeyCodeAt(const ConfigImage& image, int position);

// Every function a key can be shown with, "none" last: tokens and name text ids.
std::span<const SettingChoice> KeyFunctionChoices();
// The text id a key holding `code` is shown with.
int KeyNameTextId(const ConfigImage& image, std::uint8_t code);
// The command-line name of a shown function ("monitor", "none").
std::string_view KeyToken(const ConfigImage& image, std::uint8_t code);

// After the key dialog, whichever way it closed: without function 11 on a key, the
// emergency and data channels may not point into channels 5 to 8 any more. True when
// channels 5 to 8 are usable; false too on radios without them.
bool ApplyChannelBankRule(ConfigImage& image);

}  // namespace tarnwick
