#include "cli/CsvImport.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>

#include "cli/CliSupport.h"
#include "cli/Csv.h"
#include "core/model/Frequency.h"
#include "core/model/PostLoadCheck.h"
#include "core/model/Tone.h"
#include "core/view/ChannelForm.h"

namespace tarnwick::cli {

namespace {
constexpr int kOutOfBand = 3003043;

std::vector<std::string> Header() {
    std::vector<std::string> header = {"channel"};
    for (const auto& name : ChannelFieldNames()) header.push_back(name);
    return header;
}

Cell CellOfField(int channel, std::size_t field) {
    return {channel, static_cast<Column>(field - 1)};
}

bool IsTone(Column column) {
    return column == Column::Decode || column == Column::Encode;
}

// A cell as the form shows it, no tone as an empty cell (which reads back as no tone),
// choices as 1 or 0.
std::string CsvField(const ConfigImage& image, Cell cell) {
    const std::string text = CellText(image, cell);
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
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "1" || text == "yes" || text == "true" || text == "on") return true;
    if (text == "0" || text == "no" || text == "false" || text == "off") return false;
    return std::nullopt;
}

bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Why a field cannot be taken as its column's cell; empty when it can. A tone text is
// taken as a finished entry: only what could never be one is refused here.
std::string FieldFault(Column column, const std::string& field) {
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
        const bool numeric = std::all_of(field.begin(), field.end(), IsFrequencyCharacter);
        if (numeric && !IsPlainNumber(field))
            return "is not a tone frequency (digits with at most one point)";
        return {};
    }
    if (!ParseFlag(field)) return "must be 1 or 0";
    return {};
}

// A field that says what the cell already holds: the form commits nothing for it, so an
// off-step frequency or an unlisted tone stays as it is.
bool Unchanged(const ConfigImage& image, Cell cell, const std::string& field) {
    if (!IsChoiceColumn(cell.column)) return field == CsvField(image, cell);
    // An empty flag leaves the choice as it is.
    const auto on = ParseFlag(field);
    return field.empty() || (on && *on == (ChoiceEntry(image.Channel(cell.row), cell.column) == 1));
}

int ChannelNumber(const std::string& field) {
    const bool digits =
        std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (field.empty() || field.size() > 2 || !digits) return 0;
    return std::stoi(field);
}

// Checks every row before anything changes; the first fault found is the refusal.
std::optional<std::string> RowsFault(const std::vector<std::vector<std::string>>& rows,
                                     const ConfigImage& image, const std::string& csvName,
                                     std::vector<int>& channels) {
    const std::vector<std::string> header = Header();
    if (rows.empty() || rows[0] != header) {
        std::string line = JoinCsvRow(header);
        line.pop_back();  // its line end
        return fmt::format("{}: the first row must be: {}", csvName, line);
    }
    const FormLayout layout = CurrentLayout(image);
    std::set<int> seen;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string where = fmt::format("{}:{}", csvName, i + 1);
        if (row.size() != header.size())
            return fmt::format("{}: {} fields expected, {} found", where, header.size(),
                               row.size());
        for (std::size_t f = 0; f < row.size(); ++f) {
            if (HasControlCharacter(row[f]))
                return fmt::format("{}: {} holds a control character", where, header[f]);
        }
        const int n = ChannelNumber(row[0]);
        const int count = VisibleRowCount(layout);
        if (n < 1 || n > count)
            return fmt::format("{}: channel \"{}\" does not exist on {} (channels 1 to {})", where,
                               row[0], image.ModelCode(), count);
        if (!seen.insert(n).second) return fmt::format("{}: channel {} appears twice", where, n);
        // The form greys these rows; a row exported from them may come back unchanged.
        const bool greyed = !CellEditable(image, layout, {n, Column::Rx});
        if (greyed && row != TrimmedRow(CsvRow(image, n))) {
            const bool trunking = n <= layout.trunkingRows;
            return fmt::format("{}: channel {} cannot be edited: {}", where, n,
                               trunking ? "it belongs to the fitted trunking board"
                                        : "the second channel group is not in use");
        }
        for (std::size_t f = 1; f < row.size() && !greyed; ++f) {
            // What the cell shows already is left alone, whatever a damaged image holds.
            const Cell cell = CellOfField(n, f);
            if (Unchanged(image, cell, row[f])) continue;
            const std::string fault = FieldFault(cell.column, row[f]);
            if (!fault.empty())
                return fmt::format("{}: {} \"{}\" {}", where, header[f], row[f], fault);
        }
        channels.push_back(n);
    }
    return std::nullopt;
}

void Report(int channel, const FormWarnings& w, std::vector<std::string>& messages) {
    const auto say = [&](int id) {
        messages.push_back(fmt::format("channel {}: {}", channel, T(id)));
    };
    if (w.outOfBand) say(kOutOfBand);
    if (w.dropped.emergency) say(tarnwick::txt::EmergencyChannelCleared);
    if (w.dropped.data) say(tarnwick::txt::DataChannelCleared);
}

// A tone text is what a tone cell holds when it is left, not keys to type: text the cell
// cannot read as a tone means no tone, and a lone "D" leaves the tone alone.
void CommitToneEntry(ConfigImage& image, Cell cell, const std::string& field,
                     std::vector<std::string>& messages) {
    const std::string entry = NormaliseTypedTone(field);
    const std::string name = ChannelFieldNames()[static_cast<std::size_t>(cell.column)];
    if (entry.empty() && !field.empty() && field != NoToneText())
        messages.push_back(fmt::format("channel {}: {} \"{}\" is not a tone: no tone stored",
                                       cell.row, name, field));
    else if (entry == "D")
        messages.push_back(fmt::format("channel {}: {} \"D\" has no code: the tone stays as it was",
                                       cell.row, name));
    CommitTone(image, cell, field, false);
}

// The fields of a row as the form takes them, cell by cell: a greyed cell is passed by,
// an unchanged one is not committed, and a list entry the form does not offer is not chosen.
void ApplyRow(ConfigImage& image, int n, const std::vector<std::string>& row, bool restricted,
              std::vector<std::string>& messages) {
    const FormLayout layout = CurrentLayout(image);
    for (std::size_t f = 1; f < row.size(); ++f) {
        const Cell cell = CellOfField(n, f);
        const std::string& field = row[f];
        if (!CellEditable(image, layout, cell) || Unchanged(image, cell, field)) continue;
        switch (cell.column) {
            case Column::Rx:
            case Column::Tx:
                Report(n, CommitFrequency(image, cell, field, restricted, true), messages);
                break;
            case Column::Decode:
            case Column::Encode:
                CommitToneEntry(image, cell, field, messages);
                break;
            default: {
                const bool on = *ParseFlag(field);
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
    for (int n = 1; n <= VisibleRowCount(CurrentLayout(image)); ++n)
        out += JoinCsvRow(CsvRow(image, n));
    return out;
}

CsvImport ImportCsv(ConfigImage& image, const std::string& text, const std::string& csvName,
                    bool restrictedVariant) {
    CsvImport result;
    ConfigImage edited = image;
    // As after Open: the variant's bandwidth rule holds for every channel first.
    if (PostLoadCheck(edited, restrictedVariant))
        result.messages.push_back(std::string(T(tarnwick::txt::RestrictedWideCleared)) +
                                  T(tarnwick::txt::RestrictedWideClearedMore));
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : ParseCsv(text)) rows.push_back(TrimmedRow(row));
    std::vector<int> channels;
    if (auto fault = RowsFault(rows, edited, csvName, channels)) {
        result.messages = {*fault};
        return result;
    }
    for (std::size_t i = 0; i < channels.size(); ++i)
        ApplyRow(edited, channels[i], rows[i + 1], restrictedVariant, result.messages);
    image = edited;
    result.accepted = true;
    return result;
}

}  // namespace tarnwick::cli
