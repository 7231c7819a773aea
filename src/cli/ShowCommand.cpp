/*
 * Renders a data file for the `show` subcommand, as text or as JSON, from one loaded image and a
 * trunking board block. Both renderings take the identity names, then walk channels 1 up to the
 * layout's visible row count cell by cell through the channel form, then the two message lines.
 * The trunking parts and setting parts come last from their own modules. In JSON the settings must
 * be added after the "message" key, since AddSettingObjects skips any area whose key is already
 * present.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "cli/BoardFile.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/SettingsOutput.h"
#include "cli/Show.h"
#include "cli/TrunkingOutput.h"
#include "core/model/DataFile.h"
#include "core/model/IdentityNames.h"
#include "core/text/TerminalText.h"
#include "core/view/ChannelForm.h"

namespace tarnwick::cli {

namespace {
namespace txt {
constexpr int ModelLabel = 3005023, BandLabel = 3005027;
}  // namespace txt

std::string ModelText(const ConfigImage& image, const IdentityTextIds& ids) {
    // A zero model id means the identity has no known name, and the raw model code from the file
    // is shown instead.
    if (!ids.model) return image.ModelCode();
    return fmt::format("{} ({})", T(ids.model), T(ids.familyLabel));
}

std::string IdentityHex(const ConfigImage& image) {
    std::string hex;
    // Each byte from off::ModelCode up to, but not including, off::IdentityEnd is printed as two
    // hex digits with single spaces between, e.g. "0A 1F 00".
    for (std::size_t o = off::ModelCode; o < off::IdentityEnd; ++o)
        hex += fmt::format("{}{:02X}", hex.empty() ? "" : " ", image[o]);
    return hex;
}

}  // namespace

// The model code and the message lines come from the file as they are: escaped, so that a
// hostile file cannot steer the terminal.
std::string ShowText(const ConfigImage& image, const BoardDataBlock& block) {
    const IdentityTextIds ids = IdentityNames(image);
    std::string out;
    out += fmt::format("{}: {}\n", T(txt::ModelLabel), EscapeForTerminal(ModelText(image, ids)));
    out += fmt::format("{}: {} ({})\n", T(txt::BandLabel), T(ids.band), T(ids.variant));
    out += fmt::format("0x3C0: {}\n\n", IdentityHex(image));
    // Channel number, then the form's columns but the detail button.
    const int widths[] = {3, 10, 10, 7, 7, 10, 10, 8, 0};
    auto printRow = [&widths, &out](const std::vector<std::string>& fields) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i)
            line += fmt::format("{:<{}}{}", fields[i], widths[i], i + 1 < fields.size() ? " " : "");
        out += line + "\n";
    };
    std::vector<std::string> header = {""};
    for (std::size_t c = 0; c < ChannelFieldNames().size(); ++c)
        header.push_back(T(HeaderTextId(static_cast<Column>(c))));
    printRow(header);
    // Only the rows the current layout shows are listed, numbered from 1 as the form numbers them.
    for (int n = 1; n <= VisibleRowCount(CurrentLayout(image)); ++n) {
        std::vector<std::string> fields = {std::to_string(n)};
        for (std::size_t c = 0; c < ChannelFieldNames().size(); ++c)
            fields.push_back(CellText(image, {n, static_cast<Column>(c)}));
        printRow(fields);
    }
    // The message lines come from raw image bytes and are escaped, like the model code above.
    out +=
        fmt::format("\n{}\n{}\n", EscapeForTerminal(MessageLine(&image.Raw()[off::MessageLine1])),
                    EscapeForTerminal(MessageLine(&image.Raw()[off::MessageLine2])));
    return out + ChannelDetailSections(image) + TrunkingSections(image, block) +
           SettingSections(image);
}

std::string ShowJson(const ConfigImage& image, const BoardDataBlock& block) {
    const IdentityTextIds ids = IdentityNames(image);
    nlohmann::json j;
    j["model"] = image.ModelCode();
    j["model_name"] = ModelText(image, ids);
    // Numbers, not text, so JSON readers get the band byte and flags as integers.
    j["band_byte"] = image.BandByte();
    j["band_name"] = T(ids.band);
    j["variant_name"] = T(ids.variant);
    j["flags"] = image[off::Flags];
    j["second_generation"] = IsSecondGeneration(image);
    j["channels"] = nlohmann::json::array();
    for (int n = 1; n <= VisibleRowCount(CurrentLayout(image)); ++n) {
        nlohmann::json c = {{"channel", n}};
        for (std::size_t f = 0; f < ChannelFieldNames().size(); ++f) {
            const Cell cell{n, static_cast<Column>(f)};
            const std::string text = CellText(image, cell);
            nlohmann::json& v = c[ChannelFieldNames()[f]];
            if (!IsChoiceColumn(cell.column))
                v = text;
            else if (!text.empty())
                v = ChoiceEntry(image.Channel(n), cell.column) == 1;
        }
        // A channel's details go into its object before the object is appended to the array.
        AddChannelDetails(image, n, c);
        j["channels"].push_back(c);
    }
    // Left unescaped here: JSON escapes control characters itself, and invalid UTF-8 is replaced
    // at dump time.
    j["message"] = {MessageLine(&image.Raw()[off::MessageLine1]),
                    MessageLine(&image.Raw()[off::MessageLine2])};
    AddTrunkingObjects(image, block, j);
    // This must follow the "message" key, because AddSettingObjects leaves an existing key alone
    // instead of overwriting it.
    AddSettingObjects(image, j);
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void AddShowCommand(CLI::App& app, int& status) {
    struct Options {
        std::string file, board;
        bool json = false;
    };
    auto opts = std::make_shared<Options>();
    CLI::App* cmd =
        app.add_subcommand("show", "Show a data file: identity, channels and message lines");
    cmd->add_option("FILE", opts->file, "data file (.dat)")->required();
    cmd->add_flag("--json", opts->json,
                  "JSON output: model, model_name, band_byte, band_name, variant_name, flags, "
                  "second_generation, channels[] {channel, rx, tx, decode, encode, high_power, "
                  "wide, scan, signalling, details{...}}, message[2], trunking_groups[] {group, "
                  "rows[] {row, rx, tx, decode, encode, power, bandwidth, beat_shift}}, "
                  "board{...} (with a trunking board), settings{<area>{...}}");
    cmd->add_option("--board", opts->board,
                    "the trunking board's data block (400 hex characters); without it the "
                    "board's settings show what a new configuration holds");
    cmd->callback([opts, &status] {
        ConfigImage image;
        BoardDataBlock block;
        if (!LoadTextsAndImage(opts->file, image, status)) return;
        if (!opts->board.empty() && !LoadBoardFile(opts->board, block, false)) {
            status = kExitFile;
            return;
        }
        // Only the chosen rendering is built and printed.
        PrintOut(opts->json ? ShowJson(image, block) : ShowText(image, block));
    });
}

}  // namespace tarnwick::cli
