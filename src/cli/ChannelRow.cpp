/*
 * Turns one channel record into display strings: a channel without a receive frequency stays
 * empty, and the encode tone is filled only when a transmit frequency is set.
 */
#include "cli/ChannelRow.h"

#include "core/model/Frequency.h"
#include "core/model/Tone.h"

namespace tarnwick::cli {

ChannelRow ReadChannelRow(const ConfigImage& image, int channel) {
    ChannelRow row;
    row.channel = channel;
    const ChannelRecord rec = image.Channel(channel);
    if (!rec.RxSet()) return row;
    row.empty = false;
    row.rx = FormatRxFrequency(rec);
    row.tx = FormatTxFrequency(rec);
    row.decode = FormatTone(rec, ToneSlot::Decode);
    // Without a transmit frequency `encode` stays the empty string.
    if (rec.TxSet()) row.encode = FormatTone(rec, ToneSlot::Encode);
    row.highPower = rec.HighPower();
    row.wide = rec.Wide();
    row.scan = rec.ScanAdd();
    row.signalling = rec.Signalling();
    return row;
}

}  // namespace tarnwick::cli
