// diff and check end to end on files made by new and set.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SimHarness.h"

namespace {

e2e::ProgramResult Cli(const std::vector<std::string>& args) {
    return e2e::RunProgram(e2e::ProgramPath("tarnwick-cli"), args, 20s);
}

class CliTools : public ::testing::Test {
protected:
    void SetUp() override {
        // The second set writes its result to second via -o and leaves first as it was, so the two
        // files differ only in channel.2.rx and scan.dwell_time.
        ASSERT_EQ(Cli({"new", "--model", "RB180", "-o", first}).status, 0);
        ASSERT_EQ(Cli({"set", first, "channel.1.rx=450.125", "channel.2.rx=450.5"}).status, 0);
        ASSERT_EQ(Cli({"set", first, "-o", second, "channel.2.rx=451", "scan.dwell_time=2.5"}).status, 0);
    }
    e2e::ScratchDir dir;
    std::string first = dir.Path("first.dat"), second = dir.Path("second.dat");
};

TEST_F(CliTools, DiffNamesTheChangedSettingsAndExitsOneWhenTheyDiffer) {
    auto r = Cli({"diff", first, first});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");

    r = Cli({"diff", first, second});
    EXPECT_EQ(r.status, 1) << r.err;
    // The text form prints each changed group's name, then each of its changed settings indented
    // two spaces as NAME: OLD -> NEW, with frequencies given to five decimals.
    EXPECT_NE(r.out.find("scan\n  scan.dwell_time: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("channel.2\n  channel.2.rx: 450.50000 -> 451.00000\n"), std::string::npos)
        << r.out;

    r = Cli({"diff", first, second, "--json"});
    EXPECT_EQ(r.status, 1);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_FALSE(j["equal"].get<bool>());
    bool found = false;
    for (const auto& s : j["settings"])
        found |= s["name"] == "channel.2.rx" && s["group"] == "channel.2" && s["second"] == "451.00000";
    EXPECT_TRUE(found) << r.out;

    // A file that cannot be read gives status 3, distinct from the 1 that a difference gives.
    EXPECT_EQ(Cli({"diff", first, dir.Path("missing.dat")}).status, 3);
}

TEST_F(CliTools, CheckReportsFindingsAndExitsFourOnAnError) {
    auto r = Cli({"check", first});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "No findings: the configuration is in order.\n");

    // A wide channel is fine until the variant that forbids it is named.
    ASSERT_EQ(Cli({"set", first, "channel.1.bandwidth=wide"}).status, 0);
    EXPECT_EQ(Cli({"check", first}).status, 0);
    r = Cli({"check", first, "--lid", "000044"});
    EXPECT_EQ(r.status, 4) << r.out;
    // A finding is one line: severity, setting name and value in padded columns, then the message.
    EXPECT_EQ(r.out, "error    channel.1.bandwidth      wide       This variant does not allow a wide "
                     "channel at this frequency.\n");
    r = Cli({"check", first, "--lid", "000044", "--json"});
    const auto j = nlohmann::json::parse(r.out);
    // JSON counts the errors and lists each finding with its severity.
    EXPECT_EQ(j["errors"], 1);
    ASSERT_EQ(j["findings"].size(), 1u);
    EXPECT_EQ(j["findings"][0]["severity"], "error");
}

}  // namespace
