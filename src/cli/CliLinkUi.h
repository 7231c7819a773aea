#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/link/LinkUi.h"

namespace tarnwick::cli {

// The options every radio verb takes.
struct RadioOptions {
    std::string port;
    bool yes = false;
    int retries = 2;
    std::string lid = "000000";
};

// --port, and with `questions` --yes and --retries.
void AddCommonOptions(CLI::App* cmd, RadioOptions& o, bool questions);

// Questions answered from --yes and --retries; every message goes to stderr. With `confirmed`
// the Read and Write questions are answered OK: running the verb was the confirmation.
class CliUi : public link::LinkUi {
public:
    CliUi(bool yes, int retries, std::optional<std::string> password, bool confirmed = false)
        : yes_(yes), confirmed_(confirmed), retriesLeft_(retries), password_(std::move(password)) {}

    link::Answer Ask(const link::Message& m) override;
    void Report(const link::Message& m, const std::vector<std::string>& lines) override;
    bool AskPassword(const std::function<bool(const std::string&)>& accept, const std::string&,
                     const std::string&) override;
    // The trunking board's access code comes from --code.
    void SetAccessCode(std::string code) { accessCode_ = std::move(code); }
    bool AskAccessCode(const std::string&, std::string& code) override;
    void ProgressBegin(int, int) override {}
    void ProgressSet(int) override {}
    void ProgressEnd() override {}

private:
    bool yes_;
    bool confirmed_;
    int retriesLeft_;
    std::optional<std::string> password_;
    std::optional<std::string> accessCode_;
};

}  // namespace tarnwick::cli
