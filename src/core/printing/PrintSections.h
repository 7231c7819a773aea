#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/ConfigImage.h"

namespace tarnwick {

// The sections of a listing, in page order.
enum class PrintSection {
    Channels,
    Optional,
    Keys,
    Scan,
    Dtmf,
    Emergency,
    TestFrequencies,
    Message,
    Telvar,
    FunctionPort,
    SmarTrunk,
    SmarTrunkChannels,
    Hidden,
};
constexpr std::size_t kPrintSections = 13;

struct PrintSectionInfo {
    PrintSection section;
    std::string_view token;  // its name on the command line
    int labelTextId;
};
const std::array<PrintSectionInfo, kPrintSections>& PrintSections();
const PrintSectionInfo* FindPrintSection(std::string_view token);
// The check box label and the page title; the trunking table names both of its words.
std::string PrintSectionLabel(PrintSection section);

using PrintSelection = std::bitset<kPrintSections>;
inline std::size_t SectionBit(PrintSection s) {
    return static_cast<std::size_t>(s);
}

// The hidden settings box exists only while the capability bit is clear.
bool PrintSectionShown(PrintSection section, const ConfigImage& image);
// Whether the section has anything to print on this image (its box is greyed otherwise).
bool PrintSectionEnabled(PrintSection section, const ConfigImage& image);
// What Select all checks: every enabled section, the hidden one only in service mode.
PrintSelection SelectAllSections(const ConfigImage& image, bool serviceMode);

// One page of a listing: its section and, for sections of two pages, which half.
struct PlannedPage {
    PrintSection section;
    int part;  // 0, or 1 for the second page
    bool operator==(const PlannedPage&) const = default;
};
// Table order, one page per section; channels take two pages while channels 5 to 8 are in
// use, the trunking table always two.
std::vector<PlannedPage> PrintPagePlan(const PrintSelection& selection, const ConfigImage& image);

}  // namespace tarnwick
