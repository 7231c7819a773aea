// tarnwick-sim: a virtual radio on a pseudo-terminal, for tests, demos and training.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "BoardSimulator.h"
#include "FaultPlan.h"
#include "FrameLog.h"
#include "ImageFile.h"
#include "PtyLine.h"
#include "Simulator.h"
#include "VirtualRadio.h"

namespace {

// Set only by the handler and read by the simulator loop; volatile sig_atomic_t is the type a
// signal handler may write.
volatile std::sig_atomic_t gStop = 0;
void OnStopSignal(int) {
    gStop = 1;
}

// These defaults are what the help shows. Band and flags stay text until BuildSetup parses them,
// and code and frame gap matter only with --board.
struct Options {
    std::string model = "RB180";
    std::string band = "0x31";
    std::string flags = "0x40";
    unsigned memory = 2048;
    std::string load;
    std::string alignment;
    std::optional<std::string> password;
    std::optional<std::string> info;
    bool incompatible = false;
    bool blank = false;
    unsigned baud = 0;
    unsigned latencyTimerMs = 0;
    std::string log;
    std::string save;
    std::string link;
    std::vector<std::string> faults;
    bool board = false;
    std::string code = "00000";
    unsigned frameGapMs = 30;
};

// Default alignment values: distinct, well inside 0..255.
constexpr std::size_t kDefaultAlignmentBase = 40;

// Base 0 lets stoul take decimal, 0x hex and leading-0 octal, and the whole text must be used and
// fit a byte. So "0x31" gives 49, while "256" and "12a" give nothing. The exceptions stoul throws
// on bad or huge input also end in nothing.
std::optional<std::uint8_t> ParseByte(const std::string& text) {
    try {
        std::size_t used = 0;
        const unsigned long value = std::stoul(text, &used, 0);
        if (used == text.size() && value <= 0xFF) return static_cast<std::uint8_t>(value);
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// As a CLI11 validator it returns an empty string to accept and a message to reject.
std::string CheckByte(const std::string& text) {
    return ParseByte(text) ? std::string{} : "expected a byte value such as 0x31";
}

std::string CheckModel(const std::string& text) {
    // Only characters above blank and below 0x7F count. Where char is signed, bytes from 0x80 on
    // are negative and fail as well.
    const bool printable =
        std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
    return text.size() == 5 && printable ? std::string{} : "expected five characters such as RB180";
}

// Alignment values from a text file: 62 numbers (decimal or 0x hex), separated by blanks,
// commas or line ends. Returns an error text, empty on success.
std::string LoadAlignment(const std::string& path, sim::AlignmentValues& values) {
    std::ifstream in(path);
    if (!in) return fmt::format("cannot read {}", path);
    std::string all{std::istreambuf_iterator<char>(in), {}};
    // Commas become blanks so the stream's word extraction splits on them too.
    std::replace(all.begin(), all.end(), ',', ' ');
    std::istringstream words(all);
    std::string word;
    std::size_t count = 0;
    while (words >> word) {
        const auto value = ParseByte(word);
        // Checking count first rejects an extra value before it is written past the end. Values
        // read before an error stay written.
        if (!value || count == values.size())
            return fmt::format("{}: expected {} values from 0 to 255", path, values.size());
        values[count++] = *value;
    }
    // Too few values is an error as well, reported with the number found.
    if (count != values.size())
        return fmt::format("{}: expected {} values, found {}", path, values.size(), count);
    return {};
}

// Builds the radio from the options; returns an error text, empty on success.
std::string BuildSetup(const Options& options, const CLI::App& app, sim::RadioSetup& setup) {
    auto& memory = setup.memory;
    // Memory and info start as 0xFF, so whatever no option or file sets reads as unprogrammed.
    memory.fill(0xFF);
    setup.info.fill(0xFF);
    const bool loaded = !options.load.empty();
    if (loaded) {
        if (auto error = sim::LoadImageFile(options.load, memory); !error.empty()) return error;
    }
    // A loaded image keeps its own identity unless an option names it.
    const auto given = [&](const char* name) { return !loaded || app.count(name) > 0; };
    const std::string model = options.blank ? "RC100" : options.model;
    // --blank forces the model RC100, and the option definitions already exclude --load and
    // --model alongside it.
    if (given("--model") || options.blank)
        std::copy(model.begin(), model.end(), &memory[sim::kIdentityOffset]);
    // The dereference relies on CheckByte having accepted the text at parse time. The band goes to
    // the sixth identity byte and the flags to the seventh.
    if (given("--band")) memory[sim::kIdentityOffset + 5] = *ParseByte(options.band);
    if (given("--flags")) memory[sim::kIdentityOffset + 6] = *ParseByte(options.flags);

    setup.memorySize = options.memory;
    // Everything from the memory size on is reset to 0xFF, including any part a loaded image
    // filled. A 1024-byte radio thus holds nothing but 0xFF above 0x400.
    std::fill(memory.begin() + options.memory, memory.end(), 0xFF);
    if (options.password) {
        auto* at = &memory[sim::kPasswordOffset];
        // The field is cleared first so a shorter password is padded with 0xFF: "abc" leaves seven
        // 0xFF bytes after it.
        std::fill(at, at + sim::kPasswordSize, 0xFF);
        std::copy(options.password->begin(), options.password->end(), at);
    }
    if (options.info) {
        // A given information text is padded with blanks, whereas an unset one stays all 0xFF.
        setup.info.fill(' ');
        std::copy(options.info->begin(), options.info->end(), setup.info.begin());
    }
    setup.incompatible = options.incompatible;
    // The defaults are written first, so a file from --alignment replaces them all.
    for (std::size_t i = 0; i < setup.alignment.size(); ++i)
        setup.alignment[i] = static_cast<std::uint8_t>(kDefaultAlignmentBase + 3 * i);
    if (!options.alignment.empty()) return LoadAlignment(options.alignment, setup.alignment);
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "tarnwick-sim: a virtual RA100/RA180/RB100/RB180 radio (with --board a SmarTrunk trunking\n"
        "board) on a pseudo-terminal.\n"
        "Prints the pseudo-terminal's path as its first line and serves programming and test-mode\n"
        "sessions (\"PROGRAM\" or \"TUNING \" ... \"E\") until SIGTERM or SIGINT. In test mode "
        "the\n"
        "log notes the test channel, pattern, bandwidth, transmitter, volume and every alignment\n"
        "value as set and as stored."};
    Options options;
    app.add_option("--model", options.model, "Model code of the identity, five characters")
        ->check(CheckModel)
        ->capture_default_str();
    app.add_option("--band", options.band, "Band byte of the identity (memory 0x3C5)")
        ->check(CheckByte)
        ->capture_default_str();
    app.add_option("--flags", options.flags, "Capability byte of the identity (memory 0x3C6)")
        ->check(CheckByte)
        ->capture_default_str();
    app.add_option("--memory", options.memory,
                   "Size of the configuration memory in bytes; on a 1024-byte radio addresses from "
                   "0x400 on read as 0xFF, ignore writes and are saved as 0xFF")
        ->check(CLI::IsMember({1024u, 2048u}))
        ->capture_default_str();
    auto* load = app.add_option("--load", options.load,
                                "Initial memory from a data file; --model, --band and --flags then "
                                "override its identity only when given")
                     ->check(CLI::ExistingFile);
    app.add_option("--alignment", options.alignment,
                   "The 62 alignment values of test mode from a text file (numbers separated by "
                   "blanks, commas or line ends); without it position i holds 40 + 3i")
        ->check(CLI::ExistingFile);
    app.add_option("--password", options.password,
                   "Data password stored at 0x0D0 (up to 10 characters)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return text.size() <= sim::kPasswordSize ? std::string{} : "at most 10 characters";
            },
            ""));
    app.add_option("--info", options.info,
                   "Information text (up to 16 characters; unset when not given)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return text.size() <= sim::kInfoSize ? std::string{} : "at most 16 characters";
            },
            ""));
    app.add_flag("--incompatible", options.incompatible,
                 "Put the incompatibility mark (0xFF) in byte 6 of the version reply");
    app.add_flag("--blank", options.blank,
                 "Answer as a blank radio: identity RC100, memory all 0xFF")
        ->excludes(load)
        ->excludes("--model");
    app.add_option("--baud", options.baud,
                   "Take the wire time of this rate at 8N2 (11 bits a byte) for every byte in both "
                   "directions; without it answer at full speed")
        ->check(CLI::PositiveNumber);
    app.add_option("--latency-timer", options.latencyTimerMs,
                   "Hold answers as a USB serial adapter does: until 62 bytes are pending or MS "
                   "milliseconds have passed since the first of them; 0 hands them on at once")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--log", options.log,
                   "Frame log: '< hex' from the program, '> hex' answers, '# remarks'");
    app.add_option("--save", options.save,
                   "Write the memory as a data file (MT5190 header) whenever a session ends");
    app.add_option("--link", options.link, "Also make a symbolic link to the pseudo-terminal here");
    app.add_option("--fault", options.faults, "Fault injection KIND[@N], see below");
    auto* board = app.add_flag(
        "--board", options.board,
        "Play a SmarTrunk trunking board instead of a radio; --load and --save then name its "
        "memory as a text file of 400 characters 0-9 and A-F, saved whenever a write has ended");
    app.add_option("--code", options.code,
                   "The board's access code, five digits (changed by a "
                   "write: the block carries it)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                const bool digits = std::all_of(text.begin(), text.end(),
                                                [](char c) { return c >= '0' && c <= '9'; });
                return text.size() == 5 && digits ? std::string{} : "five digits";
            },
            ""))
        ->needs(board)
        ->capture_default_str();
    app.add_option("--frame-gap", options.frameGapMs,
                   "Milliseconds the board waits between the frames of a read")
        ->needs(board)
        ->capture_default_str();
    app.footer(std::string(sim::FaultPlan::Help()) + sim::BoardFaults::Help());
    // On a parse error or --help this returns from main with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);

    sim::FaultPlan faults;
    sim::BoardSetup boardSetup;
    boardSetup.code = options.code;
    // Fault texts go to the board's list with --board and to the radio's plan otherwise. The first
    // one refused ends the program with status 2.
    for (const auto& text : options.faults) {
        const auto error = options.board ? boardSetup.faults.Add(text) : faults.Add(text);
        if (!error.empty()) {
            fmt::print(stderr, "tarnwick-sim: --fault: {}\n", error);
            return 2;
        }
    }
    sim::RadioSetup setup;
    // In board mode only --load matters and the radio setup stays unused. Without --load the board
    // memory keeps its default.
    const auto error = options.board ? options.load.empty()
                                           ? std::string{}
                                           : sim::LoadBoardMemory(options.load, boardSetup.memory)
                                     : BuildSetup(options, app, setup);
    if (!error.empty()) {
        fmt::print(stderr, "tarnwick-sim: {}\n", error);
        return 2;
    }
    // A loaded board keeps the code its memory carries unless --code names one.
    if (options.board && !options.load.empty() && app.count("--code") == 0) {
        // CodeIn yields empty when the carried characters are not digits, and the --code default
        // then stays.
        const std::string carried = sim::VirtualBoard::CodeIn(boardSetup.memory);
        if (!carried.empty()) boardSetup.code = carried;
    }
    sim::FrameLog log;
    if (!options.log.empty()) {
        if (auto error = log.Open(options.log); !error.empty()) {
            fmt::print(stderr, "tarnwick-sim: {}\n", error);
            return 2;
        }
    }

    // Stop signals stay blocked except while waiting for the line, so none slips in unnoticed.
    std::signal(SIGPIPE, SIG_IGN);
    // A zeroed sigaction masks no extra signals during the handler and sets no flags.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigset_t stopSignals, unblocked;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // The previous mask is saved in `unblocked`, and taking the two stop signals out of it gives
    // the mask for waiting. A stop signal arriving at any other time stays pending until then.
    sigprocmask(SIG_BLOCK, &stopSignals, &unblocked);
    sigdelset(&unblocked, SIGTERM);
    sigdelset(&unblocked, SIGINT);

    sim::PtyLine line;
    auto lineError = line.Open();
    if (lineError.empty() && !options.link.empty()) lineError = line.Link(options.link);
    // Line errors exit with 1, while option and file errors above exit with 2.
    if (!lineError.empty()) {
        fmt::print(stderr, "tarnwick-sim: {}\n", lineError);
        return 1;
    }
    if (options.baud > 0) {
        // Each byte takes 11 bits of wire time: at 9600 baud that is 11 / 9600 s, about 1.15 ms.
        line.SetByteTime(std::chrono::duration_cast<sim::PtyLine::Clock::duration>(
            std::chrono::duration<double>(11.0 / options.baud)));
    }
    // This is set even for 0, which per the option's help hands answers on at once.
    line.SetLatencyTimer(std::chrono::milliseconds(options.latencyTimerMs));
    // Stdout is flushed at once so a process reading it learns the path before serving begins.
    fmt::print("{}\n", line.Path());
    std::fflush(stdout);

    if (options.board) {
        // VirtualBoard takes its setup by value, so later changes to boardSetup do not reach it.
        sim::VirtualBoard virtualBoard(boardSetup);
        sim::BoardSimulator simulator(virtualBoard, line, log, options.save,
                                      std::chrono::milliseconds(options.frameGapMs));
        // Run gets the stop flag and the waiting mask; once it returns, the program exits with 0.
        simulator.Run(gStop, unblocked);
        return 0;
    }
    sim::VirtualRadio radio(setup);
    // Only the radio simulator gets the fault plan; in board mode the faults travel inside
    // boardSetup.
    sim::Simulator simulator(radio, line, faults, log, options.save);
    simulator.Run(gStop, unblocked);
    return 0;
}
