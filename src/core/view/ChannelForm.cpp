/*
 * Models the channel form: which rows are visible and editable, the tab order between cells, the
 * text each cell shows, and the commands that edit channel records in the image. CurrentLayout
 * records whether group 2 is shown and how many leading rows trunking takes. CellEnabled,
 * CellEditable and NextCell take that layout together with the image. Choice columns are
 * table-driven through member function pointers. Frequency commits keep the bandwidth rule and
 * channel references in step, and row commands stay within one group of kGroupRows records.
 */
#include "core/view/ChannelForm.h"

#include <algorithm>
#include <cstring>

#include "core/model/Frequency.h"
#include "core/model/PostLoadCheck.h"
#include "core/model/Tone.h"
#include "core/text/LanguageTable.h"

namespace tarnwick {

// Hidden unless IsSecondGeneration holds; otherwise enabled or disabled by whether group 2 is in
// use.
Group2Layout Group2LayoutFor(const ConfigImage& image) {
    if (!IsSecondGeneration(image)) return Group2Layout::Hidden;
    return image.Group2InUse() ? Group2Layout::Enabled : Group2Layout::Disabled;
}

// 0 unless the capability bit is set and a board is fitted. Otherwise the count byte is clamped to
// 1..kGroupRows, so a stored 0 or 0xFF still reserves between one row and a whole group.
int TrunkingRowCount(const ConfigImage& image) {
    if (!image.CapabilityBit() || !image.TrunkingBoardFitted()) return 0;
    return std::clamp<int>(image[off::TrunkGroupCount], 1, kGroupRows);
}

// Acts only when a board is fitted but the capability bit is clear: it resets the device type and
// fills from off::FunctionCodes up to off::FunctionCodes + 3 with 0xFF.
void SettleTrunkingDevice(ConfigImage& image) {
    if (image.CapabilityBit() || !image.TrunkingBoardFitted()) return;
    image[off::DeviceType] = 0;
    image.Fill(off::FunctionCodes, off::FunctionCodes + 3, 0xFF);
}

FormLayout CurrentLayout(const ConfigImage& image) {
    return {Group2LayoutFor(image), TrunkingRowCount(image)};
}

// Rows beyond the first group are visible only while group 2 is not hidden.
bool CellVisible(const FormLayout& layout, int row) {
    return row <= kGroupRows || layout.group2 != Group2Layout::Hidden;
}

int VisibleRowCount(const FormLayout& layout) {
    return CellVisible(layout, kFormRows) ? kFormRows : kGroupRows;
}

// Group 2 rows are disabled unless group 2 is enabled, and trunking rows allow only Rx and Detail.
// Otherwise Rx is always enabled, Encode needs both frequencies and every other column needs Rx.
bool CellEnabled(const ConfigImage& image, const FormLayout& layout, Cell cell) {
    if (cell.row > kGroupRows && layout.group2 != Group2Layout::Enabled) return false;
    if (cell.row <= layout.trunkingRows)
        return cell.column == Column::Rx || cell.column == Column::Detail;
    const ChannelRecord rec = image.Channel(cell.row);
    switch (cell.column) {
        case Column::Rx:
            return true;
        case Column::Encode:
            return rec.RxSet() && rec.TxSet();
        default:
            return rec.RxSet();
    }
}

// Trunking rows keep focusable Rx and Detail cells but are never editable, and Detail is never
// editable on any row.
bool CellEditable(const ConfigImage& image, const FormLayout& layout, Cell cell) {
    return CellEnabled(image, layout, cell) && cell.column != Column::Detail &&
           cell.row > layout.trunkingRows;
}

namespace {

// Moves one column, wrapping to the next or previous row and around the form. Forward from the
// last column of row kFormRows goes to row 1, column 0; backward from column 0 of row 1 goes to
// the last column of kFormRows.
Cell TabOrderStep(Cell c, bool forward) {
    int col = static_cast<int>(c.column) + (forward ? 1 : -1);
    int row = c.row;
    if (col >= kColumnCount) {
        col = 0;
        row = row % kFormRows + 1;
    } else if (col < 0) {
        col = kColumnCount - 1;
        row = row == 1 ? kFormRows : row - 1;
    }
    return {row, static_cast<Column>(col)};
}

// Jumps over cells that are often disabled. Forward: Rx goes to Tx or straight to Detail, and
// Decode to Encode or Power. Backward: Power goes to Encode or Decode, and Rx to the previous
// row's Detail. Backward from row 1 goes to the last row's Detail if usable, else to row
// kGroupRows.
Cell PreferredCell(const ConfigImage& image, const FormLayout& layout, Cell from, bool forward) {
    auto enabled = [&](Column c) { return CellEnabled(image, layout, {from.row, c}); };
    const int r = from.row;
    if (forward) {
        switch (from.column) {
            case Column::Rx:
                return {r, enabled(Column::Tx) ? Column::Tx : Column::Detail};
            case Column::Decode:
                return {r, enabled(Column::Encode) ? Column::Encode : Column::Power};
            default:
                return TabOrderStep(from, true);
        }
    }
    switch (from.column) {
        case Column::Rx: {
            if (r > 1) return {r - 1, Column::Detail};
            const Cell last{kFormRows, Column::Detail};
            const bool lastUsable =
                CellVisible(layout, kFormRows) && CellEnabled(image, layout, last);
            return lastUsable ? last : Cell{kGroupRows, Column::Detail};
        }
        case Column::Power:
            return {r, enabled(Column::Encode) ? Column::Encode : Column::Decode};
        default:
            return TabOrderStep(from, false);
    }
}

}  // namespace

// Starts at the preferred cell and tabs on until a cell is visible and enabled. The loop is
// bounded by one pass over every cell; if none qualifies, focus stays at from.
Cell NextCell(const ConfigImage& image, const FormLayout& layout, Cell from, bool forward) {
    Cell c = PreferredCell(image, layout, from, forward);
    for (int i = 0; i < kFormRows * kColumnCount; ++i) {
        if (CellVisible(layout, c.row) && CellEnabled(image, layout, c)) return c;
        c = TabOrderStep(c, forward);
    }
    return from;
}

namespace {

// The on/off columns: entry 0 clears the bit(s), entry 1 sets them.
struct ChoiceColumn {
    Column column;
    bool (ChannelRecord::*get)() const;
    void (ChannelRecord::*set)(bool);
    int offText, onText;
};
// Each entry gives its off text id, then its on text id.
constexpr ChoiceColumn kChoiceColumns[] = {
    {Column::Power, &ChannelRecord::HighPower, &ChannelRecord::SetHighPower, 3013017, 3013015},
    {Column::Bandwidth, &ChannelRecord::Wide, &ChannelRecord::SetWide, 1001031, 1001029},
    {Column::Scan, &ChannelRecord::ScanAdd, &ChannelRecord::SetScanAdd, 3013019, 3013021},
    {Column::Signalling, &ChannelRecord::Signalling, &ChannelRecord::SetSignalling, 1001023,
     3013023},
};

const ChoiceColumn* FindChoice(Column column) {
    for (const auto& c : kChoiceColumns)
        if (c.column == column) return &c;
    return nullptr;
}

// Indexed by column; the ninth column has no header text (0).
const int kHeaderIds[kColumnCount] = {
    txt::RxHeader,     txt::TxHeader,         txt::DecodeHeader,
    txt::EncodeHeader, txt::PowerHeader,      txt::BandwidthHeader,
    txt::ScanHeader,   txt::SignallingHeader, 0};

// Every column other than Decode maps to Encode, so callers pass only tone columns.
ToneSlot SlotOf(Column c) {
    return c == Column::Decode ? ToneSlot::Decode : ToneSlot::Encode;
}

}  // namespace

bool IsChoiceColumn(Column column) {
    return FindChoice(column) != nullptr;
}

int ChoiceEntry(const ChannelRecord& rec, Column column) {
    const ChoiceColumn* c = FindChoice(column);
    // Columns without a table entry always read as 0.
    return c && (rec.*c->get)() ? 1 : 0;
}

void SetChoice(ChannelRecord rec, Column column, int entry) {
    if (const ChoiceColumn* c = FindChoice(column)) (rec.*c->set)(entry == 1);
}

int ChoiceTextId(Column column, int entry) {
    const ChoiceColumn* c = FindChoice(column);
    // 0 for columns that are not choice columns.
    return !c ? 0 : entry ? c->onText : c->offText;
}

// Entry 0 is always offered; another entry is withheld only for bandwidth when WideAllowed
// refuses.
bool ChoiceOffered(const ChannelRecord& rec, Column column, int entry, bool restrictedVariant) {
    if (entry == 0) return true;
    return column != Column::Bandwidth || WideAllowed(rec, restrictedVariant);
}

int HeaderTextId(Column column) {
    return kHeaderIds[static_cast<int>(column)];
}

// Trunking rows are checked before the empty-row test: they show only the trunking text in Rx and
// blanks elsewhere. Detail shows >> on any used row.
std::string CellText(const ConfigImage& image, Cell cell) {
    const ChannelRecord rec = image.Channel(cell.row);
    if (cell.row <= TrunkingRowCount(image))
        return cell.column == Column::Rx ? Texts().Lookup(txt::TrunkingRowText) : "";
    if (!rec.RxSet()) return {};
    switch (cell.column) {
        case Column::Rx:
            return FormatRxFrequency(rec);
        case Column::Tx:
            return FormatTxFrequency(rec);
        case Column::Decode:
            return FormatTone(rec, ToneSlot::Decode);
        case Column::Encode:
            return rec.TxSet() ? FormatTone(rec, ToneSlot::Encode) : "";
        case Column::Detail:
            return ">>";
        default:
            return Texts().Lookup(ChoiceTextId(cell.column, ChoiceEntry(rec, cell.column)));
    }
}

// On Rx, CheckChannelReferences runs after the store, and its result is reported as dropped.
FormWarnings CommitFrequency(ConfigImage& image, Cell cell, std::string_view text,
                             bool restrictedVariant, bool typed) {
    ChannelRecord rec = image.Channel(cell.row);
    const int band = image.BandCode();
    const int variant = image.VariantCode();
    FormWarnings w;
    if (cell.column == Column::Rx) {
        w.outOfBand = StoreRxFrequency(rec, text, band, variant).outOfBand;
        w.dropped = CheckChannelReferences(image, cell.row);
    } else {
        // Only a transmit frequency that was there and is now gone drops the reference;
        // passing through an empty field changes nothing.
        const bool hadTx = rec.TxSet();
        w.outOfBand = StoreTxFrequency(rec, text, band, variant).outOfBand;
        if (hadTx && !rec.TxSet()) DropEmergencyReferenceOnTxClear(image, cell.row);
    }
    // Applied after either store, because a new frequency pair can forbid wide bandwidth.
    EnforceBandwidthRule(rec, restrictedVariant);
    w.outOfBand = w.outOfBand && typed;
    return w;
}

void CommitTone(ConfigImage& image, Cell cell, std::string_view text, bool chosen) {
    const ChannelRecord rec = image.Channel(cell.row);
    if (chosen)
        StoreTone(rec, SlotOf(cell.column), text);
    else
        StoreTypedTone(rec, SlotOf(cell.column), text);
}

// Unrestricted variants and receive-only channels may always be wide. Otherwise the frequencies
// decoded from bytes 0..3 and 4..7 are checked, and an undecodable one counts as 0.
bool WideAllowed(const ChannelRecord& rec, bool restrictedVariant) {
    if (!restrictedVariant || !rec.TxSet()) return true;
    return !WideForbidden(DecodeFrequency(rec.Data()).value_or(0),
                          DecodeFrequency(rec.Data() + 4).value_or(0));
}

// Returns true only when it actually switched a wide channel to narrow.
bool EnforceBandwidthRule(ChannelRecord rec, bool restrictedVariant) {
    if (!rec.Wide() || WideAllowed(rec, restrictedVariant)) return false;
    rec.SetWide(false);
    return true;
}

bool IsFrequencyCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// Needs at least one digit, only digits and dots, and at most one dot: 145.5 and .5 pass, while .,
// 1.2.3 and an empty text fail.
bool IsPlainNumber(std::string_view text) {
    const bool digit = std::any_of(text.begin(), text.end(), [](char c) { return c != '.'; });
    return digit && std::all_of(text.begin(), text.end(), IsFrequencyCharacter) &&
           std::count(text.begin(), text.end(), '.') <= 1;
}

// Allowed only when the selection starts at offset 3, the text has at most one dot and is no
// longer than kFrequencyFieldLength.
bool DeleteKeyAllowed(const std::string& text, int selectionStart) {
    return selectionStart == 3 && std::count(text.begin(), text.end(), '.') <= 1 &&
           text.size() <= kFrequencyFieldLength;
}

// Unlike EmptyTrunkRow, resets bytes 12 and 14 fully and keeps only the low nibble of 13, setting
// bits 4 and 5.
void EmptyChannel(ChannelRecord rec) {
    std::memset(rec.Data(), 0xFF, 12);
    rec[12] = 0;
    rec[13] = (rec[13] & 0x0F) | 0x30;
    rec[14] = 0;
    rec[15] = 0xFF;
}

namespace {

// Group 1 starts at row 1, and group 2 right after group 1's kGroupRows rows.
int FirstRowOf(int group) {
    return group == 1 ? 1 : kGroupRows + 1;
}

}  // namespace

void CopyRecord(ConfigImage& image, int from, int to) {
    std::memcpy(image.Channel(to).Data(), image.Channel(from).Data(), kRecordSize);
}

// Rows outside 1..kFormRows and rows taken by trunking refuse channel commands.
bool ChannelCommandAllowed(const ConfigImage& image, int row) {
    return row >= 1 && row <= kFormRows && row > TrunkingRowCount(image);
}

// Shifts only within the row's own group and empties that group's last row, so deleting in group 1
// never pulls a group 2 record up.
bool DeleteChannel(ConfigImage& image, int row) {
    if (!ChannelCommandAllowed(image, row)) return false;
    const int last = FirstRowOf(GroupOf(row)) + kGroupRows - 1;
    for (int r = row; r < last; ++r) CopyRecord(image, r + 1, r);
    EmptyChannel(image.Channel(last));
    return true;
}

// Refused at the group's last row or when that row is in use, so no record is pushed out of its
// group.
bool InsertChannel(ConfigImage& image, int row) {
    if (!ChannelCommandAllowed(image, row)) return false;
    const int last = FirstRowOf(GroupOf(row)) + kGroupRows - 1;
    if (row == last || image.Channel(last).RxSet()) return false;
    for (int r = last; r > row; --r) CopyRecord(image, r - 1, r);
    EmptyChannel(image.Channel(row));
    return true;
}

// Offered only for a row that allows channel commands, with no board fitted, group 2 in use, and
// at least one used record in the row's group.
bool GroupCopyAvailable(const ConfigImage& image, int row) {
    if (!ChannelCommandAllowed(image, row)) return false;
    if (image.TrunkingBoardFitted() || !image.Group2InUse()) return false;
    const int first = FirstRowOf(GroupOf(row));
    for (int r = first; r < first + kGroupRows; ++r)
        if (image.Channel(r).RxSet()) return true;
    return false;
}

// Overwrites the other group record by record, whatever it held.
void CopyGroup(ConfigImage& image, int sourceGroup) {
    const int from = FirstRowOf(sourceGroup);
    const int to = FirstRowOf(sourceGroup == 1 ? 2 : 1);
    for (int i = 0; i < kGroupRows; ++i) CopyRecord(image, from + i, to + i);
}

// Used after the trunking group count changes. A remembered group 2 row falls back to row 1, Rx
// when group 2 is not enabled, and an emptied row takes focus in its Rx cell.
Cell FocusAfterTrunkGroupChange(const ConfigImage& image, Cell remembered) {
    if (remembered.row > kGroupRows && Group2LayoutFor(image) != Group2Layout::Enabled)
        return {1, Column::Rx};
    if (!image.Channel(remembered.row).RxSet()) return {remembered.row, Column::Rx};
    return remembered;
}

}  // namespace tarnwick
