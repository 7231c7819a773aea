/*
 * Checks the printed configuration listing: the pages a section selection plans, the text placed
 * at each column and line, the header identity rows, and the one-page summary of alignment values.
 * The fixture loads the built-in language table once per suite and builds a blank RB180 image
 * before each test. Listing turns chosen sections into a PrintSelection and builds the document,
 * and the second At helper finds body text by position. Expected texts come from language ids, so
 * the checks follow whatever the table holds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/BlankImage.h"
#include "core/printing/PrintDocument.h"
#include "core/settings/Setting.h"
#include "core/text/LanguageTable.h"
#include "core/trunking/FunctionPort.h"

namespace tarnwick {
namespace {

class PrintListingTest : public ::testing::Test {
protected:
    // Texts() is shared by every test, so the table is loaded once here, and a failed load fails
    // the suite's setup.
    static void SetUpTestSuite() {
        Texts().SetDirectory(TARNWICK_BIN_DIR);
        ASSERT_EQ(Texts().LoadBuiltIn(), LoadResult::Ok);
    }
    void SetUp() override {
        MakeBlankImage(image, board);
        image.SetModelCode("RB180");
        // Band 0x41 with flags 0x40 is the identity the header test expects.
        // EveryPageFitsItsBodyLines switches the flags to 0x00 to compare against this.
        image[off::BandByte] = 0x41;
        image[off::Flags] = 0x40;
    }
    static std::string T(int id) { return Texts().Text(id); }
    // Gives the image offset of a named setting. It dereferences the lookup, so the name must
    // exist.
    static std::size_t At(std::string_view setting) { return FindSetting(setting)->offset; }
    PrintDocument Listing(std::initializer_list<PrintSection> sections) {
        PrintSelection selection;
        for (PrintSection s : sections) selection.set(SectionBit(s));
        // Builds with a default time and no alignment values, from the image, board and file name
        // only.
        return BuildSectionListing({image, board, "a.dat", {}, nullptr}, selection);
    }
    // The text at a body position, or "?" when nothing is there.
    static std::string At(const PrintPage& page, int column, int line) {
        // Returns the first text at exactly that column and line. The "?" lets tests show that a
        // position stays empty.
        const auto it = std::find_if(page.body.begin(), page.body.end(), [&](const PrintText& t) {
            return t.column == column && t.line == line;
        });
        return it == page.body.end() ? "?" : it->text;
    }
    ConfigImage image;
    BoardDataBlock board;
};

TEST_F(PrintListingTest, PagePlanFollowsTheSectionTable) {
    struct Case {
        const char* name;
        std::vector<PrintSection> selected;
        bool keyHoldsGroupFunction;
        std::vector<PlannedPage> pages;
    };
    using S = PrintSection;
    // Pages follow the table's order, not the order of selection: Scan chosen before Channels
    // still comes after them. The channel section gets a second page only when the second key
    // holds the group function.
    const std::vector<Case> cases = {
        {"only emergency", {S::Emergency}, false, {{S::Emergency, 0}}},
        {"channels with function 11 and scan",
         {S::Scan, S::Channels},
         true,
         {{S::Channels, 0}, {S::Channels, 1}, {S::Scan, 0}}},
        {"channels without function 11", {S::Channels}, false, {{S::Channels, 0}}},
        {"trunking channels take two pages",
         {S::SmarTrunkChannels, S::Optional},
         false,
         {{S::Optional, 0}, {S::SmarTrunkChannels, 0}, {S::SmarTrunkChannels, 1}}},
        {"nothing chosen", {}, true, {}},
    };
    for (const Case& c : cases) {
        // Each case overwrites the key byte, so no setting leaks from one case to the next.
        image[off::KeyFunction2] = c.keyHoldsGroupFunction ? kGroup2KeyFunction : 0;
        PrintSelection selection;
        for (PrintSection s : c.selected) selection.set(SectionBit(s));
        EXPECT_EQ(PrintPagePlan(selection, image), c.pages) << c.name;
    }
}

TEST_F(PrintListingTest, OnlyEmergencyIsOnePageOfEmergencyLines) {
    const PrintDocument doc = Listing({PrintSection::Emergency});
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(PageFooter(1), "-1-");
    const PrintPage& page = doc.pages[0];
    EXPECT_EQ(At(page, 15, 0), T(3006019));
    EXPECT_EQ(At(page, 20, 2), T(3011001));
    EXPECT_EQ(At(page, 20, 20), T(3011019));  // the nineteenth line
    // The title plus 19 lines of two texts each, so 39 body entries.
    EXPECT_EQ(page.body.size(), 1u + 2 * 19);
}

TEST_F(PrintListingTest, ChannelPagesSplitTheChannelsInFours) {
    image[off::KeyFunction1] = kGroup2KeyFunction;
    const PrintDocument doc = Listing({PrintSection::Channels, PrintSection::Scan});
    ASSERT_EQ(doc.pages.size(), 3u);
    // With KeyFunction1 holding the group function, channels take two pages and scan takes a
    // third. Channel 1 heads the first page and channel 8 ends the second.
    EXPECT_EQ(At(doc.pages[0], 50, 2), T(3018013) + " 1");
    EXPECT_EQ(At(doc.pages[1], 98, 2), T(3018013) + " 8");
    EXPECT_EQ(At(doc.pages[2], 15, 0), T(3007005));
}

TEST_F(PrintListingTest, EmptyValuesPrintTheirListingTexts) {
    // A zero device type, an MSK emergency type and 0xFF-filled test and message areas count as
    // empty values. Each must print its listing text instead of a raw number.
    image[off::DeviceType] = 0;
    image[At("emergency.type")] = 0;  // MSK: the codes have no meaning
    image.Fill(off::TestArea, off::TestArea + 0x80, 0xFF);
    image.Fill(off::MessageLine1, off::MessageLine1 + 64, 0xFF);
    const PrintDocument doc =
        Listing({PrintSection::Optional, PrintSection::Emergency, PrintSection::TestFrequencies});
    const PrintPage& optional = doc.pages[0];
    EXPECT_EQ(At(optional, 55, 2 + 9), T(3018009)) << "trunking groups without a board";
    const PrintPage& emergency = doc.pages[1];
    for (int line : {6, 7, 8}) EXPECT_EQ(At(emergency, 80, line), T(3018009)) << line;
    const PrintPage& test = doc.pages[2];
    EXPECT_EQ(At(test, 50, 3), T(3018011));
    EXPECT_EQ(At(test, 80, 18), T(3018011));
}

TEST_F(PrintListingTest, OptionalFeaturesUseTheListingWords) {
    struct Case {
        std::size_t offset;
        std::uint8_t stored;
        int line;
        std::string printed;
    };
    // Data channels 3 and 6 print as numbers, while 9 and 0 print the same word. PTT id type 1
    // prints MSK and 2 prints a language text.
    const std::vector<Case> cases = {
        {off::DataChannel, 3, 9, "3"},
        {off::DataChannel, 6, 9, "6"},
        {off::DataChannel, 9, 9, T(3020111)},
        {off::DataChannel, 0, 9, T(3020111)},
        {At("optional.ptt_id_type"), 1, 10, "MSK"},
        {At("optional.ptt_id_type"), 2, 10, T(3013023)},
        {At("optional.power_on"), 1, 12, T(1001013)},
        {At("optional.power_on"), 0, 12, T(1001017)},
    };
    for (const Case& c : cases) {
        image[c.offset] = c.stored;
        // The listing is rebuilt after each byte change, and values are read from column 55.
        EXPECT_EQ(At(Listing({PrintSection::Optional}).pages[0], 55, c.line), c.printed)
            << c.offset << " " << int(c.stored);
    }
}

TEST_F(PrintListingTest, FunctionPortLinesPrintTheirFunctionNames) {
    // Device type 3 goes through the setting's own set function. The check only needs it not
    // refused, so an adjusted store also passes.
    ASSERT_TRUE(FindSetting("function_port.device_type")
                    ->set(*FindSetting("function_port.device_type"), image, "3")
                    .status != SetResult::Status::Refused);
    const PrintPage page = Listing({PrintSection::FunctionPort}).pages[0];
    EXPECT_EQ(At(page, 60, 2), T(3019013));
    EXPECT_EQ(At(page, 60, 3), FunctionName(image, image[off::FunctionCodes]));
    // The function code must print as its name, not as the bare number.
    EXPECT_NE(At(page, 60, 3), std::to_string(image[off::FunctionCodes]));
}

TEST_F(PrintListingTest, HeaderNamesIdentityFileAndTime) {
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from zero. The trailing spaces in the expected string
    // are part of the format.
    when.tm_year = 126;
    when.tm_mon = 2;
    when.tm_mday = 7;
    when.tm_hour = 9;
    when.tm_min = 5;
    EXPECT_EQ(PrintDateTime(when), "03 /07/2026 09:05  ");

    const PrintHeader h = BuildPrintHeader({image, board, "/x/a.dat", when, nullptr});
    EXPECT_EQ(h.title, T(3018023));
    EXPECT_EQ(h.identity[0][1], T(3005004) + "(" + T(3018001) + ")");
    EXPECT_EQ(h.identity[1][1], T(3005017));
    EXPECT_EQ(h.identity[2][1], T(3005015));
    // The fourth identity row carries the file path exactly as given.
    EXPECT_EQ(h.identity[3][1], "/x/a.dat");

    image.SetModelCode("ZZ999");
    // An unknown model and band fall back to the raw code and empty texts instead of failing.
    image[off::BandByte] = 0x72;  // no band, no variant text
    const PrintHeader odd = BuildPrintHeader({image, board, "", when, nullptr});
    EXPECT_EQ(odd.identity[0][1], "ZZ999");
    EXPECT_EQ(odd.identity[1][1], "");
    EXPECT_EQ(odd.identity[2][1], "");
}

// Everything a capable radio prints; then, without the capability bit in service mode, the
// service settings instead of Telvar and the function port, on the last page.
TEST_F(PrintListingTest, EveryPageFitsItsBodyLines) {
    image[off::DeviceType] = kDeviceTrunkingBoard;
    image[off::KeyFunction1] = kGroup2KeyFunction;
    // Flags 0x40 must give 14 pages and 0x00 must give 13.
    for (const auto& [flags, pages] : {std::pair{0x40, 14u}, {0x00, 13u}}) {
        image[off::Flags] = static_cast<std::uint8_t>(flags);
        const PrintDocument doc =
            BuildSectionListing({image, board, "", {}, nullptr}, SelectAllSections(image, true));
        ASSERT_EQ(doc.pages.size(), pages);
        for (const PrintPage& page : doc.pages)
            for (const PrintText& t : page.body) {
                EXPECT_LT(t.line, printlayout::BodyLines) << t.text;
                EXPECT_LE(t.column, 114) << t.text;  // room for a short value on A4 and Letter
            }
        const bool service = flags == 0x00;
        // The last page's title is the hidden section label exactly when the flags put the radio
        // in service mode.
        EXPECT_EQ(At(doc.pages.back(), printlayout::SectionTitleColumn, 0) ==
                      PrintSectionLabel(PrintSection::Hidden),
                  service);
        if (service) {
            // Each service setting prints at least a label and a value, so the page holds at least
            // twice their count.
            EXPECT_GE(doc.pages.back().body.size(), 2 * ServiceSettings().size());
        }
    }
}

TEST_F(PrintListingTest, SummaryShowsAlignmentValuesOrNoValue) {
    link::AlignmentValues values{};
    // Value i is 100 + i, so position 10 holds 110 and position 15 holds 115, and each printed
    // number names its position.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint8_t>(i + 100);
    const PrintDocument doc = BuildSummaryListing({image, board, "", {}, &values});
    ASSERT_EQ(doc.pages.size(), 1u);
    const PrintPage& page = doc.pages[0];
    // High power (positions 10..15) comes first; its High value sits in the last page column.
    EXPECT_EQ(At(page, 15, 3), T(3012001));
    EXPECT_EQ(At(page, 40, 3), "110");
    EXPECT_EQ(At(page, 90, 3), "115");
    // The row's last value sits at column 90, so column 110 stays empty.
    EXPECT_EQ(At(page, 110, 3), "?");
    const PrintPage blank = BuildSummaryListing({image, board, "", {}, nullptr}).pages[0];
    // Without alignment values the same cell prints the no-value text.
    EXPECT_EQ(At(blank, 40, 3), T(3018009));
}

}  // namespace
}  // namespace tarnwick
