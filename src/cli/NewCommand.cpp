/*
 * Adds the `new` subcommand, which builds a fresh configuration image for a model code and band
 * byte and saves it as a data file. The band byte is either given or taken from what model
 * selection writes into a scratch image. Either way it is then checked against the model's band
 * entries. The image is filled in a fixed order: model code and band byte first, then blank
 * content, then test defaults.
 */
#include <fmt/core.h>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/model/BlankImage.h"
#include "core/model/ModelSelection.h"
#include "core/model/TestDefaults.h"

namespace tarnwick::cli {

namespace {
// The band byte the Model dialog writes when the model is chosen.
std::uint8_t DefaultBandByte(int modelIndex) {
    // A throwaway image, board and trunking flag. Only the band byte that ChooseModel leaves in
    // the scratch image is kept.
    ConfigImage scratch;
    BoardDataBlock board;
    bool smarTrunk = false;
    ModelSelection selection(scratch, board, false, smarTrunk);
    selection.ChooseModel(modelIndex);
    return scratch.BandByte();
}

// Linear search over the model's band entries: true only when some entry carries exactly this
// byte.
bool BandAllowed(int modelIndex, std::uint8_t band) {
    for (const BandEntry& e : BandEntries(modelIndex))
        if (e.bandByte == band) return true;
    return false;
}
}  // namespace

void AddNewCommand(CLI::App& app, int& status) {
    struct Options {
        std::string model, out;
        std::optional<unsigned> band;
    };
    // Shared so that the callback, which runs after parsing, still reaches the parsed values after
    // this function has returned.
    auto opts = std::make_shared<Options>();
    CLI::App* cmd =
        app.add_subcommand("new", "Write the configuration New gives for a radio identity");
    cmd->add_option("--model", opts->model, "model code: RA100, RA180, RB100 or RB180")->required();
    cmd->add_option("--band", opts->band,
                    "band byte, e.g. 0x31 (default: the model's first choice)");
    cmd->add_option("-o,--output", opts->out, "data file to write")->required();
    cmd->callback([opts, &status] {
        if (!LoadTexts()) {
            status = kExitLanguage;
            return;
        }
        // ModelIndex gives a negative index for an unknown code, which is reported with the model
        // label and kExitInput.
        const int model = ModelIndex(opts->model);
        if (model < 0) {
            fmt::print(stderr, "{}: {}\n", T(tarnwick::txt::ModelLabel), opts->model);
            status = kExitInput;
            return;
        }
        // An explicit band is narrowed to a byte here, so 0x131 becomes 0x31. This is why the
        // range is checked separately below.
        const std::uint8_t band =
            opts->band ? static_cast<std::uint8_t>(*opts->band) : DefaultBandByte(model);
        // Out-of-range values are refused alongside unknown bands. value_or makes the message show
        // the value as typed, e.g. 0x131, not its narrowed byte.
        if ((opts->band && *opts->band > 0xFF) || !BandAllowed(model, band)) {
            fmt::print(stderr, "{}: 0x{:02X}\n", T(tarnwick::txt::BandLabel),
                       opts->band.value_or(band));
            status = kExitInput;
            return;
        }
        // MakeBlankImage and ApplyTestDefaults run on an image that already carries the model code
        // and band byte.
        ConfigImage image;
        image.SetModelCode(opts->model);
        image[off::BandByte] = band;
        BoardDataBlock board;
        MakeBlankImage(image, board);
        ApplyTestDefaults(image);
        if (!SaveImageFile(opts->out, image)) status = kExitFile;
    });
}

}  // namespace tarnwick::cli
