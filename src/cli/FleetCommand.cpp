// fleet: one template written to many radios, each with its own settings, with a log that
// lets an interrupted job go on where it stopped.
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "cli/CliLinkUi.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/SettingAssignments.h"
#include "core/link/CCommPort.h"
#include "core/link/LinkTexts.h"
#include "core/link/PortChoice.h"
#include "core/link/RadioCommands.h"
#include "core/link/WriteVerify.h"
#include "core/text/TerminalText.h"
#include "core/tools/FleetJob.h"

namespace tarnwick::cli {

namespace {

// Pause between identity polls while waiting for a radio to come or go.
constexpr auto kPollPause = std::chrono::milliseconds(500);

struct FleetOptions {
    RadioOptions radio;
    std::string templ, units, log;
    bool verify = false, wait = false, again = false;
};

// While polling, a radio that does not answer is the normal case: nothing is said.
class QuietUi : public link::LinkUi {
public:
    // Every question is answered with Cancel and every password request is refused, so a poll
    // never waits on the terminal.
    link::Answer Ask(const link::Message&) override { return link::Answer::Cancel; }
    bool AskPassword(const std::function<bool(const std::string&)>&, const std::string&,
                     const std::string&) override {
        return false;
    }
    void ProgressBegin(int, int) override {}
    void ProgressSet(int) override {}
    void ProgressEnd() override {}
};

// Asks again every kPollPause until the answer matches present: with true it returns the first
// identity given, with false it returns once a query gets none. There is no time limit.
std::optional<RadioIdentity> PollIdentity(link::CCommPort& port, bool present) {
    QuietUi quiet;
    // The polls use a transfer of their own with the quiet interface, apart from the host's link.
    link::CRadioTransfer t(port, quiet);
    for (;;) {
        auto identity = AskIdentity(t);
        if (identity.has_value() == present) return identity;
        std::this_thread::sleep_for(kPollPause);
    }
}

// Asks on the terminal for each radio, or waits for one to answer.
class CliFleetHost : public FleetHost {
public:
    CliFleetHost(const FleetOptions& o, link::CCommPort& port) : o_(o), port_(port) {}

    // Called once per unit. It fills identity with what the radio gave, which stays empty when
    // none answered after Enter, and returns false only when standard input has ended.
    bool Connect(const FleetUnit& unit, std::optional<RadioIdentity>& identity) override {
        const std::string prompt = T(txt::FleetConnectUnit) + " " + EscapeForTerminal(unit.name);
        // The link holds a reference to the interface, so the link is dropped before the interface
        // is rebuilt and is built again after it. Each unit gets a fresh CliUi with the --yes and
        // retry settings.
        link_.reset();
        ui_.emplace(o_.radio.yes, o_.radio.retries, std::nullopt, true);
        link_.emplace(port_, *ui_);
        if (o_.wait) {
            // The radio just done must leave the port before the next is taken for it.
            if (radioPresent_) PollIdentity(port_, false);
            std::fprintf(stderr, "%s\n", prompt.c_str());
            identity = PollIdentity(port_, true);
        } else {
            std::fprintf(stderr, "%s %s\n", prompt.c_str(), T(txt::FleetPressEnter).c_str());
            std::string line;
            // When standard input ends, the job stops.
            if (!std::getline(std::cin, line)) return false;
            identity = AskIdentity(*link_);
        }
        radioPresent_ = true;
        return true;
    }
    link::CRadioTransfer& Link() override { return *link_; }
    void ModelRefused(const FleetUnit& unit) override {
        std::fprintf(stderr, "%s: %s\n", EscapeForTerminal(unit.name).c_str(),
                     T(link::txt::ModelNotAccepted).c_str());
    }
    bool KeepLog(const std::string& log) override {
        // With no --log path there is nothing to write, and keeping the log counts as done.
        return o_.log.empty() || WriteTextFile(o_.log, log);
    }

private:
    const FleetOptions& o_;
    link::CCommPort& port_;
    std::optional<CliUi> ui_;
    std::optional<link::CRadioTransfer> link_;
    // Set after the first Connect; it tells wait mode that a previous radio must leave before the
    // next one is awaited.
    bool radioPresent_ = false;
};

int RunFleet(const FleetOptions& o) {
    ConfigImage templ;
    int status = kExitOk;
    if (!LoadTextsAndImage(o.templ, templ, status)) return status;
    // The template is prepared before the units are built from it.
    PrepareForAssignments(templ, o.radio.lid);
    std::string csv;
    if (!ReadTextFile(o.units, kCsvFileLimit, csv)) return kExitFile;
    std::vector<FleetUnit> units;
    std::vector<std::string> notes;
    const bool loaded = LoadFleetUnits(csv, templ, units, notes);
    // The notes are printed whether or not loading succeeded, and a refused units file ends the
    // run before the port is opened.
    for (const std::string& note : notes) std::fprintf(stderr, "%s\n", note.c_str());
    if (!loaded) return kExitInput;
    link::CCommPort port;
    if (!link::ApplyPortChoice(port, o.radio.port)) {
        std::fprintf(stderr, "--port: %s\n", o.radio.port.c_str());
        return kExitUsage;
    }
    std::string log;
    // A log that does not exist yet is read as an empty log; one that exists but cannot be read
    // ends the run with kExitFile.
    if (!o.log.empty() && std::filesystem::exists(o.log) && !ReadTextFile(o.log, kCsvFileLimit, log))
        return kExitFile;
    const std::set<std::string> done = ContinueFleetLog(log, o.again);
    CliFleetHost host(o, port);
    std::vector<FleetResult> results;
    const bool logged = RunFleetJob(units, templ, done, o.verify, log, host, results);
    bool allDone = true;
    for (const auto& [unit, result] : results) {
        PrintOut(fmt::format("{}: {}\n", EscapeForTerminal(unit), result));
        // Only done and skipped count as success; any other result makes the run end with
        // kExitRadio.
        allDone = allDone && (result == "done" || result == "skipped");
    }
    // A log that could not be kept takes precedence over radio failures, so the status is then
    // kExitFile.
    if (!logged) return kExitFile;
    return allDone ? kExitOk : kExitRadio;
}

}  // namespace

void AddFleetCommand(CLI::App& app, int& status) {
    // Static so the options live on after this function: CLI11 fills them while parsing, and the
    // callback reads them later.
    static FleetOptions o;
    auto* fleet = app.add_subcommand(
        "fleet",
        "Write a template to many radios, one after the other, each with its own settings from "
        "a units file; a JSON line a unit goes to the log");
    AddCommonOptions(fleet, o.radio, true);
    fleet->add_option("--template", o.templ, "data file every unit starts from")->required();
    fleet
        ->add_option("--units", o.units,
                     "CSV: a header (unit column title, then setting names), then a row a unit "
                     "(its name, then its values; empty keeps the template's)")
        ->required();
    fleet->add_option("--log", o.log,
                      "JSON lines log; units it shows as done are skipped on a later run");
    fleet->add_flag("--verify", o.verify, "read each radio back and compare every byte sent");
    fleet->add_flag("--wait", o.wait,
                    "instead of asking for Enter, wait for a radio to answer on the port (and "
                    "for the one before to be gone)");
    fleet->add_flag("--again", o.again, "run units the log shows as done as well");
    fleet->add_option("--lid", o.radio.lid, "variant setting")->capture_default_str();
    fleet->callback([&status] { status = RunFleet(o); });
}

}  // namespace tarnwick::cli
