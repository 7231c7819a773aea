// The radio verbs: ports, info, read, write, alignment. The same conversation as the application,
// with questions answered from the options.
#include "core/link/RadioCommands.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliLinkUi.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/app/StartupSettings.h"
#include "core/link/AlignmentRecord.h"
#include "core/link/CCommPort.h"
#include "core/link/LinkTexts.h"
#include "core/link/PortChoice.h"
#include "core/link/RadioInfoView.h"
#include "core/link/SerialDeviceInfo.h"
#include "core/model/DataFile.h"
#include "core/text/LanguageTable.h"
#include "core/text/TerminalText.h"

namespace tarnwick::cli {

namespace {

// Runs `work` with the port chosen; the exit status follows its result.
template <typename Work>
int WithRadio(const RadioOptions& o, std::optional<std::string> password, Work work) {
    // Texts are loaded before anything else so that every later message and prompt can be shown;
    // failing that, the result is kExitLanguage before any port is opened.
    if (!LoadTexts()) return kExitLanguage;
    link::CCommPort port;
    // An unusable --port value is a usage error, reported without touching the radio.
    if (!link::ApplyPortChoice(port, o.port)) {
        std::fprintf(stderr, "--port: %s\n", o.port.c_str());
        return kExitUsage;
    }
    // The UI answers the conversation's questions from --yes, the retry count and the optional
    // password, which is moved in because the template takes it by value.
    CliUi ui(o.yes, o.retries, std::move(password));
    // The transfer refers to the local port and ui, so `work` must be done with it before this
    // function returns; its int becomes the exit status.
    link::CRadioTransfer transfer(port, ui);
    return work(transfer);
}

// Test mode long enough to read the alignment values and the radio's own test records.
int RecordAlignment(link::CRadioTransfer& t, const std::string& out) {
    link::CTestMode mode(t);
    link::AlignmentRecord record;
    // Run gets no window (nullptr) and a callback invoked while the radio is in test mode. The
    // callback copies the values as read and the radio's own test records.
    const bool read = mode.Run(nullptr, [&](link::CTestMode& m) {
        record.values = m.State().asRead;
        record.testRecords = m.RadioRecords();
        // Leaving from inside the callback ends test mode as soon as both copies are taken.
        m.Leave();
    });
    // A failed run gives kExitRadio, and no record is printed or written.
    if (!read) return kExitRadio;
    record.identity = t.Identity();
    // The time is taken after test mode has ended, together with the identity the transfer holds.
    record.taken = std::chrono::system_clock::now();
    const std::string json = link::AlignmentRecordJson(record);
    // Without --output the JSON goes to standard output and the result is kExitOk. With it, a
    // failed write becomes kExitFile.
    if (out.empty()) {
        PrintOut(json);
        return kExitOk;
    }
    return WriteTextFile(out, json) ? kExitOk : kExitFile;
}

// Done maps to kExitOk, Refused to an input error, and every other result to a radio failure.
int ExitFor(link::CommandResult r) {
    switch (r) {
        case link::CommandResult::Done:
            return kExitOk;
        case link::CommandResult::Refused:
            return kExitInput;
        default:
            return kExitRadio;
    }
}

}  // namespace

void AddRadioCommands(CLI::App& app, int& status) {
    // These options are static because the callbacks run after this function returns and capture
    // only `status`. Each verb has its own set, so one verb's options do not touch another's.
    static std::vector<std::string> portsDevices;
    static std::string portsSysfs = "/sys";
    auto* ports = app.add_subcommand(
        "ports", "List the serial devices of this machine with driver, USB strings and latency timer");
    ports->add_option("devices", portsDevices, "describe these devices instead");
    ports->add_option("--sysfs", portsSysfs, "where the system describes its devices")
        ->group("");
    ports->callback([&status] {
        if (!LoadTexts()) {
            status = kExitLanguage;
            return;
        }
        // Without named devices, the serial devices found under /dev are listed; named devices are
        // described as given.
        const auto devices = portsDevices.empty() ? link::ListSerialDevices("/dev", portsSysfs) : portsDevices;
        for (const auto& d : devices) {
            std::string line = d;
            // Each description part is appended after two spaces, so every device prints on a
            // single line.
            for (const auto& part :
                 link::DescribeForUser(link::DescribeSerialDevice(d, portsSysfs),
                                       T(link::txt::PortDriverLabel), T(link::txt::PortLatencyLabel)))
                line += "  " + part;
            // The whole line is escaped, since device names and USB strings come from outside the
            // program.
            PrintOut(EscapeForTerminal(line) + "\n");
        }
        status = kExitOk;
    });

    static RadioOptions infoOpts;
    auto* info = app.add_subcommand("info", "Show the connected radio's model, band and text");
    AddCommonOptions(info, infoOpts, true);
    info->add_option("--lid", infoOpts.lid, "variant setting")->capture_default_str();
    info->callback([&status] {
        // The lambda captures nothing: infoOpts is static, so its lid can be read directly. No
        // password is sent for info.
        status = WithRadio(infoOpts, std::nullopt, [](link::CRadioTransfer& t) {
            link::RadioInfoReply reply;
            if (!t.RadioInformation(reply)) return static_cast<int>(kExitRadio);
            const auto view = link::DescribeRadioInfo(reply, IsRestrictedVariant(infoOpts.lid));
            // What the radio sent is escaped: the cable may carry anything.
            PrintOut(fmt::format("{}: {}\n{}: {}\n{}: {}\n", T(link::txt::InfoModelLabel),
                                 EscapeForTerminal(view.model), T(link::txt::InfoBandLabel),
                                 EscapeForTerminal(view.bandVariant), T(link::txt::InfoTextLabel),
                                 EscapeForTerminal(view.information)));
            return static_cast<int>(kExitOk);
        });
    });

    static RadioOptions readOpts;
    static std::string readOut;
    // Optional, so an absent --password is told apart from an empty one.
    static std::optional<std::string> readPassword;
    static std::string readBackup;
    auto* read = app.add_subcommand("read", "Read the radio into a data file");
    AddCommonOptions(read, readOpts, true);
    read->add_option("-o,--output", readOut, "data file to write")->required();
    read->add_option("--backup", readBackup,
                     "also keep what the radio holds as a new file <model>-<date-time>.dat here");
    read->add_option("--password", readPassword, "the radio's data password");
    read->add_option("--lid", readOpts.lid, "variant setting")->capture_default_str();
    read->callback([&status] {
        status = WithRadio(readOpts, readPassword, [](link::CRadioTransfer& t) {
            ConfigImage image;
            BoardDataBlock board;
            bool smarTrunk = false;
            // The document binds the local image, board and trunking flag for ReadRadio to fill.
            // readBackup is the folder for the extra copy.
            link::RadioDocument doc{image, board, smarTrunk, IsRestrictedVariant(readOpts.lid),
                                    readBackup};
            const int rc = ExitFor(link::ReadRadio(t, doc));
            // A failed read stops here, so the output file is never written from a partly filled
            // image.
            if (rc != kExitOk) return rc;
            // backupSaved is non-empty when a backup file was kept, and its path is then told on
            // stderr.
            if (!doc.backupSaved.empty())
                std::fprintf(stderr, "%s\n", EscapeForTerminal(doc.backupSaved).c_str());
            // SaveImageFile still runs when the backup was not kept. However, when --backup was
            // given and nothing was saved, the result is kExitFile. Without --backup the backup
            // side counts as kept.
            const bool kept = readBackup.empty() || !doc.backupSaved.empty();
            return SaveImageFile(readOut, image) && kept ? static_cast<int>(kExitOk)
                                                         : static_cast<int>(kExitFile);
        });
    });

    static RadioOptions alignOpts;
    static std::string alignOut;
    auto* align = app.add_subcommand(
        "alignment", "Read the radio's alignment values and test channels into a JSON record");
    AddCommonOptions(align, alignOpts, true);
    align->add_option("-o,--output", alignOut, "JSON file to write (standard output without it)");
    // alignment sends no password. An empty alignOut makes RecordAlignment print the record to
    // standard output.
    align->callback([&status] {
        status = WithRadio(alignOpts, std::nullopt,
                           [](link::CRadioTransfer& t) { return RecordAlignment(t, alignOut); });
    });

    static RadioOptions writeOpts;
    static std::string writeIn;
    // --verify and --backup fill this struct directly, and WriteRadio receives it by pointer and
    // reports the kept backup's path through backupSaved.
    static link::WriteOptions writeOptions;
    static std::optional<std::string> writePassword;
    auto* write = app.add_subcommand("write", "Write a data file into the radio");
    AddCommonOptions(write, writeOpts, true);
    write->add_option("file", writeIn, "data file to send")->required();
    write->add_flag(
        "--verify", writeOptions.verify,
        "read the radio back and compare every byte sent; a difference fails the write");
    auto* backup = write->add_option(
        "--backup", writeOptions.backupFolder,
        "first read the radio and keep its configuration as a new file here; nothing is written "
        "when that fails");
    // needs(backup) makes the parser reject --password unless --backup is also given, since the
    // password only serves the backup read.
    write->add_option("--password", writePassword, "the radio's data password, for --backup")
        ->needs(backup);
    write->callback([&status] {
        status = WithRadio(writeOpts, writePassword, [](link::CRadioTransfer& t) {
            ConfigImage image;
            // A data file that does not load ends with kExitFile before anything is sent to the
            // radio.
            if (!LoadImageFile(writeIn, image)) return static_cast<int>(kExitFile);
            const int rc = ExitFor(link::WriteRadio(t, image, &writeOptions));
            // Printed whatever rc is, so a backup kept before a failed write is still reported.
            if (!writeOptions.backupSaved.empty())
                std::fprintf(stderr, "%s\n", EscapeForTerminal(writeOptions.backupSaved).c_str());
            return rc;
        });
    });
}

}  // namespace tarnwick::cli
