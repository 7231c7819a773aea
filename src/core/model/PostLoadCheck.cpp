/*
 * Clears the wide bits that the restricted variant forbids, over every channel and every entry of
 * every trunk group. It reports whether a record with a frequency was affected.
 */
#include "core/model/PostLoadCheck.h"

#include "core/model/Frequency.h"

namespace tarnwick {

namespace {
bool InForbiddenRange(std::uint32_t units) {
    // The bounds are exclusive, in 10 Hz units: 149.98750-174.01250 and 420.98750-470.01250 MHz,
    // so 150.00000 itself is inside.
    return (units > 14998750 && units < 17401250) || (units > 42098750 && units < 47001250);
}

void CheckRecord(ChannelRecord rec, bool& changed) {
    // An unset receive frequency decodes as 0, which lies in neither range. A record with no
    // frequency at all loses its wide bit without counting as changed, and one with only a receive
    // frequency keeps it.
    if (!rec.Wide()) return;
    if (rec.TxSet()) {
        const std::uint32_t rx = DecodeFrequency(rec.Data()).value_or(0);
        const std::uint32_t tx = DecodeFrequency(rec.Data() + 4).value_or(0);
        if (WideForbidden(rx, tx)) {
            rec.SetWide(false);
            changed = true;
        }
    } else if (!rec.RxSet()) {
        rec.SetWide(false);
    }
}
}  // namespace

bool WideForbidden(std::uint32_t rx, std::uint32_t tx) {
    return InForbiddenRange(rx) || InForbiddenRange(tx);
}

bool PostLoadCheck(ConfigImage& image, bool restrictedVariant) {
    if (!restrictedVariant) return false;
    bool changed = false;
    for (int n = 1; n <= static_cast<int>(kChannelCount); ++n)
        CheckRecord(image.Channel(n), changed);
    for (int g = 1; g <= kTrunkGroups; ++g)
        for (int e = 1; e <= kTrunkEntries; ++e) CheckRecord(image.TrunkEntry(g, e), changed);
    return changed;
}

}  // namespace tarnwick
