/*
 * Answers link questions for command-line verbs: each message is printed to stderr, then OK/Cancel
 * questions are answered from `confirmed` and --yes, Retry/Cancel questions from a retry budget
 * that runs down over the whole run, and passwords and access codes from values given at
 * construction.
 */
#include "cli/CliLinkUi.h"

#include <cstdio>

#include "cli/CliSupport.h"
#include "core/link/LinkTexts.h"
#include "core/text/TerminalText.h"

namespace tarnwick::cli {

using link::Answer;
using link::Buttons;

void AddCommonOptions(CLI::App* cmd, RadioOptions& o, bool questions) {
    cmd->add_option("--port,-p", o.port, "COMn, a port number or a device path")->required();
    if (!questions) return;
    cmd->add_flag("--yes,-y", o.yes, "answer OK to every OK/Cancel question");
    cmd->add_option("--retries", o.retries, "Retry answers after communication errors")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
}

Answer CliUi::Ask(const link::Message& m) {
    // The two texts run together; an escaped detail goes on its own line and a caption, when set,
    // is put in front.
    std::string text = T(m.textId) + T(m.secondTextId);
    if (!m.detail.empty()) text += "\n" + EscapeForTerminal(m.detail);
    if (m.captionId) text = T(m.captionId) + ": " + text;
    std::fprintf(stderr, "%s\n", text.c_str());
    switch (m.buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkCancel:
            // Only these four questions are answered by `confirmed`; every other OK/Cancel
            // question depends on --yes.
            if (confirmed_ &&
                (m.textId == link::txt::ReadQuestion || m.textId == link::txt::WriteQuestion ||
                 m.textId == link::txt::BoardReadQuestion ||
                 m.textId == link::txt::BoardWriteQuestion))
                return Answer::Ok;
            return yes_ ? Answer::Ok : Answer::Cancel;
        case Buttons::RetryCancel:
            // The budget is shared by all errors: with retries 2, the first two errors get Retry
            // and the third gets Cancel.
            if (retriesLeft_ <= 0) return Answer::Cancel;
            --retriesLeft_;
            return Answer::Retry;
    }
    // A Buttons value outside the three cases is answered Cancel.
    return Answer::Cancel;
}

void CliUi::Report(const link::Message& m, const std::vector<std::string>& lines) {
    // Ask prints the message and its answer is dropped; the lines follow, escaped and indented by
    // two spaces.
    Ask(m);
    for (const auto& line : lines) std::fprintf(stderr, "  %s\n", EscapeForTerminal(line).c_str());
}

bool CliUi::AskPassword(const std::function<bool(const std::string&)>& accept, const std::string&,
                        const std::string&) {
    // Without --password the caption and label are printed with a pointer to the option and the
    // password is refused.
    if (!password_) {
        std::fprintf(stderr, "%s: %s (--password)\n", T(link::txt::PasswordCaption).c_str(),
                     T(link::txt::PasswordLabel).c_str());
        return false;
    }
    return accept(*password_);
}

}  // namespace tarnwick::cli

namespace tarnwick::cli {

bool CliUi::AskAccessCode(const std::string&, std::string& code) {
    // Without SetAccessCode the question is refused.
    if (!accessCode_) return false;
    code = *accessCode_;
    return true;
}

}  // namespace tarnwick::cli
