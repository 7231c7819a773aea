// trunk.<group>.<row>.<setting>: the channel tables of the four trunking groups, with the
// rules of the table's cells.
#include <deque>
#include <vector>

#include "core/app/ProgramState.h"
#include "core/features/ChannelDetails.h"
#include "core/model/Frequency.h"
#include "core/model/Tone.h"
#include "core/settings/SettingKinds.h"
#include "core/trunking/TrunkTable.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {

namespace {

// Records are 16-byte aligned, so a setting's own byte finds its group and row.
int GroupOf(const Setting& s) {
    // The field's byte within its record is below kRecordSize, so it vanishes in the division;
    // what is left counts whole records from the start of the area, and each group spans
    // kTrunkEntries of them.
    return static_cast<int>((s.offset - off::TrunkArea) / (kRecordSize * kTrunkEntries)) + 1;
}
int RowOf(const Setting& s) {
    // The record count modulo kTrunkEntries is the row within the group, counted from 1 like the
    // names.
    return static_cast<int>((s.offset - off::TrunkArea) / kRecordSize % kTrunkEntries) + 1;
}

template <TrunkColumn C>
std::string GetText(const Setting& s, const ConfigImage& image) {
    return TrunkCellText(image, GroupOf(s), {RowOf(s), C});
}

template <TrunkColumn C>
SetResult SetFrequency(const Setting& s, ConfigImage& image, std::string_view value) {
    // Text the table cell would not let a user type is refused before the commit.
    if (!TypableFrequency(value)) return Refuse(s);
    const bool outOfBand = CommitTrunkFrequency(image, GroupOf(s), {RowOf(s), C}, value,
                                                State().restrictedVariant, true);
    // An out-of-band frequency is reported as Adjusted with what the cell shows afterwards,
    // whether or not that equals the typed text.
    if (outOfBand)
        return {SetResult::Status::Adjusted,
                std::string(s.name) + ": out of band, stored as " + GetText<C>(s, image)};
    return StoredAs(s, value, GetText<C>(s, image));
}

template <TrunkColumn C>
SetResult SetTone(const Setting& s, ConfigImage& image, std::string_view value) {
    // The no-tone text counts as picked from the cell's list rather than typed, so it skips the
    // key filter and is committed as a choice.
    const bool chosen = value == NoToneText();
    if (!chosen && !TypableTone(value)) return Refuse(s);
    CommitTrunkTone(image, GroupOf(s), {RowOf(s), C}, value, chosen);
    return StoredAs(s, value, GetText<C>(s, image));
}

const SettingChoice kPowerChoices[] = {{"low", 3013017, {}}, {"high", 3013015, {}}};
const SettingChoice kBandwidthChoices[] = {{"narrow", txt::Narrow, {}}, {"wide", txt::Wide, {}}};
const SettingChoice kShiftChoices[] = {{"off", 1001009, {}}, {"on", 1001007, {}}};

template <TrunkColumn C>
std::string GetChoice(const Setting& s, const ConfigImage& image) {
    // Bandwidth and beat shift share byte 12, so the entry comes from TrunkChoiceEntry by column
    // rather than from the raw byte; it indexes the choice list, so for power low is 0 and high is
    // 1.
    const int entry = TrunkChoiceEntry(image.TrunkEntry(GroupOf(s), RowOf(s)), C);
    return std::string(s.choices[static_cast<std::size_t>(entry)].token);
}

template <TrunkColumn C>
SetResult SetChoiceValue(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    const int entry = static_cast<int>(c - s.choices.data());
    ChannelRecord rec = image.TrunkEntry(GroupOf(s), RowOf(s));
    // Whether a choice is offered depends on the row's frequencies and the program's restricted
    // variant, as the allowed text notes for wide bandwidth.
    if (!TrunkChoiceOffered(rec, C, entry, State().restrictedVariant))
        return {SetResult::Status::Refused, std::string(s.name) + ": " + std::string(value) +
                                                " is not offered at these frequencies"};
    SetTrunkChoice(rec, C, entry);
    return {};
}

template <int Group, int Row, TrunkColumn C>
bool Offers(const ConfigImage& image) {
    // A cell is offered only when its group is in use and the table enables that cell.
    return TrunkGroupInUse(image, Group) && TrunkCellEnabled(image, Group, {Row, C});
}

using Predicate = bool (*)(const ConfigImage&);
// available takes only the image, so each group, row and column needs its own instantiation of
// Offers; this builds one row of pointers per index in R, with rows counted from R + 1.
template <int Group, std::size_t... R>
constexpr auto GroupOffers(std::index_sequence<R...>) {
    return std::array<std::array<Predicate, kTrunkColumns>, sizeof...(R)>{
        {{Offers<Group, R + 1, TrunkColumn::Rx>, Offers<Group, R + 1, TrunkColumn::Tx>,
          Offers<Group, R + 1, TrunkColumn::Decode>, Offers<Group, R + 1, TrunkColumn::Encode>,
          Offers<Group, R + 1, TrunkColumn::Power>, Offers<Group, R + 1, TrunkColumn::Bandwidth>,
          Offers<Group, R + 1, TrunkColumn::BeatShift>}...}};
}
constexpr auto kRows = std::make_index_sequence<kTrunkEntries>();
// Indexed as kOffers[group - 1][row - 1][column]; the column order in GroupOffers must match
// kFields and TrunkColumn, since TrunkSettings indexes all three with the same c.
constexpr std::array kOffers = {GroupOffers<1>(kRows), GroupOffers<2>(kRows), GroupOffers<3>(kRows),
                                GroupOffers<4>(kRows)};

struct Field {
    const char* name;
    std::size_t byte;
    std::size_t length;
    Encoding encoding;
    std::string_view allowed;
    std::span<const SettingChoice> choices;
    std::string (*get)(const Setting&, const ConfigImage&);
    SetResult (*set)(const Setting&, ConfigImage&, std::string_view);
};

// In column order.
const Field kFields[kTrunkColumns] = {
    {"rx",
     0,
     4,
     Encoding::Frequency,
     "a frequency in MHz as typed into the table; empty clears the row",
     {},
     GetText<TrunkColumn::Rx>,
     SetFrequency<TrunkColumn::Rx>},
    {"tx",
     4,
     4,
     Encoding::Frequency,
     "a frequency in MHz as typed into the table; empty for none",
     {},
     GetText<TrunkColumn::Tx>,
     SetFrequency<TrunkColumn::Tx>},
    {"decode",
     8,
     2,
     Encoding::Word16,
     "a tone as typed into the table (67.0, D023N); empty for none",
     {},
     GetText<TrunkColumn::Decode>,
     SetTone<TrunkColumn::Decode>},
    {"encode",
     10,
     2,
     Encoding::Word16,
     "a tone as typed into the table; empty for none (needs a transmit frequency)",
     {},
     GetText<TrunkColumn::Encode>,
     SetTone<TrunkColumn::Encode>},
    {"power", 13, 1, Encoding::Choice, "low, high", kPowerChoices, GetChoice<TrunkColumn::Power>,
     SetChoiceValue<TrunkColumn::Power>},
    {"bandwidth", 12, 1, Encoding::Choice, "narrow, wide (wide not where the variant forbids it)",
     kBandwidthChoices, GetChoice<TrunkColumn::Bandwidth>, SetChoiceValue<TrunkColumn::Bandwidth>},
    {"beat_shift", 12, 1, Encoding::Choice, "off, on", kShiftChoices,
     GetChoice<TrunkColumn::BeatShift>, SetChoiceValue<TrunkColumn::BeatShift>},
};

}  // namespace

std::span<const Setting> TrunkSettings() {
    // Settings keep their names as string_views, so the strings live in a deque: growing it never
    // moves earlier elements, and each view stays valid.
    static const std::deque<std::string> names = [] {
        std::deque<std::string> n;
        for (int g = 1; g <= kTrunkGroups; ++g)
            for (int r = 1; r <= kTrunkEntries; ++r)
                for (const Field& f : kFields)
                    n.push_back("trunk." + std::to_string(g) + "." + std::to_string(r) + "." +
                                f.name);
        return n;
    }();
    static const std::vector<Setting> settings = [] {
        std::vector<Setting> all;
        std::size_t i = 0;
        // Same loop order as the names, so names[i] belongs to this group, row and field.
        for (int g = 1; g <= kTrunkGroups; ++g)
            for (int r = 1; r <= kTrunkEntries; ++r)
                for (int c = 0; c < kTrunkColumns; ++c) {
                    const Field& f = kFields[c];
                    // The offset is the record's offset plus the field's byte within it, which is
                    // what GroupOf and RowOf read back.
                    all.push_back({names[i++], ConfigImage::TrunkEntryOffset(g, r) + f.byte,
                                   f.length, f.encoding,
                                   TrunkHeaderTextId(static_cast<TrunkColumn>(c)), f.allowed,
                                   f.choices, f.get, f.set, kOffers[g - 1][r - 1][c]});
                }
        return all;
    }();
    return settings;
}

std::span<const Setting> TrunkSettingsOf(int group, int row) {
    // Settings run group by group, row by row, column by column: group 2, row 3 starts at
    // (kTrunkEntries + 2) * kTrunkColumns. Group and row count from 1.
    return TrunkSettings().subspan(
        (static_cast<std::size_t>(group - 1) * kTrunkEntries + (row - 1)) * kTrunkColumns,
        kTrunkColumns);
}

}  // namespace tarnwick
