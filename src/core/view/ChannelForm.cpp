#include "core/view/ChannelForm.h"

#include <algorithm>
#include <cstring>

#include "core/model/Frequency.h"
#include "core/model/PostLoadCheck.h"

namespace tarnwick {

Group2Layout Group2LayoutFor(const ConfigImage& image) {
    if (!IsSecondGeneration(image)) return Group2Layout::Hidden;
    return image.Group2InUse() ? Group2Layout::Enabled : Group2Layout::Disabled;
}

int TrunkingRowCount(const ConfigImage& image) {
    if (!image.CapabilityBit() || image[off::DeviceType] != kDeviceTrunkingBoard) return 0;
    return std::clamp<int>(image[off::TrunkGroupCount], 1, kGroupRows);
}

void SettleTrunkingDevice(ConfigImage& image) {
    if (image.CapabilityBit() || image[off::DeviceType] != kDeviceTrunkingBoard) return;
    image[off::DeviceType] = 0;
    image.Fill(off::FunctionCodes, off::FunctionCodes + 3, 0xFF);
}

FormLayout CurrentLayout(const ConfigImage& image) {
    return {Group2LayoutFor(image), TrunkingRowCount(image)};
}

bool CellVisible(const FormLayout& layout, int row) {
    return row <= kGroupRows || layout.group2 != Group2Layout::Hidden;
}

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

namespace {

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

Cell NextCell(const ConfigImage& image, const FormLayout& layout, Cell from, bool forward) {
    Cell c = PreferredCell(image, layout, from, forward);
    for (int i = 0; i < kFormRows * kColumnCount; ++i) {
        if (CellVisible(layout, c.row) && CellEnabled(image, layout, c)) return c;
        c = TabOrderStep(c, forward);
    }
    return from;
}

bool IsChoiceColumn(Column column) {
    return column == Column::Power || column == Column::Bandwidth || column == Column::Scan ||
           column == Column::Signalling;
}

int ChoiceEntry(const ChannelRecord& rec, Column column) {
    switch (column) {
        case Column::Power:
            return rec.HighPower();
        case Column::Bandwidth:
            return rec.Wide();
        case Column::Scan:
            return rec.ScanAdd();
        case Column::Signalling:
            return rec[12] >= 0xC0;
        default:
            return 0;
    }
}

void SetChoice(ChannelRecord rec, Column column, int entry) {
    const bool on = entry == 1;
    switch (column) {
        case Column::Power:
            rec.SetHighPower(on);
            break;
        case Column::Bandwidth:
            rec.SetWide(on);
            break;
        case Column::Scan:
            rec.SetScanAdd(on);
            break;
        case Column::Signalling:
            rec.SetSignalling(on);
            break;
        default:
            break;
    }
}

int ChoiceTextId(Column column, int entry) {
    switch (column) {
        case Column::Power:
            return entry ? 3013015 : 3013017;
        case Column::Bandwidth:
            return entry ? 1001029 : 1001031;
        case Column::Scan:
            return entry ? 3013021 : 3013019;
        case Column::Signalling:
            return entry ? 3013023 : 1001023;
        default:
            return 0;
    }
}

bool WideAllowed(const ChannelRecord& rec, bool restrictedVariant) {
    if (!restrictedVariant || !rec.TxSet()) return true;
    return !WideForbidden(DecodeFrequency(rec.Data()).value_or(0),
                          DecodeFrequency(rec.Data() + 4).value_or(0));
}

bool EnforceBandwidthRule(ChannelRecord rec, bool restrictedVariant) {
    if (!rec.Wide() || WideAllowed(rec, restrictedVariant)) return false;
    rec.SetWide(false);
    return true;
}

bool DeleteKeyAllowed(const std::string& text, int selectionStart) {
    return selectionStart == 3 && std::count(text.begin(), text.end(), '.') <= 1 &&
           text.size() <= kFrequencyFieldLength;
}

void EmptyChannel(ChannelRecord rec) {
    std::memset(rec.Data(), 0xFF, 12);
    rec[12] = 0;
    rec[13] = (rec[13] & 0x0F) | 0x30;
    rec[14] = 0;
    rec[15] = 0xFF;
}

namespace {

int FirstRowOf(int group) {
    return group == 1 ? 1 : kGroupRows + 1;
}

void MoveRecord(ConfigImage& image, int from, int to) {
    std::memcpy(image.Channel(to).Data(), image.Channel(from).Data(), kRecordSize);
}

bool ChannelCommandAllowed(const ConfigImage& image, int row) {
    return row >= 1 && row <= kFormRows && row > TrunkingRowCount(image);
}

}  // namespace

bool DeleteChannel(ConfigImage& image, int row) {
    if (!ChannelCommandAllowed(image, row)) return false;
    const int last = FirstRowOf(GroupOf(row)) + kGroupRows - 1;
    for (int r = row; r < last; ++r) MoveRecord(image, r + 1, r);
    EmptyChannel(image.Channel(last));
    return true;
}

bool InsertChannel(ConfigImage& image, int row) {
    if (!ChannelCommandAllowed(image, row)) return false;
    const int last = FirstRowOf(GroupOf(row)) + kGroupRows - 1;
    if (row == last || image.Channel(last).RxSet()) return false;
    for (int r = last; r > row; --r) MoveRecord(image, r - 1, r);
    EmptyChannel(image.Channel(row));
    return true;
}

bool GroupCopyAvailable(const ConfigImage& image, int row) {
    if (!ChannelCommandAllowed(image, row)) return false;
    if (image[off::DeviceType] == kDeviceTrunkingBoard || !image.Group2InUse()) return false;
    const int first = FirstRowOf(GroupOf(row));
    for (int r = first; r < first + kGroupRows; ++r)
        if (image.Channel(r).RxSet()) return true;
    return false;
}

void CopyGroup(ConfigImage& image, int sourceGroup) {
    const int from = FirstRowOf(sourceGroup);
    const int to = FirstRowOf(sourceGroup == 1 ? 2 : 1);
    for (int i = 0; i < kGroupRows; ++i) MoveRecord(image, from + i, to + i);
}

}  // namespace tarnwick
