/*
 * Entry point of the command-line tool. It registers every verb on one CLI11 app that needs
 * exactly one subcommand and lets parsing run the chosen verb's callback. The status that callback
 * left becomes the exit code.
 */
#include <cstdio>
#include <exception>

#include "cli/CliSupport.h"
#include "cli/Commands.h"

using namespace tarnwick;

namespace {
int Run(int argc, char** argv) {
    CLI::App app{"tarnwick-cli: command-line companion of Tarnwick"};
    app.require_subcommand(1);
    app.footer(
        "Exit status: 0 done; 1 language files missing or damaged (diff: the files differ); 2 bad arguments; "
        "3 a file could not be read, was refused or could not be written; 4 refused input; "
        "5 the radio or board conversation failed, was refused or cancelled.");
    // Each verb gets this variable by reference and writes its exit code into it from its
    // callback.
    int status = cli::kExitOk;
    cli::AddShowCommand(app, status);
    cli::AddNewCommand(app, status);
    cli::AddSettingsCommands(app, status);
    cli::AddCsvCommands(app, status);
    cli::AddRadioCommands(app, status);
    cli::AddToolCommands(app, status);
    cli::AddAlertWavCommand(app, status);
    cli::AddFleetCommand(app, status);
#ifdef TARNWICK_PRINT
    cli::AddPrintCommand(app, status);
#endif
    cli::AddBoardCommands(app, status);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help or the parse error. Its 0, as for a help request, becomes
        // success, and anything else becomes a usage error.
        const int rc = app.exit(e);
        return rc == 0 ? cli::kExitOk : cli::kExitUsage;
    }
    return status;
}
}  // namespace

int main(int argc, char** argv) {
    // Stays kExitFile when Run throws.
    int status = cli::kExitFile;
    // The last resort: whatever a verb did not foresee ends with a message, not an abort.
    // Such faults come from files and the system far more than from arguments.
    try {
        status = Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarnwick-cli: stopped by an unexpected error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "tarnwick-cli: stopped by an unexpected error\n");
    }
    // A failure to finish standard output only turns success into a failure; an earlier failure
    // code is kept.
    if (!cli::FinishStandardOutput() && status == cli::kExitOk) status = cli::kExitFile;
    return status;
}
