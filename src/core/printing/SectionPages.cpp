/*
 * Builds the body of each planned listing page from the configuration image and, for the board's
 * settings, the board data block. BuildSectionPage dispatches on the section. Most sections go
 * through Rows, which pairs each setting's printed label and value, and then ListPage, which lays
 * them out under the section title and wraps overflow into a shifted second half. Channels and
 * trunking groups are printed as tables by ChannelPage and TrunkPage, where the part argument
 * picks which channels or groups a page holds. TableRow leaves unavailable cells blank.
 */
#include "core/printing/SectionPages.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/features/TestFrequency.h"
#include "core/printing/PrintValues.h"
#include "core/settings/SettingKinds.h"
#include "core/text/LanguageTable.h"
#include "core/trunking/FunctionPort.h"
#include "core/trunking/TrunkTable.h"

namespace tarnwick {

namespace {

using namespace printlayout;

std::string Text(int id) {
    return Texts().Text(id);
}

// One printed line: a label and one or more values, each value placed kSecondValueShift columns
// right of the one before.
struct ListRow {
    std::string label;
    std::vector<std::string> values;  // the second one of a row sits kSecondValueShift further
};
constexpr int kSecondValueShift = 14;
// A list longer than a page goes on beside itself.
constexpr int kSecondHalfShift = 50;
constexpr int kFirstRow = 2;

PrintPage TitledPage(PrintSection section) {
    return {{{SectionTitleColumn, 0, PrintSectionLabel(section)}}};
}

PrintPage ListPage(PrintSection section, const std::vector<ListRow>& rows, int valueColumn) {
    PrintPage page = TitledPage(section);
    constexpr int perHalf = BodyLines - kFirstRow;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int half = static_cast<int>(i) / perHalf;
        const int line = kFirstRow + static_cast<int>(i) % perHalf;
        const int shift = half * kSecondHalfShift;
        page.body.push_back({LabelColumn + shift, line, rows[i].label});
        for (std::size_t v = 0; v < rows[i].values.size(); ++v)
            page.body.push_back({valueColumn + shift + static_cast<int>(v) * kSecondValueShift,
                                 line, rows[i].values[v]});
    }
    return page;
}

// Every setting of a dialog in its order; unlabelled fields of one numbered row share a line.
template <class S, class Source>
std::vector<ListRow> Rows(std::span<const S> settings, const Source& data) {
    std::vector<ListRow> rows;
    for (const S& s : settings) {
        std::string label = PrintedLabel(s.name, s.labelTextId);
        std::string value = PrintedValue(s, data);
        // A row is merged only when the setting is unlabelled and its printed label equals the
        // previous row's. A tone's frequency and length both print as "Tone k", so they share one
        // line. A labelled setting always starts a new row, even when its label repeats.
        if (!s.labelTextId && !rows.empty() && rows.back().label == label)
            rows.back().values.push_back(std::move(value));
        else
            rows.push_back({std::move(label), {std::move(value)}});
    }
    return rows;
}

// Precondition: the id must be present in the span; there is no not-found result.
const Setting& WithLabel(std::span<const Setting> settings, int labelTextId) {
    return *std::find_if(settings.begin(), settings.end(),
                         [&](const Setting& s) { return s.labelTextId == labelTextId; });
}

// The listing's own rules for three optional features.
std::string OptionalValue(const Setting& s, const ConfigImage& image) {
    // The raw byte at the setting's offset decides the three special cases; every other optional
    // setting falls through to PrintedValue.
    const int stored = image[s.offset];
    // Channels 5 to 8 are data channels too while a key holds the second group; printing
    // them as the current channel would misstate the radio.
    if (s.name == "optional.data_channel")
        return stored >= 1 && stored <= static_cast<int>(kChannelCount) ? std::to_string(stored)
                                                                        : Text(txt::PrintCurrent);
    // A stored 1 maps to the msk choice and every other byte to dtmf, before ShownText turns the
    // token into the dialog's word.
    if (s.name == "optional.ptt_id_type") return ShownText(s, stored == 1 ? "msk" : "dtmf");
    if (s.name == "optional.trunk_groups")
        return image.TrunkingBoardFitted() && stored >= 1 && stored <= 4 ? std::to_string(stored)
                                                                         : Text(txt::PrintNoValue);
    return PrintedValue(s, image);
}

PrintPage OptionalPage(const ConfigImage& image) {
    // Label ids in printed order; each must match a setting in OptionalSettings, since WithLabel
    // has no not-found case.
    static constexpr int kOrder[] = {3009001, 3009003, 3009005, 3009007, 3009009, 3009011,
                                     3009013, 3017029, 3019027, 3019029, 3009015, 3009017,
                                     3009019, 3009021, 3009023, 3009025, 3019031};
    std::vector<ListRow> rows;
    for (int id : kOrder)
        rows.push_back({Text(id), {OptionalValue(WithLabel(OptionalSettings(), id), image)}});
    return ListPage(PrintSection::Optional, rows, 55);
}

PrintPage KeysPage(const ConfigImage& image) {
    static constexpr int kKeyLabels[] = {3018017, 3018021};
    std::vector<ListRow> rows;
    const std::span<const Setting> keys = KeySettings();
    // Labels are matched to key settings by position, so KeySettings must not return more settings
    // than kKeyLabels has entries.
    for (std::size_t k = 0; k < keys.size(); ++k)
        rows.push_back({Text(kKeyLabels[k]), {PrintedValue(keys[k], image)}});
    return ListPage(PrintSection::Keys, rows, 50);
}

PrintPage EmergencyPage(const ConfigImage& image) {
    static constexpr int kOrder[] = {3011001, 3011003, 3011005, 3019033, 3011007, 3011009, 3011011,
                                     3019035, 3019037, 3017079, 3017081, 3017083, 3017085, 3017077,
                                     3019039, 3011015, 3011013, 3011017, 3011019};
    // Code rows print the no-value text while the type is msk, whatever the image stores.
    static constexpr int kCodes[] = {3011007, 3011009, 3011011};
    const std::span<const Setting> all = EmergencySettings();
    const Setting& type = WithLabel(all, 3019033);
    // The type is read once through its getter; only the exact token "msk" blanks the code rows.
    const bool msk = type.get(type, image) == "msk";
    std::vector<ListRow> rows;
    for (int id : kOrder) {
        const bool code = std::find(std::begin(kCodes), std::end(kCodes), id) != std::end(kCodes);
        rows.push_back(
            {Text(id),
             {msk && code ? Text(txt::PrintNoValue) : PrintedValue(WithLabel(all, id), image)}});
    }
    return ListPage(PrintSection::Emergency, rows, 80);
}

PrintPage DtmfPage(const ConfigImage& image) {
    std::vector<ListRow> rows = Rows(DtmfSettings(), image);
    std::vector<ListRow> alert = Rows(AlertSettings(), image);
    // The alert rows are appended after the DTMF rows, so both share one page and ListPage's
    // half-page wrapping.
    rows.insert(rows.end(), alert.begin(), alert.end());
    return ListPage(PrintSection::Dtmf, rows, 50);
}

// The lines show their functions' names, as the dialog's lists do; the setting's value is the
// function code.
PrintPage FunctionPortPage(const ConfigImage& image) {
    std::vector<ListRow> rows;
    for (const Setting& s : FunctionPortSettings()) {
        // A choice setting with an empty choice list marks a function line. Its stored byte is a
        // function code, named through FunctionName rather than through a choice table.
        const bool line = s.encoding == Encoding::Choice && s.choices.empty();
        rows.push_back({PrintedLabel(s.name, s.labelTextId),
                        {line ? FunctionName(image, image[s.offset]) : PrintedValue(s, image)}});
    }
    return ListPage(PrintSection::FunctionPort, rows, 60);
}

PrintPage TestFrequencyPage(const ConfigImage& image) {
    constexpr int kRxColumn = 50, kTxColumn = 80;
    constexpr int kFrequencyWord = 3005027;
    // Both column headings end with the frequency word and the MHz unit.
    const std::string tail = " " + Text(kFrequencyWord) + " " + Text(txt::MhzUnit);
    PrintPage page = TitledPage(PrintSection::TestFrequencies);
    page.body.push_back({kRxColumn, kFirstRow, Text(txt::RxHeading) + tail});
    page.body.push_back({kTxColumn, kFirstRow, Text(txt::TxHeading) + tail});
    for (int ch = 1; ch <= kTestChannels; ++ch) {
        const int line = kFirstRow + ch;
        page.body.push_back(
            {LabelColumn, line, Text(txt::PrintChannelWord) + " " + std::to_string(ch)});
        const int columns[] = {kRxColumn, kTxColumn};
        const TestHalf halves[] = {TestHalf::Rx, TestHalf::Tx};
        for (int h = 0; h < 2; ++h) {
            const std::string f = TestFrequencyText(image, ch, halves[h]);
            // An empty frequency prints the not-set text rather than the no-value text used by
            // list pages.
            page.body.push_back({columns[h], line, f.empty() ? Text(txt::PrintNotSet) : f});
        }
    }
    return page;
}

PrintPage MessagePage(const ConfigImage& image) {
    PrintPage page = TitledPage(PrintSection::Message);
    const std::span<const Setting> lines = MessageSettings();
    for (std::size_t i = 0; i < lines.size(); ++i)
        page.body.push_back(
            {SectionTitleColumn, kFirstRow + static_cast<int>(i), lines[i].get(lines[i], image)});
    return page;
}

// A greyed cell prints nothing; a cell in use without a value prints the no-value text.
void TableRow(PrintPage& page, std::span<const Setting> cells, const ConfigImage& image,
              std::span<const int> columns, int line) {
    // columns[c] places cell c, so columns needs at least as many entries as cells.
    for (std::size_t c = 0; c < cells.size(); ++c)
        if (IsAvailable(cells[c], image))
            page.body.push_back({columns[c], line, PrintedValue(cells[c], image)});
}

// Four channels side by side, one line per setting of the channel dialog.
PrintPage ChannelPage(const ConfigImage& image, int part) {
    constexpr int kFirstChannelColumn = 50, kChannelWidth = 16, kPerPage = 4;
    PrintPage page = TitledPage(PrintSection::Channels);
    const std::span<const Setting> first = ChannelSettingsOf(1);
    // Row labels are taken once from channel 1's settings. Setting k of every channel lands on the
    // same line as label k, kFirstRow + 1 + k.
    for (std::size_t k = 0; k < first.size(); ++k)
        page.body.push_back(
            {LabelColumn, kFirstRow + 1 + static_cast<int>(k), Text(first[k].labelTextId)});
    for (int i = 0; i < kPerPage; ++i) {
        // Part 0 holds channels 1 to 4 and part 1 channels 5 to 8. For example, part 1 with i = 2
        // gives channel 7 at column 50 + 2 * 16 = 82.
        const int channel = part * kPerPage + i + 1;
        const int column = kFirstChannelColumn + i * kChannelWidth;
        page.body.push_back(
            {column, kFirstRow, Text(txt::PrintChannelWord) + " " + std::to_string(channel)});
        const std::span<const Setting> settings = ChannelSettingsOf(channel);
        // The receive cell says what the form says, "Trunking" on the board's channel too.
        const Setting& rx = settings[0];
        // TableRow skips an unavailable receive cell, so its getter text is written here when it
        // is not empty. An available one is printed by the loop below.
        if (!IsAvailable(rx, image) && !rx.get(rx, image).empty())
            page.body.push_back({column, kFirstRow + 1, rx.get(rx, image)});
        for (std::size_t k = 0; k < settings.size(); ++k) {
            // Each setting is passed as a one-cell span, so the availability rule is applied cell
            // by cell.
            const int columns[] = {column};
            TableRow(page, settings.subspan(k, 1), image, columns,
                     kFirstRow + 1 + static_cast<int>(k));
        }
    }
    return page;
}

// Two trunking groups a page, each a heading, the column heads and its sixteen rows.
PrintPage TrunkPage(const ConfigImage& image, int part) {
    static constexpr int kColumns[kTrunkColumns] = {25, 38, 51, 61, 71, 81, 93};
    // A group uses its heading line, the column heads and kTrunkEntries rows. The next group
    // starts kTrunkEntries + 3 lines lower, which leaves one blank line between groups.
    constexpr int kRowNumberColumn = 20, kGroupLines = kTrunkEntries + 3;
    PrintPage page = TitledPage(PrintSection::SmarTrunkChannels);
    for (int i = 0; i < 2; ++i) {
        // Part 0 prints groups 1 and 2; part 1 prints groups 3 and 4.
        const int group = part * 2 + i + 1;
        const int top = kFirstRow + i * kGroupLines;
        page.body.push_back(
            {SectionTitleColumn, top, Text(txt::TrunkGroupLabel) + " " + std::to_string(group)});
        for (int c = 0; c < kTrunkColumns; ++c)
            page.body.push_back(
                {kColumns[c], top + 1, Text(TrunkHeaderTextId(static_cast<TrunkColumn>(c)))});
        for (int r = 1; r <= kTrunkEntries; ++r) {
            // Rows are numbered from 1. Row r's cells go on line top + 1 + r, directly under the
            // column heads.
            page.body.push_back({kRowNumberColumn, top + 1 + r, std::to_string(r)});
            TableRow(page, TrunkSettingsOf(group, r), image, kColumns, top + 1 + r);
        }
    }
    return page;
}

}  // namespace

PrintPage BuildSectionPage(const PrintSource& source, PlannedPage planned) {
    // Only the SmarTrunk section reads the board block; every other section reads the image alone.
    const ConfigImage& image = source.image;
    switch (planned.section) {
        case PrintSection::Channels:
            return ChannelPage(image, planned.part);
        case PrintSection::Optional:
            return OptionalPage(image);
        case PrintSection::Keys:
            return KeysPage(image);
        case PrintSection::Scan:
            return ListPage(planned.section, Rows(ScanSettings(), image), 55);
        case PrintSection::Dtmf:
            return DtmfPage(image);
        case PrintSection::Emergency:
            return EmergencyPage(image);
        case PrintSection::TestFrequencies:
            return TestFrequencyPage(image);
        case PrintSection::Message:
            return MessagePage(image);
        case PrintSection::Telvar:
            return ListPage(planned.section, Rows(TelvarSettings(), image), 60);
        case PrintSection::FunctionPort:
            return FunctionPortPage(image);
        case PrintSection::SmarTrunk:
            return ListPage(planned.section, Rows(BoardSettings(), source.board), 60);
        case PrintSection::SmarTrunkChannels:
            return TrunkPage(image, planned.part);
        case PrintSection::Hidden:
            return ListPage(planned.section, Rows(ServiceSettings(), image), 60);
    }
    // Reached only with a value outside the enum's listed cases, which gives a page with just its
    // title.
    return TitledPage(planned.section);
}

}  // namespace tarnwick
