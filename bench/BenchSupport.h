#pragma once

// What the benchmarks share: a virtual radio at 9600 baud, and questions answered Cancel.
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/link/LinkPort.h"
#include "core/link/LinkUi.h"

namespace bench {

class QuietUi : public tarnwick::link::LinkUi {
public:
    using Answer = tarnwick::link::Answer;
    using Buttons = tarnwick::link::Buttons;

    Answer Ask(const tarnwick::link::Message& m) override {
        if (m.buttons == Buttons::RetryCancel) ++errors;
        return m.buttons == Buttons::RetryCancel ? Answer::Cancel : Answer::Ok;
    }
    bool AskPassword(const std::function<bool(const std::string&)>&, const std::string&,
                     const std::string&) override {
        return false;
    }
    void ProgressBegin(int, int) override {}
    void ProgressSet(int) override {}
    void ProgressEnd() override {}
    int errors = 0;
};

// Counts the bytes that cross the line in either direction.
class CountingPort : public tarnwick::link::LinkPort {
public:
    explicit CountingPort(LinkPort& inner) : inner_(inner) {}
    bool SetOpen(bool wanted) override { return inner_.SetOpen(wanted); }
    bool IsOpen() const override { return inner_.IsOpen(); }
    void PurgeInput() override { inner_.PurgeInput(); }
    bool Write(const std::uint8_t* b, std::size_t n) override {
        bytes += n;
        return inner_.Write(b, n);
    }
    bool Read(std::uint8_t* b, std::size_t n) override {
        bytes += n;
        return inner_.Read(b, n);
    }
    int BytesWaiting() override { return inner_.BytesWaiting(); }
    bool WaitForInput(int ms) override { return inner_.WaitForInput(ms); }

    std::size_t bytes = 0;

private:
    LinkPort& inner_;
};

// One line of figures: the elapsed time against the wire time of `bytes` at 9600 baud, 8N2, plus
// the pauses the conversation prescribes.
inline void Report(const std::string& what, double seconds, std::size_t bytes, double pausesMs) {
    const double limit = bytes * 11.0 / 9600.0 + pausesMs / 1000.0;
    fmt::print("{:<28} {:>5} bytes  elapsed {:.3f} s  wire limit {:.3f} s  ratio {:.3f}\n", what,
               bytes, seconds, limit, seconds / limit);
}

// tarnwick-sim at 9600 baud with `args` besides; stopped when the object goes. `pty` stays
// empty when it did not start.
class Sim {
public:
    explicit Sim(std::vector<std::string> args = {}) {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string path = std::string(TARNWICK_BIN_DIR) + "/tarnwick-sim";
        args.insert(args.begin(), {path, "--baud", "9600"});
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(path.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') pty += c;
        close(fds[0]);
    }
    ~Sim() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Sim(const Sim&) = delete;
    Sim& operator=(const Sim&) = delete;

    std::string pty;

private:
    pid_t pid_ = -1;
};

}  // namespace bench
