// get and set: every feature setting by name, through the rules its dialog applies.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/SettingAssignments.h"
#include "core/app/ProgramState.h"
#include "core/app/StartupSettings.h"
#include "core/model/PostLoadCheck.h"
#include "core/settings/Setting.h"
#include "core/text/TerminalText.h"

namespace tarnwick::cli {

namespace {

// The settings a name stands for: one setting, or all under a prefix such as an area
// ("scan") or a channel ("channel.3").
std::vector<const Setting*> Resolve(const std::string& name) {
    if (const Setting* s = FindSetting(name)) return {s};
    std::vector<const Setting*> found;
    for (const Setting* s : EverySetting())
        if (s->name.starts_with(name + ".")) found.push_back(s);
    return found;
}

std::vector<const Setting*> ChosenSettings(const std::vector<std::string>& names, bool& ok) {
    std::vector<const Setting*> chosen;
    if (names.empty()) chosen = EverySetting();
    for (const std::string& n : names) {
        const std::vector<const Setting*> found = Resolve(n);
        if (found.empty()) {
            fmt::print(stderr, "{}: no such setting (tarnwick-cli settings lists them)\n", n);
            ok = false;
        }
        chosen.insert(chosen.end(), found.begin(), found.end());
    }
    return chosen;
}

void PrintSettings(const std::vector<const Setting*>& chosen, const ConfigImage& image,
                   bool json) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const Setting* s : chosen) {
        const std::string value = s->get(*s, image);
        const std::string shown = ShownText(*s, value);
        const bool available = IsAvailable(*s, image);
        if (json) {
            j[std::string(s->name)] = {{"value", value}, {"text", shown}, {"available", available}};
            continue;
        }
        std::string extra = shown != value ? "  (" + shown + ")" : "";
        if (!available) extra += "  (not available)";
        PrintOut(fmt::format("{}={}{}\n", s->name, EscapeForTerminal(value), EscapeForTerminal(extra)));
    }
    if (json) PrintOut(j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace

void PrepareForAssignments(ConfigImage& image, const std::string& lid) {
    // The variant's bandwidth rule also holds for channels set by name.
    State().restrictedVariant = IsRestrictedVariant(lid);
    if (PostLoadCheck(image, State().restrictedVariant))
        Say(txt::RestrictedWideCleared, T(txt::RestrictedWideClearedMore));
}

bool ApplyAssignments(const std::vector<std::string>& assignments, ConfigImage& image) {
    for (const std::string& a : assignments) {
        const auto eq = a.find('=');
        const Setting* s = eq == std::string::npos ? nullptr : FindSetting(a.substr(0, eq));
        if (!s) {
            fmt::print(stderr, "{}: expected NAME=VALUE with a setting name\n", a);
            return false;
        }
        if (!IsAvailable(*s, image)) {
            fmt::print(stderr, "{}: not available on this configuration\n", s->name);
            return false;
        }
        const SetResult r = s->set(*s, image, std::string_view(a).substr(eq + 1));
        if (r.status == SetResult::Status::Refused) {
            fmt::print(stderr, "{}\n", r.note);
            return false;
        }
        if (r.status == SetResult::Status::Adjusted) fmt::print(stderr, "{}\n", r.note);
    }
    return true;
}

// The names with their place in the image and the values they take.
void PrintSettingList() {
    for (const Setting* s : EverySetting())
        PrintOut(fmt::format("{:<30} 0x{:03X}{:<4} {}\n", s->name, s->offset,
                             s->length > 1 ? fmt::format("+{}", s->length) : "", s->allowed));
}

void AddSettingsCommands(CLI::App& app, int& status) {
    struct Options {
        std::string file, out;
        std::string lid = "000000";
        std::vector<std::string> names;
        bool json = false;
    };
    auto opts = std::make_shared<Options>();

    app.add_subcommand("settings", "List every setting name with its image offset and values")
        ->callback(PrintSettingList);

    CLI::App* get = app.add_subcommand(
        "get", "Show feature settings by name (all without a name; an area name gives its settings)");
    get->add_option("FILE", opts->file, "data file (.dat)")->required();
    get->add_option("NAME", opts->names, "setting names or prefixes, e.g. scan.dwell_time, optional, channel.3");
    get->add_flag("--json", opts->json, "JSON: each setting with value, text and available");
    get->callback([opts, &status] {
        ConfigImage image;
        if (!LoadTextsAndImage(opts->file, image, status)) return;
        bool ok = true;
        const auto chosen = ChosenSettings(opts->names, ok);
        if (!ok) {
            status = kExitInput;
            return;
        }
        PrintSettings(chosen, image, opts->json);
    });

    CLI::App* set = app.add_subcommand(
        "set",
        "Change feature settings by name with the rules their dialogs apply, in the order "
        "given; any refusal leaves the file untouched");
    set->add_option("FILE", opts->file, "data file (.dat)")->required();
    set->add_option("NAME=VALUE", opts->names, "e.g. scan.dwell_time=2.5 optional.tot=off")
        ->required();
    set->add_option("-o,--output", opts->out, "data file to write (default: FILE)");
    set->add_option("--lid", opts->lid,
                    "variant setting; the file is first checked as Open checks it")
        ->capture_default_str();
    set->callback([opts, &status] {
        ConfigImage image;
        if (!LoadTextsAndImage(opts->file, image, status)) return;
        PrepareForAssignments(image, opts->lid);
        if (!ApplyAssignments(opts->names, image)) {
            status = kExitInput;
            return;
        }
        if (!SaveImageFile(opts->out.empty() ? opts->file : opts->out, image)) status = kExitFile;
    });
}

}  // namespace tarnwick::cli
