#pragma once

// Helpers for tests that run our programs: start a virtual radio (tarnwick-sim) on a
// pseudo-terminal, run a program to its end and capture what it prints, read what the radio saved.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Timeouts read best as 20s or 500ms in every test that uses these helpers.
using namespace std::chrono_literals;

namespace e2e {

// Full path of one of the project's programs (all are built into one folder).
std::string ProgramPath(std::string_view name);

struct ProgramResult {
    int status = -1;  // exit status; 128 + signal number when killed; -1 when it did not start
    bool timedOut = false;
    std::string out;
    std::string err;
};

// Runs path with args to its end, with stdinText on its standard input, and captures its
// standard output and error. A program still running after timeout is killed (timedOut set).
ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args,
                         std::chrono::milliseconds timeout = 60s,
                         const std::string& stdinText = {});
// tarnwick-cli with args, given 20 seconds.
ProgramResult RunCli(const std::vector<std::string>& args);
// A whole file's bytes; empty when it cannot be read.
std::string FileBytes(const std::string& path);

// A running tarnwick-sim, stopped (SIGTERM, then waited for) when the object goes away.
// Its standard error goes to the test's own.
class SimProcess {
public:
    explicit SimProcess(const std::vector<std::string>& args = {});
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // True once the simulator has named its pseudo-terminal.
    bool Started() const { return !ptyPath_.empty(); }
    // The device to open as the serial port, e.g. /dev/pts/3.
    const std::string& PtyPath() const { return ptyPath_; }
    // False once the process has ended (it does so by itself only after a hangup fault).
    bool Running();
    // Ends the simulator and returns its exit status as RunProgram does; may be called again.
    int Stop();

private:
    pid_t pid_ = -1;
    int stdout_ = -1;
    int status_ = -1;
    std::string ptyPath_;
};

// A new empty folder for one test's files, removed with its content at the end.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string Path(std::string_view name) const;

private:
    std::string dir_;
};

// The 2048-byte image of a data file that the simulator saved with --save. Waits up to timeout
// for the file to appear (the simulator saves when it sees "E", which may be a moment after the
// program ended); delete the file first to wait for a later session. nullopt when no valid data
// file ("MT5190" header, 16 + 2048 bytes) appears.
std::optional<std::vector<std::uint8_t>> ReadSavedImage(const std::string& path,
                                                        std::chrono::milliseconds timeout = 2s);

// The frame lines of a frame log written with --log, remarks left out: "< 50 52 ..." for bytes
// from the program, "> 06" for the simulator's answers, upper-case hex.
std::vector<std::string> ReadFrameLog(const std::string& path);

}  // namespace e2e
