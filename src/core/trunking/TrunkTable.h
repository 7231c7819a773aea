#pragma once

#include <string>
#include <string_view>

#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace txt {
constexpr int TrunkGroupLabel = 3019157, CopyGroupCaption = 3002131;
}  // namespace txt

// The columns of a trunking group's table, in the order of a row.
enum class TrunkColumn { Rx, Tx, Decode, Encode, Power, Bandwidth, BeatShift };
constexpr int kTrunkColumns = 7;

struct TrunkCell {
    int row;  // 1..16
    TrunkColumn column;
    bool operator==(const TrunkCell&) const = default;
};

// Groups 1..k have tables while a board is fitted; k is the trunking group count.
bool TrunkGroupInUse(const ConfigImage& image, int group);
// "SmarTrunk - Trunking Group 2".
std::string TrunkTableCaption(int group);
int TrunkHeaderTextId(TrunkColumn column);

bool IsTrunkChoice(TrunkColumn column);
// Entry 0 is the bit clear, entry 1 the bit set.
int TrunkChoiceEntry(const ChannelRecord& rec, TrunkColumn column);
void SetTrunkChoice(ChannelRecord rec, TrunkColumn column, int entry);
int TrunkChoiceTextId(TrunkColumn column, int entry);
// Wide only where the bandwidth rule allows it.
bool TrunkChoiceOffered(const ChannelRecord& rec, TrunkColumn column, int entry,
                        bool restrictedVariant);

// What a cell shows: nothing across an empty row, no encode tone without a transmit frequency.
std::string TrunkCellText(const ConfigImage& image, int group, TrunkCell cell);
// An empty row takes only a receive frequency; an encode tone needs a transmit frequency.
bool TrunkCellEnabled(const ConfigImage& image, int group, TrunkCell cell);

// Leaving a frequency cell: band check, correction and step, then the bandwidth rule.
// True when a typed text was out of band (stored all the same).
bool CommitTrunkFrequency(ConfigImage& image, int group, TrunkCell cell, std::string_view text,
                          bool restrictedVariant, bool typed);
// A tone list closing: a list entry as it is, a typed text normalised first.
void CommitTrunkTone(ConfigImage& image, int group, TrunkCell cell, std::string_view text,
                     bool chosen);

// An emptied row keeps byte 14 and the bits of 12 and 13 the table does not show.
void EmptyTrunkRow(ChannelRecord rec);
// Delete: the rows below move up, row 16 is emptied. Insert: only while row 16 is empty.
bool DeleteTrunkRow(ConfigImage& image, int group, int row);
bool InsertTrunkRow(ConfigImage& image, int group, int row);
// The channel copy: frequencies, tones, beat shift, bandwidth, power and the steps.
void CopyTrunkRow(ConfigImage& image, int group, int from, int to);
// The copy dialog's target: 0 is row 1, above 16 is row 16.
int TrunkCopyTarget(int typed);
// Group copy: every record of `from` over `to`, position by position.
bool TrunkGroupCopyOffered(const ConfigImage& image, int group);
int TrunkGroupCopyTarget(const ConfigImage& image, int typed);
void CopyTrunkGroup(ConfigImage& image, int from, int to);

}  // namespace tarnwick
