#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "cli/ChannelRow.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/model/DataFile.h"
#include "core/model/IdentityNames.h"

namespace tarnwick::cli {

namespace {
namespace txt {
constexpr int ModelLabel = 3005023, BandLabel = 3005027;
constexpr int Rx = 1001059, Tx = 1001057, Decode = 3010049, Encode = 3010047;
constexpr int Power = 3016001, Bandwidth = 3016003, Scan = 3016005, Signalling = 3016007;
constexpr int PowerLow = 3013017, PowerHigh = 3013015, Narrow = 1001031, Wide = 1001029;
constexpr int ScanOff = 3013019, ScanOn = 3013021, SignallingOff = 1001023, SignallingOn = 3013023;
}  // namespace txt

std::string ModelText(const ConfigImage& image, const IdentityTextIds& ids) {
    if (!ids.model) return image.ModelCode();
    return fmt::format("{} ({})", T(ids.model), T(ids.familyLabel));
}

std::string IdentityHex(const ConfigImage& image) {
    std::string hex;
    for (std::size_t o = off::ModelCode; o < off::IdentityEnd; ++o)
        hex += fmt::format("{}{:02X}", hex.empty() ? "" : " ", image[o]);
    return hex;
}

void PrintText(const ConfigImage& image) {
    const IdentityTextIds ids = IdentityNames(image);
    fmt::print("{}: {}\n", T(txt::ModelLabel), ModelText(image, ids));
    fmt::print("{}: {} ({})\n", T(txt::BandLabel), T(ids.band), T(ids.variant));
    fmt::print("0x3C0: {}\n\n", IdentityHex(image));
    const char* row = "{:<3} {:<10} {:<10} {:<7} {:<7} {:<10} {:<10} {:<8} {}\n";
    fmt::print(fmt::runtime(row), "", T(txt::Rx), T(txt::Tx), T(txt::Decode), T(txt::Encode),
               T(txt::Power), T(txt::Bandwidth), T(txt::Scan), T(txt::Signalling));
    for (int n = 1; n <= ChannelCountOf(image); ++n) {
        const ChannelRow r = ReadChannelRow(image, n);
        auto choice = [&r](bool on, int offId, int onId) {
            return r.empty ? "" : T(on ? onId : offId);
        };
        fmt::print(fmt::runtime(row), n, r.rx, r.tx, r.decode, r.encode,
                   choice(r.highPower, txt::PowerLow, txt::PowerHigh),
                   choice(r.wide, txt::Narrow, txt::Wide),
                   choice(r.scan, txt::ScanOff, txt::ScanOn),
                   choice(r.signalling, txt::SignallingOff, txt::SignallingOn));
    }
    fmt::print("\n{}\n{}\n", MessageLine(&image.Raw()[off::MessageLine1]),
               MessageLine(&image.Raw()[off::MessageLine2]));
}

void PrintJson(const ConfigImage& image) {
    const IdentityTextIds ids = IdentityNames(image);
    nlohmann::json j;
    j["model"] = image.ModelCode();
    j["model_name"] = ModelText(image, ids);
    j["band_byte"] = image.BandByte();
    j["band_name"] = T(ids.band);
    j["variant_name"] = T(ids.variant);
    j["flags"] = image[off::Flags];
    j["second_generation"] = IsSecondGeneration(image);
    j["channels"] = nlohmann::json::array();
    for (int n = 1; n <= ChannelCountOf(image); ++n) {
        const ChannelRow r = ReadChannelRow(image, n);
        nlohmann::json c = {
            {"channel", n}, {"rx", r.rx}, {"tx", r.tx}, {"decode", r.decode}, {"encode", r.encode}};
        if (r.empty) {
            for (const char* k : {"high_power", "wide", "scan", "signalling"}) c[k] = nullptr;
        } else {
            c["high_power"] = r.highPower;
            c["wide"] = r.wide;
            c["scan"] = r.scan;
            c["signalling"] = r.signalling;
        }
        j["channels"].push_back(c);
    }
    j["message"] = {MessageLine(&image.Raw()[off::MessageLine1]),
                    MessageLine(&image.Raw()[off::MessageLine2])};
    fmt::print("{}\n", j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}
}  // namespace

void AddShowCommand(CLI::App& app, int& status) {
    struct Options {
        std::string file;
        bool json = false;
    };
    auto opts = std::make_shared<Options>();
    CLI::App* cmd =
        app.add_subcommand("show", "Show a data file: identity, channels and message lines");
    cmd->add_option("FILE", opts->file, "data file (.dat)")->required();
    cmd->add_flag("--json", opts->json,
                  "JSON output: model, model_name, band_byte, band_name, variant_name, flags, "
                  "second_generation, channels[] {channel, rx, tx, decode, encode, high_power, "
                  "wide, scan, signalling}, message[2]");
    cmd->callback([opts, &status] {
        ConfigImage image;
        if (!LoadTextsAndImage(opts->file, image, status)) return;
        if (opts->json)
            PrintJson(image);
        else
            PrintText(image);
    });
}

}  // namespace tarnwick::cli
