#pragma once

#include <CLI/CLI.hpp>

namespace tarnwick::cli {

// Exit statuses of tarnwick-cli; listed in --help.
enum ExitStatus : int {
    kExitOk = 0,
    kExitLanguage = 1,  // language files missing or damaged
    kExitUsage = 2,     // bad arguments
    kExitFile = 3,      // a file could not be read, was refused, or could not be written
    kExitInput = 4,     // refused input (CSV rows, values)
    kExitRadio = 5,     // the radio or board conversation failed, was refused or cancelled
};

// Each verb registers its subcommand and sets the exit status through `status`.
void AddShowCommand(CLI::App& app, int& status);
void AddNewCommand(CLI::App& app, int& status);
void AddCsvCommands(CLI::App& app, int& status);
void AddRadioCommands(CLI::App& app, int& status);     // ports, info, read, write, alignment
void AddSettingsCommands(CLI::App& app, int& status);  // get, set
void AddToolCommands(CLI::App& app, int& status);      // diff, check
void AddAlertWavCommand(CLI::App& app, int& status);
void AddFleetCommand(CLI::App& app, int& status);
// Only where Qt is at hand: it draws the pages.
void AddPrintCommand(CLI::App& app, int& status);
void AddBoardCommands(CLI::App& app, int& status);  // board-read, board-write

}  // namespace tarnwick::cli

namespace tarnwick::cli {

// Loads the language files beside the executable once; on failure prints the fixed
// message and returns false (the verb then ends with kExitLanguage).
bool LoadTexts();

}  // namespace tarnwick::cli
