// The trunking board verbs: the board's data block read into a text file and written from one,
// in the same conversation as the application, the access code taken from --code.
#include <fmt/core.h>

#include <optional>
#include <string>

#include "cli/BoardFile.h"
#include "cli/CliLinkUi.h"
#include "cli/Commands.h"
#include "core/link/CBoardLink.h"
#include "core/link/CCommPort.h"
#include "core/link/PortChoice.h"
#include "core/trunking/BoardFields.h"

namespace tarnwick::cli {

namespace {

// Of `radio`, only port and retries are set from the command line here; `file` is the output of
// board-read and the input of board-write.
struct BoardOptions {
    RadioOptions radio;
    std::string code;
    std::optional<std::string> newCode;
    std::string file;
};

// The check returns an empty string to accept and a message to refuse; "NNNNN" is the description
// shown for the option.
const CLI::Validator kFiveDigits(
    [](const std::string& text) {
        return IsAccessCode(text) ? std::string{} : "five digits expected";
    },
    "NNNNN");

// Both board verbs take the same three options; --code is required and must pass kFiveDigits
// before any callback runs.
void AddBoardOptions(CLI::App* cmd, BoardOptions& o) {
    cmd->add_option("--port,-p", o.radio.port, "COMn, a port number or a device path")->required();
    cmd->add_option("--code", o.code, "the board's access code")->required()->check(kFiveDigits);
    cmd->add_option("--retries", o.radio.retries, "Retry answers after communication errors")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
}

// Runs `work` on the board port; the exit status follows its result.
template <typename Work>
int WithBoard(const BoardOptions& o, Work work) {
    // The texts are loaded first, so a language failure gives kExitLanguage before the port is
    // touched.
    if (!LoadTexts()) return kExitLanguage;
    link::CCommPort port;
    // A --port that cannot be applied is echoed as given and ends the verb with kExitUsage.
    if (!link::ApplyPortChoice(port, o.radio.port)) {
        std::fprintf(stderr, "--port: %s\n", o.radio.port.c_str());
        return kExitUsage;
    }
    // Running the verb was the confirmation.
    CliUi ui(false, o.radio.retries, std::nullopt, true);
    // AskAccessCode answers with this code, the one the board holds now.
    ui.SetAccessCode(o.code);
    link::BoardState state;
    link::CBoardLink board(port, ui, state);
    // Whatever `work` returns becomes the verb's exit status.
    return work(board, state);
}

}  // namespace

void AddBoardCommands(CLI::App& app, int& status) {
    // Static because CLI11 keeps references to the option fields and the callbacks use readOpts
    // after AddBoardCommands has returned.
    static BoardOptions readOpts;
    auto* read = app.add_subcommand(
        "board-read", "Read the trunking board's data block into a text file (400 characters)");
    AddBoardOptions(read, readOpts);
    read->add_option("-o,--output", readOpts.file,
                     "block file to write; characters the board does not send are kept from it")
        ->required();
    read->callback([&status] {
        status = WithBoard(readOpts, [](link::CBoardLink& board, link::BoardState&) {
            BoardDataBlock block;
            // The output file is read first, with a missing file giving a new block; an existing
            // file that is not a valid block stops the verb with kExitFile before the board is
            // asked.
            if (!LoadBoardFile(readOpts.file, block, true)) return static_cast<int>(kExitFile);
            // The board fills the block in place, so characters it does not send keep the values
            // loaded from the file.
            if (!board.ReadFromBoard(block)) return static_cast<int>(kExitRadio);
            // The file is only rewritten after a successful read.
            return SaveBoardFile(readOpts.file, block) ? static_cast<int>(kExitOk)
                                                       : static_cast<int>(kExitFile);
        });
    });

    static BoardOptions writeOpts;
    auto* write = app.add_subcommand("board-write", "Write a block file into the trunking board");
    AddBoardOptions(write, writeOpts);
    write->add_option("file", writeOpts.file, "block file to send")->required();
    write
        ->add_option("--new-code", writeOpts.newCode,
                     "give the board this access code from now on (sent in the block; --code is "
                     "still the one it holds now)")
        ->check(kFiveDigits);
    write->callback([&status] {
        status = WithBoard(writeOpts, [](link::CBoardLink& board, link::BoardState& state) {
            BoardDataBlock block;
            // Here a missing file is refused: the block to send must come from an existing file.
            if (!LoadBoardFile(writeOpts.file, block, false)) return static_cast<int>(kExitFile);
            // The new code goes into the block before it is sent; the session still opens with
            // --code.
            if (writeOpts.newCode) link::SetNewAccessCode(block, state, *writeOpts.newCode);
            return board.WriteToBoard(block) ? static_cast<int>(kExitOk)
                                             : static_cast<int>(kExitRadio);
        });
    });
}

}  // namespace tarnwick::cli
