/*
 * Drives the trunking group tables: cell text, enabling, commits, and row and group commands on
 * the records image.TrunkEntry returns for a group and row. Power and bandwidth reuse the channel
 * form's choice columns through FormColumn, while beat shift has its own bit and texts. Row moves
 * copy whole records with memcpy. Emptying a row and copying one row onto another touch only the
 * bytes the table shows and leave the rest of each record in place.
 */
#include "core/trunking/TrunkTable.h"

#include <algorithm>
#include <cstring>

#include "core/features/ChannelDetails.h"
#include "core/model/Frequency.h"
#include "core/model/Tone.h"
#include "core/text/LanguageTable.h"
#include "core/trunking/BoardFields.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {

namespace {
// Indexed by TrunkColumn, so its order must match the enum.
constexpr int kHeaderIds[kTrunkColumns] = {
    txt::RxHeader,    txt::TxHeader,        txt::DecodeHeader,  txt::EncodeHeader,
    txt::PowerHeader, txt::BandwidthHeader, txt::BeatShiftLabel};
// Beat shift entry texts: entry 1 uses kShiftText and entry 0 kNoShiftText.
constexpr int kShiftText = 1001007, kNoShiftText = 1001009;

// Power and bandwidth are the form's own columns.
Column FormColumn(TrunkColumn column) {
    // Meaningful only for Power and Bandwidth; every other column maps to Bandwidth, so callers
    // handle BeatShift before calling it.
    return column == TrunkColumn::Power ? Column::Power : Column::Bandwidth;
}
// The raw group count byte, not clamped the way TrunkingRowCount clamps it.
int TrunkCount(const ConfigImage& image) {
    return image[off::TrunkGroupCount];
}
}  // namespace

// Uses TrunkingRowCount, so no group is in use without a fitted board and the capability bit, and
// groups above the clamped count are out of use too.
bool TrunkGroupInUse(const ConfigImage& image, int group) {
    return group >= 1 && group <= TrunkingRowCount(image);
}

std::string TrunkTableCaption(int group) {
    return Texts().Text(txt::SmarTrunkCaption) + " - " + Texts().Text(txt::TrunkGroupLabel) + " " +
           std::to_string(group);
}

int TrunkHeaderTextId(TrunkColumn column) {
    return kHeaderIds[static_cast<int>(column)];
}

// Relies on enum order: Power, Bandwidth and BeatShift are the columns after Encode.
bool IsTrunkChoice(TrunkColumn column) {
    return column >= TrunkColumn::Power;
}

int TrunkChoiceEntry(const ChannelRecord& rec, TrunkColumn column) {
    if (column == TrunkColumn::BeatShift) return BeatShift(rec) ? 1 : 0;
    return ChoiceEntry(rec, FormColumn(column));
}

// Entry 1 sets the bit; any other entry clears it.
void SetTrunkChoice(ChannelRecord rec, TrunkColumn column, int entry) {
    if (column == TrunkColumn::BeatShift)
        SetBeatShift(rec, entry == 1);
    else
        SetChoice(rec, FormColumn(column), entry);
}

int TrunkChoiceTextId(TrunkColumn column, int entry) {
    if (column == TrunkColumn::BeatShift) return entry ? kShiftText : kNoShiftText;
    return ChoiceTextId(FormColumn(column), entry);
}

// Only the bandwidth column is restricted; power and beat shift always offer both entries.
bool TrunkChoiceOffered(const ChannelRecord& rec, TrunkColumn column, int entry,
                        bool restrictedVariant) {
    return column != TrunkColumn::Bandwidth ||
           ChoiceOffered(rec, Column::Bandwidth, entry, restrictedVariant);
}

// An empty row shows nothing in any column; the encode tone shows only when a transmit frequency
// exists.
std::string TrunkCellText(const ConfigImage& image, int group, TrunkCell cell) {
    const ChannelRecord rec = image.TrunkEntry(group, cell.row);
    if (!rec.RxSet()) return {};
    switch (cell.column) {
        case TrunkColumn::Rx:
            return FormatRxFrequency(rec);
        case TrunkColumn::Tx:
            return FormatTxFrequency(rec);
        case TrunkColumn::Decode:
            return FormatTone(rec, ToneSlot::Decode);
        case TrunkColumn::Encode:
            return rec.TxSet() ? FormatTone(rec, ToneSlot::Encode) : "";
        default:
            return Texts().Text(TrunkChoiceTextId(cell.column, TrunkChoiceEntry(rec, cell.column)));
    }
}

// Rx is always enabled so an empty row can be filled. The other columns need a receive frequency,
// and Encode needs a transmit frequency as well.
bool TrunkCellEnabled(const ConfigImage& image, int group, TrunkCell cell) {
    const ChannelRecord rec = image.TrunkEntry(group, cell.row);
    if (cell.column == TrunkColumn::Rx) return true;
    if (cell.column == TrunkColumn::Encode) return rec.RxSet() && rec.TxSet();
    return rec.RxSet();
}

// The text is stored whatever the band check says. Wide bandwidth is then dropped if the new pair
// forbids it. Out-of-band is reported only for typed text.
bool CommitTrunkFrequency(ConfigImage& image, int group, TrunkCell cell, std::string_view text,
                          bool restrictedVariant, bool typed) {
    ChannelRecord rec = image.TrunkEntry(group, cell.row);
    const FrequencyEdit edit =
        cell.column == TrunkColumn::Rx
            ? StoreRxFrequency(rec, text, image.BandCode(), image.VariantCode())
            : StoreTxFrequency(rec, text, image.BandCode(), image.VariantCode());
    EnforceBandwidthRule(rec, restrictedVariant);
    return edit.outOfBand && typed;
}

// A chosen list entry is stored as given; typed text goes through StoreTypedTone.
void CommitTrunkTone(ConfigImage& image, int group, TrunkCell cell, std::string_view text,
                     bool chosen) {
    const ChannelRecord rec = image.TrunkEntry(group, cell.row);
    const ToneSlot slot = cell.column == TrunkColumn::Decode ? ToneSlot::Decode : ToneSlot::Encode;
    if (chosen)
        StoreTone(rec, slot, text);
    else
        StoreTypedTone(rec, slot, text);
}

// Bytes 0..11 become 0xFF, the low two bits of byte 12 are cleared, bit 5 of byte 13 is set and
// byte 15 becomes 0xFF. Byte 14 and the other bits stay.
void EmptyTrunkRow(ChannelRecord rec) {
    std::memset(rec.Data(), 0xFF, 12);
    rec[12] &= ~0x03;
    rec[13] |= 0x20;
    rec[15] = 0xFF;
}

// Moves rows row+1..kTrunkEntries up by one whole record each, top first, then empties the last
// row. Deleting row 3 moves row 4 into row 3 and so on down to the end.
bool DeleteTrunkRow(ConfigImage& image, int group, int row) {
    if (row < 1 || row > kTrunkEntries) return false;
    for (int r = row; r < kTrunkEntries; ++r)
        std::memcpy(image.TrunkEntry(group, r).Data(), image.TrunkEntry(group, r + 1).Data(),
                    kRecordSize);
    EmptyTrunkRow(image.TrunkEntry(group, kTrunkEntries));
    return true;
}

// Refused when the last row has a receive frequency, since shifting down would lose it. The copy
// runs from the bottom up so each record is moved before it is overwritten; the freed row is then
// emptied.
bool InsertTrunkRow(ConfigImage& image, int group, int row) {
    if (row < 1 || row > kTrunkEntries || image.TrunkEntry(group, kTrunkEntries).RxSet())
        return false;
    for (int r = kTrunkEntries; r > row; --r)
        std::memcpy(image.TrunkEntry(group, r).Data(), image.TrunkEntry(group, r - 1).Data(),
                    kRecordSize);
    EmptyTrunkRow(image.TrunkEntry(group, row));
    return true;
}

// Copies only the shown fields: bytes 0..11, the low two bits of 12, bit 5 of 13 and byte 15.
// These are the same bits EmptyTrunkRow resets; everything else in the target is kept.
void CopyTrunkRow(ConfigImage& image, int group, int from, int to) {
    const ChannelRecord src = image.TrunkEntry(group, from);
    ChannelRecord dst = image.TrunkEntry(group, to);
    std::memcpy(dst.Data(), src.Data(), 12);
    dst[12] = (dst[12] & ~0x03) | (src[12] & 0x03);
    dst[13] = (dst[13] & ~0x20) | (src[13] & 0x20);
    dst[15] = src[15];
}

// 0 gives row 1, and anything above kTrunkEntries gives the last row.
int TrunkCopyTarget(int typed) {
    return std::clamp(typed, 1, kTrunkEntries);
}

// With a single group, group 1 has no other group to copy onto.
bool TrunkGroupCopyOffered(const ConfigImage& image, int group) {
    return !(group == 1 && TrunkCount(image) == 1);
}

// Clamps to 1..min(kTrunkGroups, stored count).
int TrunkGroupCopyTarget(const ConfigImage& image, int typed) {
    return std::clamp(typed, 1, std::min<int>(kTrunkGroups, TrunkCount(image)));
}

// One block copy; it relies on a group's kTrunkEntries records lying contiguous from
// TrunkEntry(group, 1). Copying a group onto itself does nothing.
void CopyTrunkGroup(ConfigImage& image, int from, int to) {
    if (from == to) return;
    std::memcpy(image.TrunkEntry(to, 1).Data(), image.TrunkEntry(from, 1).Data(),
                kRecordSize * kTrunkEntries);
}

}  // namespace tarnwick
