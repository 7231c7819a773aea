/*
 * Backs the three dialogs the channel form opens for a row: copy channel, transmit frequency and
 * encode tone. It decides whether a dialog may open, converts between channel numbers and the
 * group and channel pair the copy dialog shows, and filters the keys typed into the frequency and
 * tone fields.
 */
#include "core/features/QuickEntry.h"

#include <algorithm>
#include <charconv>

#include "core/model/Frequency.h"
#include "core/model/Tone.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {

namespace {
constexpr std::size_t kPointPosition = 3;  // "145.125": the point follows the MHz digits
}  // namespace

bool QuickEntryAvailable(const ConfigImage& image, int row, QuickEntry dialog) {
    if (!ChannelCommandAllowed(image, row) ||
        !CellEnabled(image, CurrentLayout(image), {row, Column::Rx}))
        return false;
    const ChannelRecord rec = image.Channel(row);
    // Every dialog needs a receive frequency, and the encode tone dialog also needs a transmit
    // frequency.
    return rec.RxSet() && (dialog != QuickEntry::EncodeTone || rec.TxSet());
}

ChannelPlace PlaceOf(int channel) {
    // The channel part counts 1 to kGroupRows within its group, so it restarts at 1 for each
    // group.
    return {std::to_string(GroupOf(channel)), std::to_string((channel - 1) % kGroupRows + 1)};
}

bool CopyGroupChoosable(const ConfigImage& image) {
    return Group2LayoutFor(image) == Group2Layout::Enabled;
}

int CopyTarget(const ChannelPlace& typed, bool groupChoosable) {
    int channel = 0;  // no number reads as 0
    // When no digits are found, from_chars leaves channel at 0, which the clamp turns into 1.
    // Characters after the digits are ignored.
    std::from_chars(typed.channel.data(), typed.channel.data() + typed.channel.size(), channel);
    channel = std::clamp(channel, 1, kGroupRows);
    // With the group not choosable, the typed group is ignored and group 1 is used.
    const bool second = groupChoosable && typed.group != "1";
    return second ? channel + kGroupRows : channel;
}

std::optional<std::string> TypeTxFrequencyKey(std::string_view text, std::size_t from,
                                              std::size_t length, char c) {
    if (!IsFrequencyCharacter(c)) return std::nullopt;
    std::string typed(text);
    // A selection start past the end is moved to the end, so the key appends.
    typed.replace(std::min(from, typed.size()), length, 1, c);
    if (typed.size() > kFrequencyFieldLength) return std::nullopt;
    // A point is accepted only at index 3 and only once, so typing '.' after "145" gives "145.".
    if (c == '.' && (from != kPointPosition || std::count(typed.begin(), typed.end(), '.') > 1))
        return std::nullopt;
    return typed;
}

char EncodeToneInputCharacter(char c, std::string_view textSoFar) {
    return c == '&' || c == '\'' ? c : ToneInputCharacter(c, textSoFar);
}

}  // namespace tarnwick
