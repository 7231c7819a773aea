#include <fmt/core.h>

#include <fstream>
#include <set>
#include <sstream>

#include "cli/ChannelRow.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Csv.h"
#include "core/model/ChannelReferences.h"
#include "core/model/Frequency.h"
#include "core/model/Tone.h"

namespace tarnwick::cli {

namespace {
constexpr int kOutOfBand = 3003043;
const std::vector<std::string> kHeader = {"channel",    "rx",   "tx",   "decode",    "encode",
                                          "high_power", "wide", "scan", "signalling"};

std::string Flag(bool empty, bool on) {
    return empty ? "" : on ? "1" : "0";
}

// No tone is an empty cell, which reads back as no tone.
std::string ToneCell(bool present, const std::string& tone) {
    return !present || tone == NoToneText() ? "" : tone;
}

std::string ExportCsv(const ConfigImage& image) {
    std::string out = JoinCsvRow(kHeader);
    for (int n = 1; n <= ChannelCountOf(image); ++n) {
        const ChannelRow r = ReadChannelRow(image, n);
        const bool noTx = r.tx.empty();
        out +=
            JoinCsvRow({std::to_string(n), r.rx, r.tx, ToneCell(!r.empty, r.decode),
                        ToneCell(!r.empty && !noTx, r.encode), Flag(r.empty, r.highPower),
                        Flag(r.empty, r.wide), Flag(r.empty, r.scan), Flag(r.empty, r.signalling)});
    }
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
    if (rows.empty() || rows[0] != kHeader) {
        fmt::print(stderr, "{}: the first row must be: {}", csvPath, JoinCsvRow(kHeader));
        return false;
    }
    std::set<int> seen;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::string where = fmt::format("{}:{}", csvPath, i + 1);
        if (row.size() != kHeader.size()) {
            fmt::print(stderr, "{}: {} fields expected, {} found\n", where, kHeader.size(),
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
        const int count = ChannelCountOf(image);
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
                fmt::print(stderr, "{}: {} must be 1 or 0, not \"{}\"\n", where, kHeader[f],
                           row[f]);
                return false;
            }
        }
        channels.push_back(n);
    }
    return true;
}

// A tone cell as if typed key by key: refused keys drop out, the cell holds five characters.
std::string TypedToneCell(const std::string& cell) {
    std::string typed;
    for (char c : cell) {
        if (typed.size() == 5) break;
        if (static_cast<unsigned char>(c) < 0x20) continue;  // no editing keys in a file
        if (const char accepted = ToneInputCharacter(c, typed)) typed.push_back(accepted);
    }
    return typed;
}

void ApplyRow(ConfigImage& image, int n, const std::vector<std::string>& row) {
    ChannelRecord rec = image.Channel(n);
    const int band = image.BandCode(), variant = image.VariantCode();
    auto warn = [n](const FrequencyEdit& edit) {
        if (edit.outOfBand) fmt::print(stderr, "{} {}: {}\n", kHeader[0], n, T(kOutOfBand));
    };
    warn(StoreRxFrequency(rec, row[1], band, variant));
    if (!rec.RxSet()) return;
    const FrequencyEdit tx = StoreTxFrequency(rec, row[2], band, variant);
    warn(tx);
    if (!rec.TxSet()) DropEmergencyReferenceOnTxClear(image, n);
    StoreTypedTone(rec, ToneSlot::Decode, TypedToneCell(row[3]));
    if (rec.TxSet()) StoreTypedTone(rec, ToneSlot::Encode, TypedToneCell(row[4]));
    if (auto v = ParseFlag(row[5])) rec.SetHighPower(*v);
    if (auto v = ParseFlag(row[6])) rec.SetWide(*v);
    if (auto v = ParseFlag(row[7])) rec.SetScanAdd(*v);
    if (auto v = ParseFlag(row[8])) rec.SetSignalling(*v);
}
}  // namespace

void AddCsvCommands(CLI::App& app, int& status) {
    struct Options {
        std::string file, csv, out;
    };
    auto opts = std::make_shared<Options>();

    CLI::App* exp = app.add_subcommand("export-csv", "Write the channels of a data file as CSV");
    exp->add_option("FILE", opts->file, "data file (.dat)")->required();
    exp->add_option("-o,--output", opts->out, "CSV file to write (default: standard output)");
    exp->callback([opts, &status] {
        ConfigImage image;
        if (!LoadTextsAndImage(opts->file, image, status)) return;
        const std::string csv = ExportCsv(image);
        if (opts->out.empty()) {
            fmt::print("{}", csv);
            return;
        }
        std::ofstream out(opts->out, std::ios::binary | std::ios::trunc);
        out << csv;
        out.flush();
        if (!out) {
            fmt::print(stderr, "{}: cannot be written\n", opts->out);
            status = kExitFile;
        }
    });

    CLI::App* imp = app.add_subcommand(
        "import-csv",
        "Apply CSV channels to a data file, with the channel form's typing rules (band check, "
        "correction, step rounding, tone clamping); channels not in the CSV stay as they are");
    imp->add_option("FILE", opts->file, "data file (.dat)")->required();
    imp->add_option("CSV", opts->csv, "CSV with the header row that export-csv writes")->required();
    imp->add_option("-o,--output", opts->out, "data file to write (default: FILE)");
    imp->callback([opts, &status] {
        ConfigImage image;
        if (!LoadTextsAndImage(opts->file, image, status)) return;
        std::ifstream in(opts->csv, std::ios::binary);
        if (!in) {
            fmt::print(stderr, "{}: cannot be read\n", opts->csv);
            status = kExitFile;
            return;
        }
        std::stringstream text;
        text << in.rdbuf();
        const auto rows = ParseCsv(text.str());
        std::vector<int> channels;
        if (!ValidateRows(rows, image, opts->csv, channels)) {
            status = kExitInput;
            return;
        }
        for (std::size_t i = 0; i < channels.size(); ++i) ApplyRow(image, channels[i], rows[i + 1]);
        const DroppedReferences dropped = CheckChannelReferences(image, 0);
        if (dropped.emergency) Say(tarnwick::txt::EmergencyChannelCleared);
        if (dropped.data) Say(tarnwick::txt::DataChannelCleared);
        if (!SaveImageFile(opts->out.empty() ? opts->file : opts->out, image)) status = kExitFile;
    });
}

}  // namespace tarnwick::cli
