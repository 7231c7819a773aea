/*
 * Runs the programs under test as child processes. RunProgram spawns one with its standard streams
 * on pipes, feeds it optional input, and collects output until both output pipes close or the
 * timeout passes; it then reaps the child and reports its status. SimProcess keeps the simulator
 * running in the background, reads the pseudo-terminal path it prints first, and stops it when
 * destroyed. ScratchDir makes a temporary directory that is removed with its contents on
 * destruction, and the other helpers read files the programs leave behind.
 */
#include "SimHarness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Maps a wait status to a shell-style number: the exit code, or 128 plus the signal number, so
// SIGKILL gives 137; anything else gives -1.
int DecodeStatus(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

// Starts path; each of the three descriptors is dup2'ed onto 0, 1, 2 unless it is -1.
pid_t Spawn(const std::string& path, const std::vector<std::string>& args,
            std::array<int, 3> stdio) {
    // The const_cast only matches posix_spawn's parameter type; argv points into path and args,
    // which outlive the call, and ends with a null.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int target = 0; target < 3; ++target) {
        // The pipe ends are close-on-exec, but the dup2 copies on 0, 1 and 2 are not, so the child
        // keeps only its standard streams. A -1 leaves that stream inherited from the test.
        if (stdio[target] >= 0) posix_spawn_file_actions_adddup2(&actions, stdio[target], target);
    }
    pid_t pid = -1;
    if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for pid until the deadline; returns the raw status, or nullopt if it still runs.
std::optional<int> WaitUntil(pid_t pid, Clock::time_point deadline) {
    while (true) {
        int raw = 0;
        // WNOHANG makes each pass a check, repeated every 5 ms, so a deadline of now checks once.
        // A waitpid error is returned as raw status -1.
        const pid_t done = waitpid(pid, &raw, WNOHANG);
        if (done == pid) return raw;
        if (done < 0) return -1;
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(5ms);
    }
}

int KillAndWait(pid_t pid, int signal) {
    kill(pid, signal);
    // The process gets 5 seconds to end on the first signal before SIGKILL and a wait without
    // limit.
    if (auto raw = WaitUntil(pid, Clock::now() + 5s)) return DecodeStatus(*raw);
    kill(pid, SIGKILL);
    int raw = 0;
    waitpid(pid, &raw, 0);
    return DecodeStatus(raw);
}

}  // namespace

std::string ProgramPath(std::string_view name) {
    return std::string(TARNWICK_BIN_DIR) + "/" + std::string(name);
}

ProgramResult RunCli(const std::vector<std::string>& args) {
    return RunProgram(ProgramPath("tarnwick-cli"), args, 20s);
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args,
                         std::chrono::milliseconds timeout, const std::string& stdinText) {
    ProgramResult result;
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0) return result;
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return result;
    const pid_t pid = Spawn(path, args, {in[0], out[1], err[1]});
    // The parent drops the child's ends, so the output pipes reach end of file once the child
    // exits.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        for (int fd : {in[1], out[0], err[0]}) close(fd);
        return result;
    }
    signal(SIGPIPE, SIG_IGN);  // a program that ignores its input must not end the test
    std::size_t fed = 0;
    int feed = in[1];
    // With no input the pipe is closed at once, so the child reads end of file; poll ignores the
    // negative descriptor.
    if (stdinText.empty()) {
        close(feed);
        feed = -1;
    }
    std::array<pollfd, 3> fds{pollfd{out[0], POLLIN, 0}, pollfd{err[0], POLLIN, 0},
                              pollfd{feed, POLLOUT, 0}};
    std::array<std::string*, 2> sinks{&result.out, &result.err};
    const auto deadline = Clock::now() + timeout;
    // Reading both pipes in one loop keeps the child from blocking on a full pipe. Input is
    // written whenever the pipe can take it, but only while output is still open.
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms) {
            result.timedOut = true;
            break;
        }
        if (poll(fds.data(), fds.size(), static_cast<int>(left.count())) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(count));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
        if (fds[2].fd >= 0 && fds[2].revents != 0) {
            const ssize_t count = write(feed, stdinText.data() + fed, stdinText.size() - fed);
            if (count > 0) fed += static_cast<std::size_t>(count);
            // Input is closed once it is fully written or a write fails, e.g. because the child
            // closed its end, so the child sees end of file.
            if (count <= 0 || fed == stdinText.size()) {
                close(feed);
                fds[2].fd = -1;
            }
        }
    }
    for (const auto& fd : fds) {
        if (fd.fd >= 0) close(fd.fd);
    }
    if (result.timedOut) {
        // A timed-out child is killed at once, so its status is 137.
        result.status = KillAndWait(pid, SIGKILL);
    } else {
        int raw = 0;
        waitpid(pid, &raw, 0);
        result.status = DecodeStatus(raw);
    }
    return result;
}

SimProcess::SimProcess(const std::vector<std::string>& args) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return;
    // Only standard output is piped; the simulator shares the test's standard input and error.
    pid_ = Spawn(ProgramPath("tarnwick-sim"), args, {-1, out[1], -1});
    close(out[1]);
    stdout_ = out[0];
    if (pid_ < 0) return;
    // The first line is the pseudo-terminal's path.
    std::string line;
    const auto deadline = Clock::now() + 5s;
    while (Clock::now() < deadline) {
        pollfd fd{stdout_, POLLIN, 0};
        if (poll(&fd, 1, 50) <= 0) continue;
        char c = 0;
        // Reads one byte at a time for up to 5 seconds, so nothing past the first line is
        // consumed. End of file, or no newline in time, leaves ptyPath_ untouched.
        if (read(stdout_, &c, 1) != 1) break;
        if (c == '\n') {
            ptyPath_ = line;
            break;
        }
        line += c;
    }
}

SimProcess::~SimProcess() {
    Stop();
}

bool SimProcess::Running() {
    if (pid_ < 0) return false;
    // Reaps the simulator if it has ended and keeps its status for Stop to return.
    if (auto raw = WaitUntil(pid_, Clock::now())) {
        status_ = DecodeStatus(*raw);
        pid_ = -1;
    }
    return pid_ >= 0;
}

int SimProcess::Stop() {
    if (pid_ >= 0) {
        // Sends SIGTERM first and SIGKILL after 5 seconds. Resetting pid_ and stdout_ lets a
        // second Stop, as from the destructor, just return the stored status.
        status_ = KillAndWait(pid_, SIGTERM);
        pid_ = -1;
    }
    if (stdout_ >= 0) {
        close(stdout_);
        stdout_ = -1;
    }
    return status_;
}

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-e2e-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place; on failure dir_ stays empty and the destructor removes
    // nothing.
    if (mkdtemp(pattern.data())) dir_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing inside a destructor.
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

std::string ScratchDir::Path(std::string_view name) const {
    return dir_ + "/" + std::string(name);
}

std::optional<std::vector<std::uint8_t>> ReadSavedImage(const std::string& path,
                                                        std::chrono::milliseconds timeout) {
    constexpr std::size_t kHeader = 16, kImage = 2048;
    const auto deadline = Clock::now() + timeout;
    while (!std::filesystem::exists(path)) {
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(10ms);
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // The file must be exactly a 16-byte header opening with the six-character tag plus 2048 image
    // bytes; only the image is returned.
    if (bytes.size() != kHeader + kImage ||
        std::string(bytes.begin(), bytes.begin() + 6) != "MT5190") {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(bytes.begin() + kHeader, bytes.end());
}

std::vector<std::string> ReadFrameLog(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> frames;
    for (std::string line; std::getline(in, line);) {
        // Keeps only frame lines, those starting with "< " or "> ", marker included.
        if (line.starts_with("< ") || line.starts_with("> ")) frames.push_back(line);
    }
    return frames;
}

}  // namespace e2e
