/*
 * Tests the print verb end to end. Each test makes a fresh data file in a scratch folder, has the
 * CLI write a PDF listing from it, and then reads the PDF back: pdfinfo gives the page count and
 * pdftotext gives the text, which is matched with regular expressions. Has and Count wrap
 * std::regex. Pages returns -1 when it finds no page count. The refusal test checks each exit
 * status and that no PDF bytes are left at the output path.
 */
#include <gtest/gtest.h>

#include <regex>

#include "SimHarness.h"

namespace {

using e2e::RunCli;
using e2e::RunProgram;

class CliPrint : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts from a newly created RB180 file with band 0x31. If this fails, the
        // test stops before its body runs.
        ASSERT_EQ(RunCli({"new", "--model", "RB180", "--band", "0x31", "-o", file}).status, 0);
    }
    // The PDF's text as laid out on its pages, and its page count.
    std::string Text() {
        // The "-" sends the text to standard output, which lands in r.out. -layout keeps the
        // columns side by side, so the row patterns below can match the gaps between cells with "
        // +".
        const auto r = RunProgram("/usr/bin/pdftotext", {"-layout", pdf, "-"});
        EXPECT_EQ(r.status, 0) << "pdftotext (poppler-utils) " << r.err;
        return r.out;
    }
    int Pages() {
        const auto r = RunProgram("/usr/bin/pdfinfo", {pdf});
        std::smatch m;
        // Takes the number from the first "Pages:" line, so "Pages:          3" gives 3. A missing
        // line, as when pdfinfo fails or the PDF is absent, gives -1, which never equals an
        // expected count.
        return std::regex_search(r.out, m, std::regex("Pages: +([0-9]+)")) ? std::stoi(m[1]) : -1;
    }
    static bool Has(const std::string& text, const std::string& pattern) {
        return std::regex_search(text, std::regex(pattern));
    }
    // Counts non-overlapping matches by walking an sregex_iterator to its end. It is used to see
    // that the title header appears once per page.
    static int Count(const std::string& text, const std::string& pattern) {
        const std::regex re(pattern);
        return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re),
                                              std::sregex_iterator()));
    }
    e2e::ScratchDir dir;
    // file and pdf are built from dir, so dir must stay declared above them: members are
    // constructed in declaration order.
    std::string file = dir.Path("radio.dat");
    std::string pdf = dir.Path("listing.pdf");
};

TEST_F(CliPrint, ChannelsOfBothGroupsAndScanMakeThreeNumberedPages) {
    // These values are what the listing must show: channel 5 receives at 451.5, printed as
    // 451.50000, and the dwell time is 0.5.
    auto r = RunCli({"set", file, "keys.key1=group", "channel.5.rx=451.5", "scan.dwell_time=0.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = RunCli({"print", file, "-o", pdf, "--sections", "scan,channels"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Pages(), 3);
    const std::string text = Text();
    EXPECT_EQ(Count(text, "Tarnwick Configuration Listing"), 3);
    EXPECT_TRUE(Has(text, R"(\d\d /\d\d/\d{4} \d\d:\d\d)")) << text;
    EXPECT_TRUE(Has(text, R"(Model +RB180\(UHF\))"));
    EXPECT_TRUE(Has(text, R"(Frequency +450-490 MHz)"));
    EXPECT_TRUE(Has(text, "File +" + file));
    // Each footer "-N-" must sit on a line of its own, with nothing before it but spaces.
    for (const char* footer : {R"(\n *-1-\n)", R"(\n *-2-\n)", R"(\n *-3-\n)"})
        EXPECT_TRUE(Has(text, footer)) << footer;
    EXPECT_TRUE(Has(text, R"(Channel 5 +Channel 6 +Channel 7 +Channel 8)"));
    // Channels 6 to 8 were never set, so their receive cells print as "---".
    EXPECT_TRUE(Has(text, R"(Receive +451\.50000 +--- +--- +---)")) << text;
    EXPECT_TRUE(Has(text, R"(TX Dwell Time \(s\) +0\.5\n)"));
    EXPECT_LT(text.find("Channel 1 "), text.find("Channel 5 "));
    EXPECT_LT(text.find("Channel 5 "), text.find("Revert Channel"));
}

TEST_F(CliPrint, OnlyEmergencyIsPageOne) {
    const auto r = RunCli({"print", file, "-o", pdf, "--sections", "emergency"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Pages(), 1);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, R"(\n *-1-\n)"));
    EXPECT_TRUE(Has(text, R"(Emergency Channel +Current Channel)"));
    EXPECT_TRUE(Has(text, R"(Emergency Manual Reset +(On|Off))"));
    EXPECT_FALSE(Has(text, "Optional Features"));
}

TEST_F(CliPrint, SummaryShowsTheRecordedAlignmentValues) {
    std::string values;
    // Builds "100,101,...,161", which is 62 values where position i holds 100+i. The High Power
    // row must then show the values at positions 10 to 15 (110 to 115), and MSK Deviation the
    // values at positions 43 and 44.
    for (int i = 0; i < 62; ++i) values += (i ? "," : "") + std::to_string(100 + i);
    const std::string record = dir.Path("align.json");
    ASSERT_EQ(
        RunProgram("/bin/sh", {"-c", "printf '{\"values\":[" + values + "]}' > " + record}).status,
        0);
    auto r = RunCli({"print", file, "-o", pdf, "--summary", "--alignment", record});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Pages(), 1);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, R"(Item +Reference *Low +Low-Mid +Center +High-Mid *High +Narrow)"))
        << text;
    EXPECT_TRUE(Has(text, R"(High Power +110 +111 +112 +113 +114 +115\n)")) << text;
    EXPECT_TRUE(Has(text, R"(MSK Deviation +143 +144\n)")) << text;

    // Without --alignment there are no recorded values, so the summary shows "---".
    r = RunCli({"print", file, "-o", pdf, "--summary"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(Text(), R"(Reference Frequency +---\n)"));
}

TEST_F(CliPrint, RefusalsLeaveNoFile) {
    const std::string bad = dir.Path("bad.json");
    // This record holds only two values instead of 62.
    ASSERT_EQ(RunProgram("/bin/sh", {"-c", "echo '{\"values\":[1,2]}' > " + bad}).status, 0);
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases = {
        {{"--sections", "channels,nonsense"}, 2},
        {{"--sections", "smartrunk"}, 4},  // no board on the function port
        {{"--sections", "hidden"}, 4},
        {{"--summary", "--sections", "scan"}, 2},
        {{"--summary", "--alignment", bad}, 3},
        {{"--alignment", bad}, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"print", file, "-o", pdf};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(RunCli(args).status, c.status) << c.args[0] << " " << c.args[1];
        // The same pdf path is reused in every case, so a file left behind by one refusal would
        // also fail the cases after it.
        EXPECT_EQ(e2e::FileBytes(pdf), "");
    }
    // An output folder that does not exist and an input file that does not exist both end with
    // status 3.
    EXPECT_EQ(RunCli({"print", file, "-o", dir.Path("no/such/dir/a.pdf")}).status, 3);
    EXPECT_EQ(RunCli({"print", dir.Path("missing.dat"), "-o", pdf}).status, 3);
}

}  // namespace
