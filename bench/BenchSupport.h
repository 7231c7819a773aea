#pragma once

// What the benchmarks share: a virtual radio at 9600 baud, and questions answered Cancel.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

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
