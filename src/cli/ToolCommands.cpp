// diff and check: two configurations compared by setting name, and one checked before it is
// written.
#include <fmt/core.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/app/StartupSettings.h"
#include "core/text/TerminalText.h"
#include "core/tools/ConfigCheck.h"
#include "core/tools/ConfigDiff.h"

namespace tarnwick::cli {

namespace {

// Differing files are not a failure, so they get their own status, distinct from any error status.
constexpr int kExitDiffer = 1;  // as diff(1) does

// replace turns invalid UTF-8 from file bytes into replacement characters instead of throwing.
std::string Dump(const nlohmann::ordered_json& j) {
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void PrintDifferences(const ConfigDifferences& d, bool json) {
    if (json) {
        nlohmann::ordered_json settings = nlohmann::ordered_json::array();
        for (const auto& s : d.settings)
            settings.push_back({{"group", GroupOf(*s.setting)},
                                {"name", s.setting->name},
                                {"first", s.first},
                                {"second", s.second}});
        nlohmann::ordered_json bytes = nlohmann::ordered_json::array();
        for (const auto& b : d.bytes)
            bytes.push_back({{"offset", b.offset},
                             {"first", b.first},
                             {"second", b.second},
                             {"setting", b.setting ? nlohmann::ordered_json(b.setting->name) : nullptr}});
        PrintOut(Dump({{"equal", d.Equal()}, {"settings", settings}, {"bytes", bytes}}));
        return;
    }
    // Starts empty, so the first setting always prints its group heading. Later headings print
    // when the group changes, so a group split across the list is headed again.
    std::string_view group;
    for (const auto& s : d.settings) {
        if (GroupOf(*s.setting) != group) {
            group = GroupOf(*s.setting);
            PrintOut(fmt::format("{}\n", group));
        }
        // The whole line is escaped, since names and values come from the files.
        PrintOut(EscapeForTerminal(fmt::format("  {}: {} -> {}", s.setting->name, s.first, s.second)) +
                 "\n");
    }
    // With no unexplained bytes, the "bytes" heading is left out.
    if (d.bytes.empty()) return;
    PrintOut("bytes\n");
    for (const auto& b : d.bytes)
        PrintOut(fmt::format("  0x{:03X}: 0x{:02X} -> 0x{:02X}{}\n", b.offset, b.first, b.second,
                             b.setting ? fmt::format(" ({})", b.setting->name) : ""));
}

// Returns whether any finding is an error.
bool PrintFindings(const std::vector<Finding>& findings, bool json) {
    int errors = 0;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Finding& f : findings) {
        // Errors are counted in both output modes; notes and warnings never make the result true.
        errors += f.severity == Severity::Error ? 1 : 0;
        if (json) {
            list.push_back({{"severity", SeverityName(f.severity)},
                            {"setting", f.setting},
                            {"value", f.value},
                            {"text", T(f.textId)}});
            continue;
        }
        PrintOut(EscapeForTerminal(fmt::format("{:<8} {:<24} {:<10} {}", SeverityName(f.severity),
                                               f.setting, f.value, T(f.textId))) +
                 "\n");
    }
    // JSON always prints, even with no findings. Text prints the in-order message only when there
    // are no findings at all, warnings and notes included.
    if (json) PrintOut(Dump({{"findings", list}, {"errors", errors}}));
    else if (findings.empty()) PrintOut(T(txt::CheckInOrder) + "\n");
    return errors > 0;
}

}  // namespace

void AddToolCommands(CLI::App& app, int& status) {
    struct Options {
        std::string first, second;
        std::string lid = "000000";
        bool json = false;
    };
    // diff's FIRST doubles as check's FILE in this shared Options object.
    auto opts = std::make_shared<Options>();

    CLI::App* diff = app.add_subcommand(
        "diff",
        "Compare two data files setting by setting; bytes no setting accounts for are listed by "
        "offset. Exit status 0 when they are the same, 1 when they differ");
    diff->add_option("FIRST", opts->first, "data file (.dat)")->required();
    diff->add_option("SECOND", opts->second, "data file (.dat)")->required();
    diff->add_flag("--json", opts->json, "JSON: equal, settings (group, name, first, second), bytes");
    diff->callback([opts, &status] {
        ConfigImage first, second;
        // The second file is read only if the first loaded. LoadTextsAndImage sets status on its
        // own failure and that value is kept; a failed second load leaves kExitOk, which becomes
        // kExitFile here.
        if (!LoadTextsAndImage(opts->first, first, status) || !LoadImageFile(opts->second, second)) {
            if (status == kExitOk) status = kExitFile;
            return;
        }
        const ConfigDifferences d = CompareConfigs(first, second);
        PrintDifferences(d, opts->json);
        // Equal() alone chooses between kExitOk and kExitDiffer; the differences are printed in
        // both cases.
        status = d.Equal() ? kExitOk : kExitDiffer;
    });

    CLI::App* check = app.add_subcommand(
        "check",
        "Check a data file before writing it: notes, warnings and errors, each with its setting. "
        "Exit status 4 when there is an error");
    check->add_option("FILE", opts->first, "data file (.dat)")->required();
    check->add_option("--lid", opts->lid, "variant setting (its bandwidth rule is checked)")
        ->capture_default_str();
    check->add_flag("--json", opts->json, "JSON: findings (severity, setting, value, text), errors");
    check->callback([opts, &status] {
        ConfigImage image;
        if (!LoadTextsAndImage(opts->first, image, status)) return;
        // Only an error finding sets kExitInput; notes and warnings leave the status as it was.
        if (PrintFindings(CheckConfig(image, IsRestrictedVariant(opts->lid)), opts->json))
            status = kExitInput;
    });
}

}  // namespace tarnwick::cli
