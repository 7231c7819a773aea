/*
 * Adds the alert-wav verb: it loads the language texts and the data file, renders the image's
 * alert steps and writes them as WAV bytes to --output, with kExitFile when that write fails.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/sound/AlertSequence.h"

namespace tarnwick::cli {

void AddAlertWavCommand(CLI::App& app, int& status) {
    struct Options {
        std::string file, out;
    };
    // Shared and captured by value, so the fields the options were bound to live as long as the
    // callback after this function returns.
    auto opts = std::make_shared<Options>();
    CLI::App* cmd = app.add_subcommand(
        "alert-wav",
        "Render the alert tone sequence of a data file to a WAV file, as Play sounds it");
    cmd->add_option("file", opts->file, "data file")->required();
    cmd->add_option("-o,--output", opts->out, "WAV file to write")->required();
    cmd->callback([opts, &status] {
        ConfigImage image;
        if (!LoadTextsAndImage(opts->file, image, status)) return;
        const auto steps = AlertSequenceSteps(image);
        if (!WriteTextFile(opts->out, WaveFileBytes(RenderSequence(steps)))) status = kExitFile;
    });
}

}  // namespace tarnwick::cli
