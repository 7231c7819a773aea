#pragma once

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "core/link/TestMode.h"
#include "core/model/BoardDataBlock.h"
#include "core/model/ConfigImage.h"
#include "core/printing/PrintSections.h"

namespace tarnwick {

// Where things sit on a page. Columns are multiples of a font's average character width,
// lines multiples of its line height (character height plus external leading).
namespace printlayout {
constexpr int TitleLine = 0;      // centred, header font
constexpr int DateLine = 2;       // right-aligned, header font
constexpr int FirstRuleLine = 3;  // plus FirstRuleOffset device units
constexpr int FirstRuleOffset = 30;
constexpr int FirstIdentityLine = 4;  // four rows, header font
constexpr int IdentityLabelColumn = 15;
constexpr int IdentityValueColumn = 35;
constexpr int SecondRuleLine = 8;
constexpr int BodyTopLine = 10;  // in header lines
constexpr int SectionTitleColumn = 15;
constexpr int LabelColumn = 20;
// Body lines a page holds on the smallest paper the program prints on.
constexpr int BodyLines = 46;
}  // namespace printlayout

// One text of a page body, at a column and a body line counted from the body top.
struct PrintText {
    int column;
    int line;
    std::string text;
    bool operator==(const PrintText&) const = default;
};

struct PrintPage {
    std::vector<PrintText> body;
};

struct PrintHeader {
    std::string title;
    std::string dateTime;
    std::array<std::array<std::string, 2>, 4> identity;  // label and value per row
};

struct PrintDocument {
    PrintHeader header;
    std::vector<PrintPage> pages;
};

// What a listing is built from; the time is taken once when printing starts.
struct PrintSource {
    const ConfigImage& image;
    const BoardDataBlock& board;
    std::string filePath;
    std::tm started{};
    // The alignment values of the summary page; null when the radio has not been read.
    const link::AlignmentValues* alignment = nullptr;
};

// "12 /13/2026 06:05  ": the date and time as the header shows them.
std::string PrintDateTime(const std::tm& when);
std::tm PrintTimeNow();
// "-3-".
std::string PageFooter(int pageNumber);

PrintHeader BuildPrintHeader(const PrintSource& source);
// The chosen sections, one page each as planned.
PrintDocument BuildSectionListing(const PrintSource& source, const PrintSelection& selection);
// The one summary page: the alignment values item by item.
PrintDocument BuildSummaryListing(const PrintSource& source);

}  // namespace tarnwick
