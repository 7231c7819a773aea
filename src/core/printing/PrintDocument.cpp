/*
 * Builds printable listings as texts placed at columns and lines: a shared header with title, date
 * and time, and four identity rows, then either one page per planned section or a single alignment
 * summary page. Every label comes from the language table by id, and an id of 0 yields an empty
 * string, so variants and bands without a text id print blank.
 */
#include "core/printing/PrintDocument.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <algorithm>

#include "core/link/Tuning.h"
#include "core/model/ModelTable.h"
#include "core/printing/PrintValues.h"
#include "core/printing/SectionPages.h"
#include "core/text/LanguageTable.h"

namespace tarnwick {

namespace {

constexpr int kListingTitle = 3018023, kModelLabel = 3005023, kVariantLabel = 3005025,
              kBandLabel = 3005027, kFileLabel = 3018005, kUhf = 3018001, kVhf = 3018003,
              kSummaryTitle = 3020121;

// Id 0 gives an empty string without consulting the table.
std::string Text(int id) {
    return id ? Texts().Text(id) : std::string();
}

// The model's name text when its code is in the model table, otherwise the raw code; bands 1-2
// append the kVhf text and bands 3-5 the kUhf text in brackets.
std::string ModelText(const ConfigImage& image) {
    const std::string code = image.ModelCode();
    const int index = ModelIndex(code);
    std::string text =
        index >= 0 ? Text(Models()[static_cast<std::size_t>(index)].nameTextId) : code;
    const int band = image.BandCode();
    if (band == 1 || band == 2) text += "(" + Text(kVhf) + ")";
    if (band >= 3 && band <= 5) text += "(" + Text(kUhf) + ")";
    return text;
}

// Variant 2 and any unlisted variant get 0, which prints blank.
int VariantTextId(int variant) {
    switch (variant) {
        case 0:
            return 3005021;
        case 1:
            return 3005017;
        case 3:
            return 3005019;
        default:
            return 0;
    }
}

int BandTextId(int band, int variant) {
    switch (band) {
        case 1:
            return 3005007;
        case 2:
            return 3005005;
        case 3:
            return 3005011;
        case 4:
            return variant == 0 ? 3005013 : 3005015;
        case 5:
            return 3005009;
        default:
            return 0;
    }
}

// Alignment table columns: the item, then one column per tuning page, then narrow.
constexpr int kItemColumn = 15, kNarrowColumn = 110, kNarrowHead = 1001031, kItemHead = 3012049;
struct PageColumn {
    int pageTextId;
    int column;
};
constexpr PageColumn kPageColumns[] = {{3012047, 40}, {3013017, 50}, {3012043, 60},
                                       {3012045, 70}, {3012041, 80}, {3013015, 90}};

// A page not in the table falls into the narrow column.
int ColumnOf(int pageTextId) {
    for (const PageColumn& p : kPageColumns)
        if (p.pageTextId == pageTextId) return p.column;
    return kNarrowColumn;
}

// With no values, as before the radio is read, every cell prints the no-value text.
std::string AlignmentValue(const link::AlignmentValues* values, int position) {
    return values ? std::to_string((*values)[static_cast<std::size_t>(position)])
                  : Text(txt::PrintNoValue);
}

}  // namespace

// Field by field: fmt's chrono formatting asserts on a time that was never filled in.
std::string PrintDateTime(const std::tm& when) {
    // tm_mon counts from 0 and tm_year from 1900, hence the corrections.
    return fmt::format("{:02} /{:02}/{:04} {:02}:{:02}  ", when.tm_mon + 1, when.tm_mday,
                       when.tm_year + 1900, when.tm_hour, when.tm_min);
}

std::tm PrintTimeNow() {
    // Converts the current time into local time.
    return fmt::localtime(std::time(nullptr));
}

std::string PageFooter(int pageNumber) {
    return fmt::format("-{}-", pageNumber);
}

PrintHeader BuildPrintHeader(const PrintSource& source) {
    const ConfigImage& image = source.image;
    PrintHeader header;
    header.title = Text(kListingTitle);
    header.dateTime = PrintDateTime(source.started);
    header.identity = {{
        {Text(kModelLabel), ModelText(image)},
        {Text(kVariantLabel), Text(VariantTextId(image.VariantCode()))},
        {Text(kBandLabel), Text(BandTextId(image.BandCode(), image.VariantCode()))},
        {Text(kFileLabel), source.filePath},
    }};
    return header;
}

PrintDocument BuildSectionListing(const PrintSource& source, const PrintSelection& selection) {
    PrintDocument doc{BuildPrintHeader(source), {}};
    for (const PlannedPage& planned : PrintPagePlan(selection, source.image))
        doc.pages.push_back(BuildSectionPage(source, planned));
    return doc;
}

PrintDocument BuildSummaryListing(const PrintSource& source) {
    PrintPage page{{{printlayout::SectionTitleColumn, 0, Text(kSummaryTitle)}}};
    constexpr int kHeadLine = 2;
    page.body.push_back({kItemColumn, kHeadLine, Text(kItemHead)});
    for (const PageColumn& p : kPageColumns)
        page.body.push_back({p.column, kHeadLine, Text(p.pageTextId)});
    page.body.push_back({kNarrowColumn, kHeadLine, Text(kNarrowHead)});

    // Copied so sorting leaves the shared item table untouched; rows print ordered by text id, not
    // by table order.
    std::vector<link::TuningItem> items(link::TuningItems().begin(), link::TuningItems().end());
    std::sort(items.begin(), items.end(), [](const link::TuningItem& a, const link::TuningItem& b) {
        return a.textId < b.textId;
    });
    // Item rows start on the line below the column heads.
    int line = kHeadLine + 1;
    for (const link::TuningItem& item : items) {
        page.body.push_back({kItemColumn, line, Text(item.textId)});
        // Value i goes into the column of the i-th page TuningPages returns for that count, so
        // columns of pages the item lacks stay empty.
        const int count = link::ValueCount(item, true);
        const std::vector<link::TuningPage> pages = link::TuningPages(count);
        for (int i = 0; i < count; ++i)
            page.body.push_back(
                {ColumnOf(pages[static_cast<std::size_t>(i)].textId), line,
                 AlignmentValue(source.alignment, link::ValuePosition(item, true, i))});
        // A negative narrowPosition means the item has no narrow value and that cell stays empty.
        if (item.narrowPosition >= 0)
            page.body.push_back(
                {kNarrowColumn, line, AlignmentValue(source.alignment, item.narrowPosition)});
        ++line;
    }
    return {BuildPrintHeader(source), {page}};
}

}  // namespace tarnwick
