/*
 * Registers the export-csv and import-csv subcommands, which move a data file's channels to and
 * from CSV text through ExportCsv and ImportCsv. Both callbacks first load the language texts and
 * the image, and when that step fails they return with the status it set. Import reads the CSV
 * through ReadTextFile with kCsvFileLimit and prints every message ImportCsv returns. It saves the
 * image only when the whole text was accepted, so a refused CSV never touches the data file.
 */
#include <fmt/core.h>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/CsvImport.h"
#include "core/app/StartupSettings.h"
#include "core/text/TerminalText.h"

namespace tarnwick::cli {

void AddCsvCommands(CLI::App& app, int& status) {
    struct Options {
        std::string file, csv, out;
        std::string lid = "000000";
    };
    // Both subcommands share one options object, and the shared pointer keeps it alive inside the
    // callbacks after this function returns.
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
        "correction, step rounding, tone clamping, bandwidth rule of --lid for every channel, "
        "greyed rows refused, unchanged cells left alone); channels not in the CSV stay as "
        "they are");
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
        // The --lid text decides, through IsRestrictedVariant, which bandwidth rule ImportCsv
        // applies to every channel.
        const CsvImport import = ImportCsv(image, text, opts->csv, IsRestrictedVariant(opts->lid));
        // The messages quote the file's own fields.
        for (const auto& message : import.messages)
            fmt::print(stderr, "{}\n", EscapeForTerminal(message));
        // A refused CSV exits with kExitInput and nothing is saved; warnings alone do not stop the
        // save.
        if (!import.accepted) {
            status = kExitInput;
            return;
        }
        // Without --output the data file given as FILE is rewritten in place.
        if (!SaveImageFile(opts->out.empty() ? opts->file : opts->out, image)) status = kExitFile;
    });
}

}  // namespace tarnwick::cli
