/*
 * Converts between a data file's channels and CSV text the way the channel form and the trunking
 * table show and take cells. Export writes a header that includes the group column, then one row
 * per visible conventional channel with an empty group, then every entry of each trunking group in
 * use. Import trims spaces from every field and runs RowsFault over all rows against a copy of the
 * image. Only when every row passes does it apply them in file order with ApplyRow or
 * ApplyTrunkRow, collecting warnings. In both the check and the apply, a field equal to what its
 * cell already shows is passed by, so an exported file reads back without changes.
 */
#include "cli/CsvImport.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>

#include "cli/CliSupport.h"
#include "core/tools/Csv.h"
#include "core/model/Frequency.h"
#include "core/model/PostLoadCheck.h"
#include "core/model/Tone.h"
#include "core/trunking/TrunkTable.h"
#include "core/view/ChannelForm.h"

namespace tarnwick::cli {

namespace {
// Text id passed to T for the out-of-band warning, used for conventional channels and for trunking
// rows alike.
constexpr int kOutOfBand = 3003043;

// The header without the group column, as files written before it have it.
std::vector<std::string> ChannelHeader() {
    std::vector<std::string> header = {"channel"};
    for (const auto& name : ChannelFieldNames()) header.push_back(name);
    return header;
}

std::vector<std::string> Header() {
    std::vector<std::string> header = ChannelHeader();
    // The group column comes first, so once the group field is stripped the channel number sits at
    // index 0 of a row.
    header.insert(header.begin(), "group");
    return header;
}

Cell CellOfField(int channel, std::size_t field) {
    // Field 0 of a row is the channel number, so field f is form column f - 1; for example, field
    // 1 is the first column.
    return {channel, static_cast<Column>(field - 1)};
}

bool IsTone(Column column) {
    return column == Column::Decode || column == Column::Encode;
}

// A cell as the form shows it, no tone as an empty cell (which reads back as no tone),
// choices as 1 or 0.
std::string CsvField(const ConfigImage& image, Cell cell) {
    const std::string text = CellText(image, cell);
    // An empty cell stays empty even in a choice column, so a cell the form shows blank exports as
    // blank rather than as 0.
    if (text.empty()) return text;
    if (IsChoiceColumn(cell.column))
        return ChoiceEntry(image.Channel(cell.row), cell.column) ? "1" : "0";
    return IsTone(cell.column) && text == NoToneText() ? "" : text;
}

std::vector<std::string> CsvRow(const ConfigImage& image, int channel) {
    std::vector<std::string> row = {std::to_string(channel)};
    for (std::size_t f = 1; f <= ChannelFieldNames().size(); ++f)
        row.push_back(CsvField(image, CellOfField(channel, f)));
    return row;
}

std::string Trimmed(const std::string& field) {
    // Only spaces are trimmed: for "  12.5 " first is 2 and the last non-space is at 5, which
    // gives length 4 and "12.5". A field of spaces only becomes empty.
    const auto first = field.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> TrimmedRow(const std::vector<std::string>& row) {
    std::vector<std::string> trimmed;
    for (const auto& field : row) trimmed.push_back(Trimmed(field));
    return trimmed;
}

std::optional<bool> ParseFlag(std::string text) {
    // Case is ignored, so "Yes", "TRUE" and "On" all read as true; any text outside the eight
    // words gives no value.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "1" || text == "yes" || text == "true" || text == "on") return true;
    if (text == "0" || text == "no" || text == "false" || text == "off") return false;
    return std::nullopt;
}

bool HasControlCharacter(const std::string& text) {
    // Bytes below 0x20 and the byte 0x7F count as control characters; bytes from 0x80 up do not,
    // so UTF-8 text passes.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Why a field cannot be taken as its column's cell; empty when it can. A tone text is
// taken as a finished entry: only what could never be one is refused here.
std::string FieldFault(Column column, const std::string& field) {
    // An empty field is never refused here: for a choice it counts as unchanged, and otherwise it
    // is left to the commit functions.
    if (field.empty()) return {};
    if (column == Column::Rx || column == Column::Tx) {
        if (IsPlainNumber(field) && field.size() <= kFrequencyFieldLength) return {};
        return fmt::format(
            "is not a frequency in MHz (digits with at most one point, at most {} "
            "characters)",
            kFrequencyFieldLength);
    }
    if (IsTone(column)) {
        if (field.size() > kToneFieldLength)
            return fmt::format("is longer than a tone cell takes ({} characters)",
                               kToneFieldLength);
        // Only a text made wholly of frequency characters is held to the number rule. Any other
        // text within the length is accepted here and is judged when it is applied.
        const bool numeric = std::all_of(field.begin(), field.end(), IsFrequencyCharacter);
        if (numeric && !IsPlainNumber(field))
            return "is not a tone frequency (digits with at most one point)";
        return {};
    }
    // Every column other than the frequencies and tones is a choice, so its field must read as a
    // flag.
    if (!ParseFlag(field)) return "must be 1 or 0";
    return {};
}

// A field that says what the cell already holds: the form commits nothing for it, so an
// off-step frequency or an unlisted tone stays as it is.
bool Unchanged(const ConfigImage& image, Cell cell, const std::string& field) {
    // A non-choice field counts as unchanged only when it equals the exported text exactly. A
    // choice is compared by value instead, so "yes" over a stored 1 is unchanged.
    if (!IsChoiceColumn(cell.column)) return field == CsvField(image, cell);
    // An empty flag leaves the choice as it is.
    const auto on = ParseFlag(field);
    return field.empty() || (on && *on == (ChoiceEntry(image.Channel(cell.row), cell.column) == 1));
}

// A tone text is what a tone cell holds when it is left, not keys to type: text the cell
// cannot read as a tone means no tone, and a lone "D" leaves the tone alone.
void WarnToneEntry(const std::string& where, const std::string& name, const std::string& field,
                   std::vector<std::string>& messages) {
    const std::string entry = NormaliseTypedTone(field);
    // Warns only when non-empty text normalises to nothing and was not already the no-tone text,
    // because those two cases store no tone by intent.
    if (entry.empty() && !field.empty() && field != NoToneText())
        messages.push_back(
            fmt::format("{}: {} \"{}\" is not a tone: no tone stored", where, name, field));
    else if (entry == "D")
        messages.push_back(
            fmt::format("{}: {} \"D\" has no code: the tone stays as it was", where, name));
}

// A trunking row's fields by the channel table's columns: the table has no scan or
// signalling column.
std::optional<TrunkColumn> TrunkColumnOf(std::size_t field) {
    constexpr TrunkColumn kColumns[] = {TrunkColumn::Rx,     TrunkColumn::Tx,
                                        TrunkColumn::Decode, TrunkColumn::Encode,
                                        TrunkColumn::Power,  TrunkColumn::Bandwidth};
    // Fields 1 to 6 map to the columns in this order; any later field has no trunking column and
    // gives no value.
    if (field < 1 || field > std::size(kColumns)) return std::nullopt;
    return kColumns[field - 1];
}

Column FormColumnOf(std::size_t field) {
    return static_cast<Column>(field - 1);
}

std::string TrunkCsvField(const ConfigImage& image, int group, int row, std::size_t field) {
    const auto column = TrunkColumnOf(field);
    // A field with no trunking column exports empty. If the CSV leaves it empty too, it counts as
    // unchanged and passes the check.
    if (!column) return {};
    const std::string text = TrunkCellText(image, group, {row, *column});
    if (text.empty()) return text;
    if (IsTrunkChoice(*column))
        return TrunkChoiceEntry(image.TrunkEntry(group, row), *column) ? "1" : "0";
    // As in CsvField, the no-tone text exports as an empty cell.
    return IsTone(FormColumnOf(field)) && text == NoToneText() ? "" : text;
}

std::vector<std::string> TrunkCsvRow(const ConfigImage& image, int group, int row) {
    // The first field is the entry's row within its group, 1 to kTrunkEntries; ExportCsv puts the
    // group number in front of it.
    std::vector<std::string> fields = {std::to_string(row)};
    for (std::size_t f = 1; f <= ChannelFieldNames().size(); ++f)
        fields.push_back(TrunkCsvField(image, group, row, f));
    return fields;
}

bool TrunkUnchanged(const ConfigImage& image, int group, int row, std::size_t f,
                    const std::string& field) {
    const auto column = TrunkColumnOf(f);
    // A field with no trunking column is also compared as text against its empty export, so only
    // an empty field counts as unchanged there.
    if (!column || !IsTrunkChoice(*column)) return field == TrunkCsvField(image, group, row, f);
    const auto on = ParseFlag(field);
    return field.empty() ||
           (on && *on == (TrunkChoiceEntry(image.TrunkEntry(group, row), *column) == 1));
}

// Why a trunking row cannot be taken; empty when it can.
std::string TrunkRowFault(const ConfigImage& image, int group, int row,
                          const std::vector<std::string>& fields,
                          const std::vector<std::string>& header) {
    // Starts at 1 to pass by the channel number; the first changed field that fails becomes the
    // refusal.
    for (std::size_t f = 1; f < fields.size(); ++f) {
        if (TrunkUnchanged(image, group, row, f, fields[f])) continue;
        // Any non-empty text in a field the table lacks is refused rather than dropped.
        if (!TrunkColumnOf(f))
            return fmt::format("{} is not a column of a trunking group", header[f]);
        const std::string fault = FieldFault(FormColumnOf(f), fields[f]);
        if (!fault.empty()) return fmt::format("{} \"{}\" {}", header[f], fields[f], fault);
    }
    return {};
}

void ApplyTrunkRow(ConfigImage& image, int group, int row, const std::vector<std::string>& fields,
                   bool restricted, std::vector<std::string>& messages) {
    const std::string where = fmt::format("group {} channel {}", group, row);
    for (std::size_t f = 1; f < fields.size(); ++f) {
        const auto column = TrunkColumnOf(f);
        // Rx is used only so the cell can be built; a field without a column is passed by on the
        // next line before the cell is used.
        const TrunkCell cell{row, column.value_or(TrunkColumn::Rx)};
        // Greyed table cells and unchanged fields are passed by without a message.
        if (!column || !TrunkCellEnabled(image, group, cell) ||
            TrunkUnchanged(image, group, row, f, fields[f]))
            continue;
        const std::string& field = fields[f];
        if (*column == TrunkColumn::Rx || *column == TrunkColumn::Tx) {
            // A true result from the commit is reported with the out-of-band message.
            if (CommitTrunkFrequency(image, group, cell, field, restricted, true))
                messages.push_back(fmt::format("{}: {}", where, T(kOutOfBand)));
        } else if (!IsTrunkChoice(*column)) {
            WarnToneEntry(where, ChannelFieldNames()[f - 1], field, messages);
            CommitTrunkTone(image, group, cell, field, false);
        } else {
            // The flag is present: RowsFault refused every changed choice text that ParseFlag
            // cannot read, and an empty choice field counts as unchanged.
            const int entry = *ParseFlag(field) ? 1 : 0;
            ChannelRecord rec = image.TrunkEntry(group, row);
            if (TrunkChoiceOffered(rec, *column, entry, restricted))
                SetTrunkChoice(rec, *column, entry);
            else
                messages.push_back(fmt::format("{}: {} is not offered at these frequencies", where,
                                               ChannelFieldNames()[f - 1]));
        }
    }
}

// Accepts one or two decimal digits, so "07" gives 7. Anything else, including an empty field or
// "100", gives 0, which the range check of every caller refuses.
int ChannelNumber(const std::string& field) {
    const bool digits =
        std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (field.empty() || field.size() > 2 || !digits) return 0;
    return std::stoi(field);
}

// A data row: conventional channels have group 0.
struct CsvEntry {
    // 0 keeps conventional channels apart from trunking entries in RowsFault's set of seen pairs,
    // so channel 5 and group 1 channel 5 do not clash.
    int group = 0;
    int channel = 0;
    std::vector<std::string> fields;  // channel, then the channel form's columns
};

// Where a conventional channel's row cannot be taken; empty when it can.
std::string ChannelRowFault(const ConfigImage& image, const std::vector<std::string>& row,
                            const std::vector<std::string>& header, int& n) {
    const FormLayout layout = CurrentLayout(image);
    // n is written as soon as it is parsed, so the caller's entry holds the channel number even
    // when the row is refused.
    n = ChannelNumber(row[0]);
    // Only the rows the current layout shows are channels here, and ExportCsv uses the same count.
    const int count = VisibleRowCount(layout);
    if (n < 1 || n > count)
        return fmt::format("channel \"{}\" does not exist on {} (channels 1 to {})", row[0],
                           image.ModelCode(), count);
    // The form greys these rows; a row exported from them may come back unchanged.
    const bool greyed = !CellEditable(image, layout, {n, Column::Rx});
    // A greyed row is taken only when every field equals what export would write for it, after the
    // same trimming. The per-field checks below are then passed by, and ApplyRow later skips its
    // cells.
    if (greyed && row != TrimmedRow(CsvRow(image, n))) {
        // Greyed rows up to trunkingRows belong to the trunking board; any other greyed row lies
        // in the unused second channel group.
        const bool trunking = n <= layout.trunkingRows;
        return fmt::format("channel {} cannot be edited: {}", n,
                           trunking ? "it belongs to the fitted trunking board"
                                    : "the second channel group is not in use");
    }
    for (std::size_t f = 1; f < row.size() && !greyed; ++f) {
        // What the cell shows already is left alone, whatever a damaged image holds.
        const Cell cell = CellOfField(n, f);
        if (Unchanged(image, cell, row[f])) continue;
        const std::string fault = FieldFault(cell.column, row[f]);
        if (!fault.empty()) return fmt::format("{} \"{}\" {}", header[f], row[f], fault);
    }
    return {};
}

std::string TrunkEntryFault(const ConfigImage& image, const std::string& groupText,
                            const std::vector<std::string>& row,
                            const std::vector<std::string>& header, CsvEntry& entry) {
    entry.group = ChannelNumber(groupText);
    if (entry.group < 1 || entry.group > kTrunkGroups)
        return fmt::format("group \"{}\" is not a trunking group (1 to {}, empty for a channel)",
                           groupText, kTrunkGroups);
    if (!TrunkGroupInUse(image, entry.group))
        return fmt::format("group {} is not in use ({} trunking groups with a trunking board)",
                           entry.group, TrunkingRowCount(image));
    entry.channel = ChannelNumber(row[0]);
    if (entry.channel < 1 || entry.channel > kTrunkEntries)
        return fmt::format("channel \"{}\" does not exist in a trunking group (1 to {})", row[0],
                           kTrunkEntries);
    return TrunkRowFault(image, entry.group, entry.channel, row, header);
}

// Checks every row before anything changes; the first fault found is the refusal.
std::optional<std::string> RowsFault(const std::vector<std::vector<std::string>>& rows,
                                     const ConfigImage& image, const std::string& csvName,
                                     std::vector<CsvEntry>& entries) {
    // A file counts as grouped only when its first row matches the full header exactly. The header
    // without the group column is the only other header accepted, and anything else, an empty text
    // included, is refused.
    const bool withGroup = !rows.empty() && rows[0] == Header();
    if (rows.empty() || (!withGroup && rows[0] != ChannelHeader())) {
        // The expected header is always shown with the group column.
        std::string line = JoinCsvRow(Header());
        line.pop_back();  // its line end
        return fmt::format("{}: the first row must be: {}", csvName, line);
    }
    const std::vector<std::string>& fullHeader = rows[0];
    // Fault messages name columns by the header without the group column, because the group field
    // is stripped from each entry before checking.
    const std::vector<std::string> header = ChannelHeader();
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // i + 1 is the row's position in the parsed CSV, counting the header as row 1.
        const std::string where = fmt::format("{}:{}", csvName, i + 1);
        if (row.size() != fullHeader.size())
            return fmt::format("{}: {} fields expected, {} found", where, fullHeader.size(),
                               row.size());
        for (std::size_t f = 0; f < row.size(); ++f) {
            // Control characters are refused in every field, the group and channel number
            // included, before any field is judged.
            if (HasControlCharacter(row[f]))
                return fmt::format("{}: {} holds a control character", where, fullHeader[f]);
        }
        CsvEntry entry;
        // Whatever the header, the channel number ends up at index 0 of fields, so later steps
        // never see the group column.
        entry.fields.assign(row.begin() + (withGroup ? 1 : 0), row.end());
        const std::string groupText = withGroup ? row[0] : std::string();
        // An empty group, or no group column at all, means a conventional channel.
        const std::string fault =
            groupText.empty() ? ChannelRowFault(image, entry.fields, header, entry.channel)
                              : TrunkEntryFault(image, groupText, entry.fields, header, entry);
        if (!fault.empty()) return fmt::format("{}: {}", where, fault);
        // The pair includes the group, so only a true repeat of the same channel or entry is
        // refused.
        if (!seen.insert({entry.group, entry.channel}).second)
            return entry.group ? fmt::format("{}: group {} channel {} appears twice", where,
                                             entry.group, entry.channel)
                               : fmt::format("{}: channel {} appears twice", where, entry.channel);
        entries.push_back(std::move(entry));
    }
    return std::nullopt;
}

// Turns the form's warnings for one commit into messages: out of band, and the emergency or data
// channel setting the commit cleared.
void Report(int channel, const FormWarnings& w, std::vector<std::string>& messages) {
    const auto say = [&](int id) {
        messages.push_back(fmt::format("channel {}: {}", channel, T(id)));
    };
    if (w.outOfBand) say(kOutOfBand);
    if (w.dropped.emergency) say(tarnwick::txt::EmergencyChannelCleared);
    if (w.dropped.data) say(tarnwick::txt::DataChannelCleared);
}

// The fields of a row as the form takes them, cell by cell: a greyed cell is passed by,
// an unchanged one is not committed, and a list entry the form does not offer is not chosen.
void ApplyRow(ConfigImage& image, int n, const std::vector<std::string>& row, bool restricted,
              std::vector<std::string>& messages) {
    const FormLayout layout = CurrentLayout(image);
    for (std::size_t f = 1; f < row.size(); ++f) {
        const Cell cell = CellOfField(n, f);
        const std::string& field = row[f];
        // Editability is checked again against the image as edited so far, and unchanged fields
        // are passed by so nothing is committed for them.
        if (!CellEditable(image, layout, cell) || Unchanged(image, cell, field)) continue;
        switch (cell.column) {
            case Column::Rx:
            case Column::Tx:
                Report(n, CommitFrequency(image, cell, field, restricted, true), messages);
                break;
            case Column::Decode:
            case Column::Encode:
                WarnToneEntry(fmt::format("channel {}", n), ChannelFieldNames()[f - 1], field,
                              messages);
                CommitTone(image, cell, field, false);
                break;
            default: {
                // The flag is present: RowsFault refused every unreadable changed choice, and an
                // empty one counts as unchanged.
                const bool on = *ParseFlag(field);
                // A choice the form would not offer for this channel is not set and is reported
                // instead.
                if (ChoiceOffered(image.Channel(n), cell.column, on, restricted))
                    SetChoice(image.Channel(n), cell.column, on);
                else
                    messages.push_back(
                        fmt::format("channel {}: {} is not offered at these frequencies", n,
                                    ChannelFieldNames()[f - 1]));
                break;
            }
        }
    }
}
}  // namespace

std::string ExportCsv(const ConfigImage& image) {
    std::string out = JoinCsvRow(Header());
    // Each row gets its group field in front: empty for conventional channels, the group number
    // for trunking rows.
    auto add = [&out](const std::string& group, std::vector<std::string> row) {
        row.insert(row.begin(), group);
        out += JoinCsvRow(row);
    };
    for (int n = 1; n <= VisibleRowCount(CurrentLayout(image)); ++n) add({}, CsvRow(image, n));
    // Groups are taken from 1 upwards until the first one not in use, and each group in use writes
    // all kTrunkEntries of its rows.
    for (int g = 1; TrunkGroupInUse(image, g); ++g)
        for (int r = 1; r <= kTrunkEntries; ++r) add(std::to_string(g), TrunkCsvRow(image, g, r));
    return out;
}

CsvImport ImportCsv(ConfigImage& image, const std::string& text, const std::string& csvName,
                    bool restrictedVariant) {
    CsvImport result;
    // All checks and edits go to a copy, and the caller's image is replaced only at the end, so a
    // refusal leaves it as it was.
    ConfigImage edited = image;
    // As after Open: the variant's bandwidth rule holds for every channel first.
    if (PostLoadCheck(edited, restrictedVariant))
        result.messages.push_back(std::string(T(tarnwick::txt::RestrictedWideCleared)) +
                                  T(tarnwick::txt::RestrictedWideClearedMore));
    std::vector<std::vector<std::string>> rows;
    // Every field is trimmed of spaces before any check or comparison.
    for (const auto& row : ParseCsv(text)) rows.push_back(TrimmedRow(row));
    std::vector<CsvEntry> entries;
    if (auto fault = RowsFault(rows, edited, csvName, entries)) {
        // On refusal the fault replaces every message, the PostLoadCheck one included, since none
        // of the edits is kept.
        result.messages = {*fault};
        return result;
    }
    // Rows are applied in file order, each one to the copy as already edited.
    for (const CsvEntry& e : entries) {
        if (e.group)
            ApplyTrunkRow(edited, e.group, e.channel, e.fields, restrictedVariant, result.messages);
        else
            ApplyRow(edited, e.channel, e.fields, restrictedVariant, result.messages);
    }
    image = edited;
    result.accepted = true;
    return result;
}

}  // namespace tarnwick::cli
