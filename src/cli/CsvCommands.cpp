#include <fmt/core.h>

#include <optional>
#include <set>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Csv.h"
#include "core/app/StartupSettings.h"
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

// A cell as the form shows it, no tone as an empty cell (which reads back as no tone),
// choices as 1 or 0.
std::string CsvField(const ConfigImage& image, Cell cell) {
    const std::string text = CellText(image, cell);
    if (text.empty()) return text;
    if (IsChoiceColumn(cell.column))
        return ChoiceEntry(image.Channel(cell.row), cell.column) ? "1" : "0";
    const bool tone = cell.column == Column::Decode || cell.column == Column::Encode;
    return tone && text == NoToneText() ? "" : text;
}

std::vector<std::string> CsvRow(const ConfigImage& image, int channel) {
    std::vector<std::string> row = {std::to_string(channel)};
    for (std::size_t f = 1; f <= ChannelFieldNames().size(); ++f)
        row.push_back(CsvField(image, CellOfField(channel, f)));
    return row;
}

std::string ExportCsv(const ConfigImage& image) {
    std::string out = JoinCsvRow(Header());
    for (int n = 1; n <= VisibleRowCount(CurrentLayout(image)); ++n)
        out += JoinCsvRow(CsvRow(image, n));
    return out;
}

std::optional<bool> ParseFlag(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "1" || text == "yes" || text == "true" || text == "on") return true;
    if (text == "0" || text == "no" || text == "false" || text == "off") return false;
    return std::nullopt;
}

// Checks every row before anything changes, so a refused file leaves the image alone.
bool ValidateRows(const std::vector<std::vector<std::string>>& rows, const ConfigImage& image,
                  const std::string& csvPath, std::vector<int>& channels) {
    const std::vector<std::string> header = Header();
    if (rows.empty() || rows[0] != header) {
        fmt::print(stderr, "{}: the first row must be: {}", csvPath, JoinCsvRow(header));
        return false;
    }
    const FormLayout layout = CurrentLayout(image);
    std::set<int> seen;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string where = fmt::format("{}:{}", csvPath, i + 1);
        if (row.size() != header.size()) {
            fmt::print(stderr, "{}: {} fields expected, {} found\n", where, header.size(),
                       row.size());
            return false;
        }
        int n = 0;
        try {
            std::size_t used = 0;
            n = std::stoi(row[0], &used);
            if (used != row[0].size()) n = 0;
        } catch (...) {
            n = 0;
        }
        const int count = VisibleRowCount(layout);
        if (n < 1 || n > count) {
            fmt::print(stderr, "{}: channel \"{}\" does not exist on {} (channels 1 to {})\n",
                       where, row[0], image.ModelCode(), count);
            return false;
        }
        if (!seen.insert(n).second) {
            fmt::print(stderr, "{}: channel {} appears twice\n", where, n);
            return false;
        }
        for (std::size_t f = 5; f < row.size(); ++f) {
            if (!row[f].empty() && !ParseFlag(row[f])) {
                fmt::print(stderr, "{}: {} must be 1 or 0, not \"{}\"\n", where, header[f], row[f]);
                return false;
            }
        }
        // The form greys these rows; a row exported from them may come back unchanged.
        if (!CellEditable(image, layout, {n, Column::Rx}) && row != CsvRow(image, n)) {
            const bool trunking = n <= layout.trunkingRows;
            fmt::print(stderr, "{}: channel {} cannot be edited: {}\n", where, n,
                       trunking ? "it belongs to the fitted trunking board"
                                : "the second channel group is not in use");
            return false;
        }
        channels.push_back(n);
    }
    return true;
}

void Report(int channel, const FormWarnings& w) {
    const auto say = [channel](int id) { fmt::print(stderr, "channel {}: {}\n", channel, T(id)); };
    if (w.outOfBand) say(kOutOfBand);
    if (w.dropped.emergency) say(tarnwick::txt::EmergencyChannelCleared);
    if (w.dropped.data) say(tarnwick::txt::DataChannelCleared);
}

// The fields of a row as the form takes them, cell by cell: a greyed cell is passed by,
// a frequency counts as typed when it differs from what the cell shows, tones are typed
// key by key, and a list entry the form does not offer is not chosen.
void ApplyRow(ConfigImage& image, int n, const std::vector<std::string>& row, bool restricted) {
    const FormLayout layout = CurrentLayout(image);
    for (std::size_t f = 1; f < row.size(); ++f) {
        const Cell cell = CellOfField(n, f);
        if (!CellEditable(image, layout, cell)) continue;
        const std::string& field = row[f];
        switch (cell.column) {
            case Column::Rx:
            case Column::Tx:
                Report(n, CommitFrequency(image, cell, field, restricted,
                                          field != CellText(image, cell)));
                break;
            case Column::Decode:
            case Column::Encode:
                CommitTone(image, cell, TypeToneText(field), false);
                break;
            default: {
                const auto on = ParseFlag(field);
                if (!on) break;
                if (ChoiceOffered(image.Channel(n), cell.column, *on, restricted))
                    SetChoice(image.Channel(n), cell.column, *on);
                else
                    fmt::print(stderr, "channel {}: {} is not offered at these frequencies\n", n,
                               ChannelFieldNames()[f - 1]);
                break;
            }
        }
    }
}
}  // namespace

void AddCsvCommands(CLI::App& app, int& status) {
    struct Options {
        std::string file, csv, out;
        std::string lid = "000000";
    };
    auto opts = std::make_shared<Options>();

    CLI::App* exp = app.add_subcommand("export-csv", "Write the channels of a data file as CSV");
    exp->add_option("FILE", opts->file, "data file (.dat)")->required();
    exp->add_option("-o,--output", opts->out, "CSV file to write (default: standard output)");
    exp->callback([opts, &status] {
        ConfigImage image;
        if (!LoadTextsAndImage(opts->file, image, status)) return;
        const std::string csv = ExportCsv(image);
        if (opts->out.empty())
            PrintOut(csv);
        else if (!WriteTextFile(opts->out, csv))
            status = kExitFile;
    });

    CLI::App* imp = app.add_subcommand(
        "import-csv",
        "Apply CSV channels to a data file, with the channel form's typing rules (band check, "
        "correction, step rounding, tone clamping, bandwidth rule of --lid, greyed rows "
        "refused); channels not in the CSV stay as they are");
    imp->add_option("FILE", opts->file, "data file (.dat)")->required();
    imp->add_option("CSV", opts->csv, "CSV with the header row that export-csv writes")->required();
    imp->add_option("-o,--output", opts->out, "data file to write (default: FILE)");
    imp->add_option("--lid", opts->lid, "variant setting")->capture_default_str();
    imp->callback([opts, &status] {
        ConfigImage image;
        if (!LoadTextsAndImage(opts->file, image, status)) return;
        std::string text;
        if (!ReadTextFile(opts->csv, kCsvFileLimit, text)) {
            status = kExitFile;
            return;
        }
        const auto rows = ParseCsv(text);
        std::vector<int> channels;
        if (!ValidateRows(rows, image, opts->csv, channels)) {
            status = kExitInput;
            return;
        }
        const bool restricted = IsRestrictedVariant(opts->lid);
        for (std::size_t i = 0; i < channels.size(); ++i)
            ApplyRow(image, channels[i], rows[i + 1], restricted);
        if (!SaveImageFile(opts->out.empty() ? opts->file : opts->out, image)) status = kExitFile;
    });
}

}  // namespace tarnwick::cli
