// print: the listing of a data file as a PDF, drawn by the same code as the application's
// printing, on Qt's offscreen platform so that no display is needed.
#include <fmt/core.h>

#include <QGuiApplication>
#include <nlohmann/json.hpp>

#include "cli/BoardFile.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/printing/PrintDocument.h"
#include "core/text/TerminalText.h"
#include "printing/ListingPainter.h"

namespace tarnwick::cli {

namespace {

// Reads of an alignment record stop at 1 << 20 bytes, that is 1 MiB.
constexpr std::size_t kRecordLimit = 1 << 20;

// The alignment values of a record written by the alignment verb.
bool LoadAlignmentRecord(const std::string& path, link::AlignmentValues& values) {
    std::string text;
    if (!ReadTextFile(path, kRecordLimit, text)) return false;
    // Parsing without exceptions yields a discarded value on bad JSON, which is_object rejects, so
    // malformed text gets the same message as a record of the wrong shape.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json* list =
        record.is_object() && record.contains("values") ? &record["values"] : nullptr;
    // The list must hold exactly as many numbers as values has. Entries are copied in order, so a
    // bad entry stops the loop with the earlier ones already written.
    bool ok = list && list->is_array() && list->size() == values.size();
    for (std::size_t i = 0; ok && i < values.size(); ++i) {
        const nlohmann::json& v = (*list)[i];
        // Negative and fractional numbers fail is_number_unsigned.
        ok = v.is_number_unsigned() && v.get<unsigned>() <= 255;
        if (ok) values[i] = static_cast<std::uint8_t>(v.get<unsigned>());
    }
    if (!ok)
        std::fprintf(stderr, "%s: not an alignment record (62 values 0 to 255 under \"values\")\n",
                     EscapeForTerminal(path).c_str());
    return ok;
}

// The section tokens joined with ", ", for the option's help and for the unknown-section message.
std::string SectionNames() {
    std::string names;
    for (const PrintSectionInfo& i : PrintSections())
        names += (names.empty() ? "" : ", ") + std::string(i.token);
    return names;
}

// Section names to a selection; prints what cannot be printed from this configuration.
bool ChooseSections(const std::vector<std::string>& names, const ConfigImage& image,
                    PrintSelection& selection, int& status) {
    // Without --sections, the selection comes from SelectAllSections.
    if (names.empty()) {
        selection = SelectAllSections(image, false);
        return true;
    }
    // Stops at the first bad name, and status is set only on failure. Naming a section twice sets
    // the same bit again.
    for (const std::string& name : names) {
        const PrintSectionInfo* s = FindPrintSection(name);
        if (!s) {
            std::fprintf(stderr, "print: no section %s (sections: %s)\n",
                         EscapeForTerminal(name).c_str(), SectionNames().c_str());
            status = kExitUsage;
            return false;
        }
        // A known section the configuration does not show, or shows disabled, is refused input
        // (kExitInput) rather than a usage error.
        if (!PrintSectionShown(s->section, image) || !PrintSectionEnabled(s->section, image)) {
            std::fprintf(stderr, "print: this configuration has no %s section to print\n",
                         std::string(s->token).c_str());
            status = kExitInput;
            return false;
        }
        selection.set(SectionBit(s->section));
    }
    return true;
}

}  // namespace

void AddPrintCommand(CLI::App& app, int& status) {
    struct Options {
        std::string file, out, board, alignment;
        std::vector<std::string> sections;
        bool summary = false;
    };
    // The options live in a shared_ptr. CLI11 writes into their fields during parsing, and the
    // callback, which runs after this function returns, holds its own copy of the pointer.
    auto opts = std::make_shared<Options>();
    CLI::App* cmd = app.add_subcommand(
        "print",
        "Print the listing of a data file to a PDF file, the pages the application prints");
    cmd->add_option("file", opts->file, "data file")->required();
    cmd->add_option("-o,--output", opts->out, "PDF file to write")->required();
    auto* sections = cmd->add_option("--sections", opts->sections,
                                     "sections to print, comma-separated (default: every section "
                                     "the configuration has): " +
                                         SectionNames())
                         ->delimiter(',');
    auto* summary = cmd->add_flag("--summary", opts->summary,
                                  "print the alignment summary page instead of the sections");
    // --summary and --sections exclude each other, and --alignment is accepted only with
    // --summary, so CLI11 rejects those mixes before the callback runs.
    summary->excludes(sections);
    cmd->add_option("--alignment", opts->alignment,
                    "alignment record (from the alignment verb) whose values the summary shows")
        ->needs(summary);
    cmd->add_option("--board", opts->board,
                    "trunking board file whose settings the smartrunk section shows");
    cmd->callback([opts, &status] {
        ConfigImage image;
        if (!LoadTextsAndImage(opts->file, image, status)) return;
        BoardDataBlock board;
        link::AlignmentValues values{};
        // The board file and the alignment record are both optional; if either named one fails to
        // load, the verb ends with kExitFile before any Qt work.
        if ((!opts->board.empty() && !LoadBoardFile(opts->board, board, false)) ||
            (!opts->alignment.empty() && !LoadAlignmentRecord(opts->alignment, values))) {
            status = kExitFile;
            return;
        }
        PrintSelection selection;
        // The summary page skips section choice, so the selection stays empty there.
        if (!opts->summary && !ChooseSections(opts->sections, image, selection, status)) return;

        // The summary gets the alignment values only when a record was named; otherwise it gets a
        // null pointer.
        const PrintSource source{image, board, opts->file, PrintTimeNow(),
                                 opts->alignment.empty() ? nullptr : &values};
        const PrintDocument doc =
            opts->summary ? BuildSummaryListing(source) : BuildSectionListing(source, selection);
        // Fonts and the PDF writer need a Qt application; without a display, the offscreen one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's notes about the desktop it did not find are no business of this verb's user.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            // Warnings, info and debug messages are swallowed; critical and fatal ones still reach
            // stderr.
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
        // QGuiApplication keeps a reference to argc, so argc and argv are declared before it in
        // the same scope and outlive it. The platform variable above has to be set before this
        // constructor runs.
        int argc = 1;
        char name[] = "tarnwick-cli";
        char* argv[] = {name, nullptr};
        QGuiApplication qt(argc, argv);
        const QByteArray pdf = ListingPdf(doc);
        // An empty PDF counts as a failure just as a failed write does; both give kExitFile.
        if (pdf.isEmpty() ||
            !WriteTextFile(opts->out, std::string_view(pdf.constData(), pdf.size())))
            status = kExitFile;
    });
}

}  // namespace tarnwick::cli
