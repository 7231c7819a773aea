// get and set: every feature setting by name, through the rules its dialog applies.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "cli/BoardFile.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/SettingAssignments.h"
#include "core/app/ProgramState.h"
#include "core/app/StartupSettings.h"
#include "core/model/PostLoadCheck.h"
#include "core/settings/Assignments.h"
#include "core/settings/BoardSetting.h"
#include "core/settings/Setting.h"
#include "core/text/TerminalText.h"

namespace tarnwick::cli {

namespace {

// An image setting or a field of the board's data block.
struct Named {
    const Setting* image = nullptr;
    const BoardSetting* board = nullptr;
    // Exactly one pointer is meant to be set. Name uses the image setting when present and
    // otherwise dereferences the board field, so both being null must not occur.
    std::string_view Name() const { return image ? image->name : board->name; }
};

// Every image setting, then the board's fields; the service sheet's settings last, when
// asked for.
std::vector<Named> EveryNamed(bool service) {
    // This order is the order of `settings` and of `get` without names: image settings, board
    // fields, then service settings.
    std::vector<Named> all;
    for (const Setting* s : EverySetting()) all.push_back({s});
    for (const BoardSetting& s : BoardSettings()) all.push_back({nullptr, &s});
    if (service)
        for (const Setting& s : ServiceSettings()) all.push_back({&s});
    return all;
}

// The settings a name stands for: one setting, or all under a prefix such as an area
// ("scan"), a channel ("channel.3") or a trunking group ("trunk.2").
std::vector<Named> Resolve(const std::string& name, bool service) {
    // Exact names are looked up first, image table before board table. Only when neither matches
    // is the name used as a prefix.
    if (const Setting* s = FindSetting(name)) return {{s}};
    if (const BoardSetting* s = FindBoardSetting(name)) return {{nullptr, s}};
    std::vector<Named> found;
    for (const Named& s : EveryNamed(service))
        if (s.Name() == name || s.Name().starts_with(name + ".")) found.push_back(s);
    return found;
}

bool IsServiceName(std::string_view name) {
    // True for the service area's own name or anything under it. It is used only to pick the error
    // message.
    return name == ServiceArea().name || name.starts_with(std::string(ServiceArea().name) + ".");
}

void RefuseServiceName(std::string_view name, std::string_view command) {
    // The message names the verb, e.g. "show", so that one text serves any command.
    fmt::print(stderr, "{}: a service setting; {} it only with --service\n", name, command);
}

std::vector<Named> ChosenSettings(const std::vector<std::string>& names, bool service, bool& ok) {
    std::vector<Named> chosen;
    // With no names every setting is chosen. With names, each adds its matches in the given order,
    // and a setting matched twice is kept twice.
    if (names.empty()) chosen = EveryNamed(service);
    for (const std::string& n : names) {
        const std::vector<Named> found = Resolve(n, service);
        if (found.empty()) {
            // A service name given without --service gets the hint to use --service, but only if
            // it would resolve with it; otherwise the plain unknown-name message is printed.
            if (!service && IsServiceName(n) && !Resolve(n, true).empty())
                RefuseServiceName(n, "show");
            else
                fmt::print(stderr, "{}: no such setting (tarnwick-cli settings lists them)\n", n);
            // The loop goes on after a failure so that every bad name is reported; the caller then
            // prints nothing.
            ok = false;
        }
        chosen.insert(chosen.end(), found.begin(), found.end());
    }
    return chosen;
}

void PrintSettings(const std::vector<Named>& chosen, const ConfigImage& image,
                   const BoardDataBlock& block, bool json) {
    // ordered_json keeps the chosen order, but a setting chosen twice ends up as one key.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const Named& n : chosen) {
        const Setting* s = n.image;
        // Board fields are read from the block, which stays default-constructed when no --board
        // file was loaded.
        const std::string value = s ? s->get(*s, image) : n.board->get(*n.board, block);
        const std::string shown = s ? ShownText(*s, value) : ShownText(*n.board, value);
        // A board field's availability depends on the image, the same for every board field.
        const bool available = s ? IsAvailable(*s, image) : BoardSettingsAvailable(image);
        if (json) {
            j[std::string(n.Name())] = {{"value", value}, {"text", shown}, {"available", available}};
            continue;
        }
        // Text output adds the shown text only when it differs from the raw value, then "(not
        // available)" when needed; both parts are escaped because values come from file bytes.
        std::string extra = shown != value ? "  (" + shown + ")" : "";
        if (!available) extra += "  (not available)";
        PrintOut(
            fmt::format("{}={}{}\n", n.Name(), EscapeForTerminal(value), EscapeForTerminal(extra)));
    }
    // The replace handler swaps invalid UTF-8 for replacement characters instead of throwing.
    if (json) PrintOut(j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace

void PrepareForAssignments(ConfigImage& image, const std::string& lid) {
    // The variant's bandwidth rule also holds for channels set by name.
    State().restrictedVariant = IsRestrictedVariant(lid);
    // A true result means the check changed the image. The change is told on stderr and ends up in
    // the file that set saves.
    if (PostLoadCheck(image, State().restrictedVariant))
        Say(txt::RestrictedWideCleared, T(txt::RestrictedWideClearedMore));
}

bool ApplyAssignments(const std::vector<std::string>& assignments, ConfigImage& image,
                      BoardDataBlock* block, bool service) {
    std::vector<std::string> notes;
    // Notes from the core are printed after it returns, in the order they were made, including the
    // refusal when it fails.
    const bool applied = tarnwick::ApplyAssignments(assignments, image, block, notes, service);
    for (const std::string& note : notes) fmt::print(stderr, "{}\n", note);
    return applied;
}

// The names with their place in the image (the board's fields: in its block) and the values
// they take.
void PrintSettingList(bool service) {
    for (const Named& n : EveryNamed(service)) {
        // A board field's offset and length are within the board's block, which the output marks
        // with "board ".
        const std::size_t offset = n.image ? n.image->offset : n.board->offset;
        const std::size_t length = n.image ? n.image->length : n.board->length;
        // For example, a two-byte setting at 0x12 prints as "0x012+2", while a one-byte setting
        // gets no length suffix.
        PrintOut(fmt::format("{:<30} {}0x{:03X}{:<4} {}\n", n.Name(), n.image ? "" : "board ",
                             offset, length > 1 ? fmt::format("+{}", length) : "",
                             n.image ? n.image->allowed : n.board->allowed));
    }
}

void AddSettingsCommands(CLI::App& app, int& status) {
    struct Options {
        std::string file, out, board;
        // One Options object is shared by settings, get and set. The lid default applies whenever
        // --lid is not given.
        std::string lid = "000000";
        std::vector<std::string> names;
        bool json = false;
        bool service = false;
    };
    auto opts = std::make_shared<Options>();
    constexpr const char* kServiceHelp =
        "also the service sheet's settings (service.*), which share most of their bytes with "
        "the ordinary ones and have fewer guards";

    CLI::App* list =
        app.add_subcommand("settings", "List every setting name with its image offset and values");
    list->add_flag("--service", opts->service, kServiceHelp);
    // `settings` reads no data file and loads no texts: it prints names, offsets and allowed
    // values only.
    list->callback([opts] { PrintSettingList(opts->service); });

    CLI::App* get = app.add_subcommand(
        "get", "Show feature settings by name (all without a name; an area name gives its settings)");
    get->add_option("FILE", opts->file, "data file (.dat)")->required();
    get->add_option("NAME", opts->names, "setting names or prefixes, e.g. scan.dwell_time, optional, channel.3");
    get->add_flag("--json", opts->json, "JSON: each setting with value, text and available");
    get->add_flag("--service", opts->service, kServiceHelp);
    get->add_option("--board", opts->board,
                    "the trunking board's data block (400 hex characters); without it the "
                    "board's fields show what a new configuration holds");
    get->callback([opts, &status] {
        ConfigImage image;
        BoardDataBlock block;
        // LoadTextsAndImage sets status itself on failure, so the callback only has to return.
        if (!LoadTextsAndImage(opts->file, image, status)) return;
        // get passes false to LoadBoardFile where set passes true. set's help says a new board
        // file starts from a new configuration's content.
        if (!opts->board.empty() && !LoadBoardFile(opts->board, block, false)) {
            status = kExitFile;
            return;
        }
        bool ok = true;
        // A bad name stops the command before anything is printed, even for names that did
        // resolve.
        const auto chosen = ChosenSettings(opts->names, opts->service, ok);
        if (!ok) {
            status = kExitInput;
            return;
        }
        PrintSettings(chosen, image, block, opts->json);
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
    set->add_option("--board", opts->board,
                    "the trunking board's data block that board.* settings change (written "
                    "back; a new file starts from a new configuration's content)");
    set->add_flag("--service", opts->service, "allow the service sheet's settings (service.*)");
    set->callback([opts, &status] {
        ConfigImage image;
        BoardDataBlock block;
        if (!LoadTextsAndImage(opts->file, image, status)) return;
        if (!opts->board.empty() && !LoadBoardFile(opts->board, block, true)) {
            status = kExitFile;
            return;
        }
        // The file is checked for the --lid variant before any assignment, so the assignments
        // start from the checked image and see the restricted-variant flag.
        PrepareForAssignments(image, opts->lid);
        // The block is passed only with --board, matching the null-without-a-board-file rule of
        // ApplyAssignments.
        if (!ApplyAssignments(opts->names, image, opts->board.empty() ? nullptr : &block,
                              opts->service)) {
            status = kExitInput;
            return;
        }
        // Nothing is saved after a refusal, so the file stays as it was. The image is saved first,
        // and a failed image save skips the board save.
        if (!SaveImageFile(opts->out.empty() ? opts->file : opts->out, image) ||
            (!opts->board.empty() && !SaveBoardFile(opts->board, block)))
            status = kExitFile;
    });
}

}  // namespace tarnwick::cli
