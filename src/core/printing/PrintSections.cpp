/*
 * Holds the fixed list of printable sections, each with its token and label text, and the rules
 * for which are shown, enabled and chosen by default. PrintPagePlan walks that list in table
 * order, so pages follow it whatever order the selection was made in, and it gives SmarTrunk
 * channels a second page always and channels one when group 2 is in use.
 */
#include "core/printing/PrintSections.h"

#include "core/app/MenuRules.h"
#include "core/text/LanguageTable.h"

namespace tarnwick {

namespace {
constexpr int kTrunkChannelWord = 3018013;
}  // namespace

const std::array<PrintSectionInfo, kPrintSections>& PrintSections() {
    // PrintSectionLabel indexes this array by SectionBit, so each entry must sit at the bit of its
    // own section.
    static const std::array<PrintSectionInfo, kPrintSections> sections = {{
        {PrintSection::Channels, "channels", 3008007},
        {PrintSection::Optional, "optional", 3002103},
        {PrintSection::Keys, "keys", 3002105},
        {PrintSection::Scan, "scan", 3007005},
        {PrintSection::Dtmf, "dtmf", 3013023},
        {PrintSection::Emergency, "emergency", 3006019},
        {PrintSection::TestFrequencies, "test_frequency", 3002107},
        {PrintSection::Message, "message", 3002109},
        {PrintSection::Telvar, "telvar", 3019041},
        {PrintSection::FunctionPort, "function_port", 3017001},
        {PrintSection::SmarTrunk, "smartrunk", 3019013},
        {PrintSection::SmarTrunkChannels, "smartrunk_channels", 3019013},
        {PrintSection::Hidden, "hidden", 3002119},
    }};
    return sections;
}

// Exact match only; an unknown token gives null.
const PrintSectionInfo* FindPrintSection(std::string_view token) {
    for (const PrintSectionInfo& s : PrintSections())
        if (s.token == token) return &s;
    return nullptr;
}

std::string PrintSectionLabel(PrintSection section) {
    std::string label = Texts().Text(PrintSections()[SectionBit(section)].labelTextId);
    // Both trunk sections share one label text, so the channels section appends a word to tell the
    // two apart.
    if (section == PrintSection::SmarTrunkChannels) label += " " + Texts().Text(kTrunkChannelWord);
    return label;
}

bool PrintSectionShown(PrintSection section, const ConfigImage& image) {
    // Hidden is shown only while CapabilityBit is clear; every other section is always shown.
    return section != PrintSection::Hidden || !image.CapabilityBit();
}

bool PrintSectionEnabled(PrintSection section, const ConfigImage& image) {
    switch (section) {
        case PrintSection::Telvar:
        case PrintSection::FunctionPort:
            return SignallingEntriesEnabled(image);
        case PrintSection::SmarTrunk:
        case PrintSection::SmarTrunkChannels:
            return image.TrunkingBoardFitted();
        default:
            return true;
    }
}

// Hidden also needs service mode, so a normal select-all leaves it out even when it is shown.
PrintSelection SelectAllSections(const ConfigImage& image, bool serviceMode) {
    PrintSelection all;
    for (const PrintSectionInfo& s : PrintSections())
        if (PrintSectionShown(s.section, image) && PrintSectionEnabled(s.section, image) &&
            (s.section != PrintSection::Hidden || serviceMode))
            all.set(SectionBit(s.section));
    return all;
}

std::vector<PlannedPage> PrintPagePlan(const PrintSelection& selection, const ConfigImage& image) {
    std::vector<PlannedPage> plan;
    for (const PrintSectionInfo& s : PrintSections()) {
        if (!selection.test(SectionBit(s.section))) continue;
        // Page index 0 first; a section with two pages adds index 1 right after it.
        plan.push_back({s.section, 0});
        const bool twoPages = s.section == PrintSection::SmarTrunkChannels ||
                              (s.section == PrintSection::Channels && image.Group2InUse());
        if (twoPages) plan.push_back({s.section, 1});
    }
    return plan;
}

}  // namespace tarnwick
