#pragma once

#include <string>
#include <string_view>

#include "core/model/ChannelReferences.h"
#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace txt {
constexpr int TrunkingRowText = 3019155;
constexpr int FrequencyCaption = 3005027;
constexpr int ToneCaption = 3013025;
constexpr int RxHeader = 1001059;
constexpr int TxHeader = 1001057;
constexpr int DecodeHeader = 3010049;
constexpr int EncodeHeader = 3010047;
constexpr int PowerHeader = 3016001;
constexpr int BandwidthHeader = 3016003;
constexpr int ScanHeader = 3016005;
constexpr int SignallingHeader = 3016007;
constexpr int Group1Caption = 1001075;
constexpr int Group2Caption = 1001077;
}  // namespace txt

// The columns of the channel table, in the order of a row.
enum class Column { Rx, Tx, Decode, Encode, Power, Bandwidth, Scan, Signalling, Detail };
constexpr int kColumnCount = 9;
constexpr int kFormRows = 8;  // row n is channel n
constexpr int kGroupRows = 4;

struct Cell {
    int row;  // 1..8
    Column column;
    bool operator==(const Cell&) const = default;
};

// How the second group (rows 5 to 8) shows.
enum class Group2Layout { Hidden, Disabled, Enabled };
Group2Layout Group2LayoutFor(const ConfigImage& image);

// Rows 1..k belong to a fitted trunking board when the capability bit is set; k is
// byte 0x0DA kept within 1..4. Returns 0 without a board.
int TrunkingRowCount(const ConfigImage& image);
// A board cannot stay fitted without the capability bit: device type and the first
// three function codes are reset.
void SettleTrunkingDevice(ConfigImage& image);

// What the form needs to decide a cell's state.
struct FormLayout {
    Group2Layout group2;
    int trunkingRows;
};
FormLayout CurrentLayout(const ConfigImage& image);

bool CellVisible(const FormLayout& layout, int row);
// Rows the form shows: 4, or 8 with a second group (enabled or not).
int VisibleRowCount(const FormLayout& layout);
bool CellEnabled(const ConfigImage& image, const FormLayout& layout, Cell cell);
// Enabled and taking input: trunking rows and the detail button only show.
bool CellEditable(const ConfigImage& image, const FormLayout& layout, Cell cell);

// The column's header text id; 0 for the detail column.
int HeaderTextId(Column column);
// What a cell shows: frequencies, tones, the choice texts; empty for an empty channel,
// and the trunking text across a trunking row.
std::string CellText(const ConfigImage& image, Cell cell);

// The cell Tab/Enter (forward) or Shift+Tab reach from `from`; a disabled target passes
// the focus on in the form's row-by-row order.
Cell NextCell(const ConfigImage& image, const FormLayout& layout, Cell from, bool forward);

// Choice columns: entry 0 clears the bit(s), entry 1 sets them.
bool IsChoiceColumn(Column column);
int ChoiceEntry(const ChannelRecord& rec, Column column);
void SetChoice(ChannelRecord rec, Column column, int entry);
int ChoiceTextId(Column column, int entry);
// Whether the column's list offers `entry`: wide only where the bandwidth rule allows it.
bool ChoiceOffered(const ChannelRecord& rec, Column column, int entry, bool restrictedVariant);

// The restricted variant may not use wide channels in the 150-174 and 421-470 MHz ranges.
bool WideAllowed(const ChannelRecord& rec, bool restrictedVariant);
// Clears a forbidden wide setting; true when it did.
bool EnforceBandwidthRule(ChannelRecord rec, bool restrictedVariant);

// What an edit of the form leaves for the user to be told.
struct FormWarnings {
    bool outOfBand = false;
    DroppedReferences dropped;
    bool Any() const { return outOfBand || dropped.emergency || dropped.data; }
};

// Stores the text of a receive or transmit cell as leaving the cell does: band check and
// correction, the channel references, the bandwidth rule. An out-of-band text is only
// reported when `typed` (an untouched text just gets normalised).
FormWarnings CommitFrequency(ConfigImage& image, Cell cell, std::string_view text,
                             bool restrictedVariant, bool typed);
// Stores the text of a tone cell: a list entry as it is, a typed text normalised first.
void CommitTone(ConfigImage& image, Cell cell, std::string_view text, bool chosen);

// Keys a frequency field takes besides editing keys: digits and the point.
bool IsFrequencyCharacter(char c);
// A number as a frequency or tone cell reads it: digits with at most one point ("145",
// "145.125", ".5"); no sign, exponent, grouping or second point.
bool IsPlainNumber(std::string_view text);
// Delete in a frequency field only acts right after the three MHz digits.
bool DeleteKeyAllowed(const std::string& text, int selectionStart);

// An emptied channel; byte 13 keeps its low bits.
void EmptyChannel(ChannelRecord rec);

inline int GroupOf(int row) {
    return row <= kGroupRows ? 1 : 2;
}

// Copies all 16 bytes of channel `from` over channel `to`.
void CopyRecord(ConfigImage& image, int from, int to);
// The channel commands take a row 1..8 that is not a trunking row.
bool ChannelCommandAllowed(const ConfigImage& image, int row);

// Where the remembered focus goes when the form comes back after the trunking group count
// changed: the receive cell of its row when that channel is now empty, row 1's receive
// cell when its row is in a second group no longer in use; otherwise it stays.
Cell FocusAfterTrunkGroupChange(const ConfigImage& image, Cell remembered);

// Channel commands; false when nothing was done.
bool DeleteChannel(ConfigImage& image, int row);
bool InsertChannel(ConfigImage& image, int row);
bool GroupCopyAvailable(const ConfigImage& image, int row);
void CopyGroup(ConfigImage& image, int sourceGroup);

}  // namespace tarnwick
