#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace txt {
constexpr int CopyChannelCaption = 3002123, CopyChannelLabel = 3018013, CopyFromLabel = 3003053,
              CopyGroupLabel = 1001073, CopyToLabel = 3003063;
constexpr int TxFrequencyCaption = 3002127, TxFrequencyRxLabel = 1001027,
              TxFrequencyLabel = 3003057;
constexpr int EncodeToneCaption = 3002125, EncodeToneDecodeLabel = 3010049,
              EncodeToneLabel = 3003055;
}  // namespace txt

// The three dialogs the channel form opens by key for the row with the focus.
enum class QuickEntry { CopyChannel, TxFrequency, EncodeTone };

// Whether the key opens its dialog on `row` (0 when no row has the focus): a channel in
// use, with a transmit frequency for the encode tone; never on a trunking row or a greyed one.
bool QuickEntryAvailable(const ConfigImage& image, int row, QuickEntry dialog);

// Where a channel sits as the copy dialog shows it: group "1" or "2", channel "1" to "4".
struct ChannelPlace {
    std::string group;
    std::string channel;
    bool operator==(const ChannelPlace&) const = default;
};
ChannelPlace PlaceOf(int channel);

// The group of the copy destination can be chosen only while channels 5 to 8 are in use.
bool CopyGroupChoosable(const ConfigImage& image);
// The channel 1..8 the typed destination names: a channel above 4 is 4, one of 0 or less
// is 1; with the group choosable "1" is group 1 and anything else group 2, else group 1.
int CopyTarget(const ChannelPlace& typed, bool groupChoosable);

// Typing `c` over the selection [from, from + length) of the transmit frequency field:
// the text the field then holds, or nothing when the key is refused. Digits and one point
// are taken, the point only as the fourth character, nine characters at most.
std::optional<std::string> TypeTxFrequencyKey(std::string_view text, std::size_t from,
                                              std::size_t length, char c);

// The character a key puts into the encode tone field, '\0' when refused: what a tone
// cell takes, and '&' and '\'' besides (stored, they mean no tone).
char EncodeToneInputCharacter(char c, std::string_view textSoFar);

}  // namespace tarnwick
