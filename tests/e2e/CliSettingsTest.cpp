/*
 * Drives the settings commands of the command-line program end to end. Each test starts from a new
 * RB180 file in its own scratch directory, runs set, get, show, settings and diff as separate
 * processes, and checks the exit status, both output streams and the file's bytes. Status 0 means
 * success and 4 a refused request. A refused set must leave the file byte for byte unchanged. A
 * value that is adjusted is reported on standard error as "NAME: stored as VALUE" while the
 * command still succeeds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "SimHarness.h"

namespace {

// Every run gets a 20 second limit; the result carries the exit status and the captured standard
// output and error.
e2e::ProgramResult Cli(const std::vector<std::string>& args) {
    return e2e::RunProgram(e2e::ProgramPath("tarnwick-cli"), args, 20s);
}

// Reads the whole file as raw bytes so a comparison catches any change; a file that cannot be
// opened gives an empty string.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CliSettings : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Cli({"new", "--model", "RB180", "-o", file}).status, 0); }
    e2e::ScratchDir dir;
    // This relies on dir being declared first: members are initialised in declaration order, so
    // the scratch directory exists before its path is taken.
    std::string file = dir.Path("radio.dat");
};

TEST_F(CliSettings, SetThenGetRoundTripsAndReportsAdjustments) {
    auto r = Cli({"set", file, "scan.dwell_time=1.2", "scan.revert_channel=selected",
                  "scan.off_hook_scan=on"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The dwell time field takes 1.2 but keeps 1.0, and set still exits 0 with that note on
    // standard error.
    EXPECT_NE(r.err.find("scan.dwell_time: stored as 1.0"), std::string::npos) << r.err;

    r = Cli({"get", file, "scan", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["scan.dwell_time"]["value"], "1.0");
    EXPECT_EQ(j["scan.revert_channel"]["value"], "selected");
    EXPECT_EQ(j["scan.off_hook_scan"]["value"], "on");
    // In JSON each setting carries both its stored value and its shown text.
    EXPECT_EQ(j["scan.revert_channel"]["text"], "Selected Channel");

    // The plain listing feeds set again unchanged.
    r = Cli({"get", file, "scan.dwell_time"});
    EXPECT_EQ(r.out, "scan.dwell_time=1.0\n");
}

TEST_F(CliSettings, AnyRefusalLeavesTheFileAsItWas) {
    const std::string before = Bytes(file);
    for (const std::vector<std::string>& values : {
             // The first case pairs a valid value with an invalid one, so the whole command is
             // refused and even the valid 2 must not be written. The others are an unknown choice,
             // an unknown name, a missing '=' and a word outside an on/off choice.
             std::vector<std::string>{"scan.dwell_time=2", "scan.dwell_time=-1"},
             {"scan.revert_channel=sometimes"},
             {"scan.no_such=1"},
             {"scan.dwell_time"},
             {"scan.off_hook_scan=yes"},
         }) {
        std::vector<std::string> args = {"set", file};
        args.insert(args.end(), values.begin(), values.end());
        const auto r = Cli(args);
        // values.back() labels the case, since it is the assignment expected to be refused.
        EXPECT_EQ(r.status, 4) << values.back();
        EXPECT_NE(r.err.find("scan."), std::string::npos) << r.err;
        EXPECT_EQ(Bytes(file), before) << values.back();
    }
    EXPECT_EQ(Cli({"get", file, "nothing.here"}).status, 4);
}

TEST_F(CliSettings, ShowListsEveryAreaAfterTheChannels) {
    auto r = Cli({"show", file, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    for (const char* area : {"optional", "keys", "scan", "emergency", "test_frequency", "message"})
        EXPECT_TRUE(j["settings"].contains(area)) << area;
    EXPECT_EQ(j["settings"]["scan"]["dropout_delay"], "3.0");
    EXPECT_TRUE(j["message"].is_array());

    r = Cli({"show", file});
    ASSERT_EQ(r.status, 0) << r.err;
    // The plain listing uses the form's labels rather than setting names.
    EXPECT_NE(r.out.find("Dropout Delay Time (s)"), std::string::npos);
}

// Every listed name reads back, and takes the value it shows; one unavailable setting of each
// area, channel and trunking row is refused (a program run each; the rest go in one). The
// service sheet's settings the same way, with --service.
TEST_F(CliSettings, EveryListedSettingReadsAndTakesItsOwnValue) {
    // The whole check runs twice, without and with --service; the lambda appends the flag after
    // every command's other arguments.
    for (const std::vector<std::string> flag : {std::vector<std::string>{}, {"--service"}}) {
        auto with = [&](std::vector<std::string> args) {
            args.insert(args.end(), flag.begin(), flag.end());
            return Cli(args);
        };
        const auto list = with({"settings"});
        ASSERT_EQ(list.status, 0) << list.err;
        const auto all = with({"get", file});
        ASSERT_EQ(all.status, 0) << all.err;
        EXPECT_EQ(list.out.find("service.") != std::string::npos, !flag.empty());
        // settings prints one name per line and get prints the values in the same order, so the
        // two streams are read in step.
        std::istringstream names(list.out), values(all.out);
        std::vector<std::string> assignments = {"set", file};
        std::set<std::string> refusedGroups;
        std::string line, value;
        while (std::getline(names, line)) {
            const std::string name = line.substr(0, line.find(' '));
            ASSERT_TRUE(std::getline(values, value)) << name;
            // NAME=VALUE, then the shown text in parentheses after two spaces.
            ASSERT_EQ(value.rfind(name + "=", 0), 0u) << name << " / " << value;
            // Cuts off the shown text, leaving NAME=VALUE in the form set accepts.
            const std::string assignment = value.substr(0, value.find("  ("));
            if (value.find("(not available)") == std::string::npos) {
                assignments.push_back(assignment);
                continue;
            }
            // The group is the name up to its last dot, e.g. channel.6 for channel.6.rx. Only the
            // first unavailable setting of each group is tried, each in its own run, because a
            // single refusal would fail the combined set.
            if (refusedGroups.insert(name.substr(0, name.rfind('.'))).second)
                EXPECT_EQ(with({"set", file, assignment}).status, 4) << name;
        }
        EXPECT_FALSE(std::getline(values, value)) << "get lists more than settings: " << value;
        // This is more than just "set" and the file name, so at least one available setting was
        // collected.
        ASSERT_GT(assignments.size(), 2u);
        // Writing back every available value exactly as read must be accepted in a single run.
        const auto r = with(assignments);
        EXPECT_EQ(r.status, 0) << r.err;
    }
}

// The service sheet's settings are shown and changed only when asked for with --service.
TEST_F(CliSettings, ServiceSettingsOnlyWithService) {
    const std::string before = Bytes(file);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"get", file, "service.key_ch1"},
          {"set", file, "service.key_ch1=monitor"}}) {
        const auto r = Cli(args);
        EXPECT_EQ(r.status, 4) << args[0];
        EXPECT_NE(r.err.find("service.key_ch1: a service setting"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--service"), std::string::npos) << r.err;
    }
    EXPECT_EQ(Bytes(file), before);

    // --service may also come before the file name.
    auto r =
        Cli({"set", "--service", file, "service.key_ch1=monitor", "service.channel.2.code=17"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The code 17 is not kept: it is stored as 1 and the channel's scrambler is switched on, which
    // get then shows as its own line.
    EXPECT_NE(r.err.find("service.channel.2.code: stored as 1 with the voice scrambler on"),
              std::string::npos)
        << r.err;
    r = Cli({"get", "--service", file, "service.key_ch1", "service.channel.2"});
    EXPECT_EQ(r.out,
              "service.key_ch1=monitor  (Monitor)\nservice.channel.2.code=1\n"
              "service.channel.2.scrambler=on\n");
    // Only the sheet names the channel key; the scrambler bit is the channel's own setting.
    const std::string fresh = dir.Path("fresh.dat");
    ASSERT_EQ(Cli({"new", "--model", "RB180", "-o", fresh}).status, 0);
    // diff exits 1 when the files differ and prints each change as NAME: OLD -> NEW.
    r = Cli({"diff", fresh, file});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("service.key_ch1: channel1 -> monitor"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("channel.2.voice_scrambler: off -> on"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("service.channel"), std::string::npos) << r.out;
}

// A channel and the radio's own Telvar identity by name, with the dialogs' rules.
TEST_F(CliSettings, ChannelAndTelvarByName) {
    auto r = Cli({"set", file, "channel.2.rx=450.125", "channel.2.decode=D23", "channel.2.dtmf=on",
                  "channel.2.busy_lockout=dtmf", "telvar.fleet=50", "telvar.tx_delay=7000"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The fleet 50 is raised to 100; below, tx_delay 7000 reads back as 400 and decode D23 as
    // D230N.
    EXPECT_NE(r.err.find("telvar.fleet: stored as 100"), std::string::npos) << r.err;
    r = Cli({"get", file, "channel.2", "telvar", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["channel.2.decode"]["value"], "D230N");
    EXPECT_EQ(j["channel.2.busy_lockout"]["value"], "dtmf");
    EXPECT_EQ(j["telvar.id"]["value"], "1000");
    EXPECT_EQ(j["telvar.tx_delay"]["value"], "400");
    EXPECT_FALSE(j["channel.2.scrambler_code"]["available"]);  // no scrambler on the port

    // A lockout the list does not offer, a channel the form greys, a frequency the field
    // would not take: refused, nothing written.
    const std::string before = Bytes(file);
    for (const char* a : {"channel.3.busy_lockout=carrier", "channel.2.busy_lockout=qt_dqt_dtmf",
                          "channel.6.rx=450.125", "channel.2.rx=4.5e2", "channel.2.encode=7a"}) {
        // Each assignment is tried alone, and the file is compared against the bytes taken after
        // the successful set above.
        EXPECT_EQ(Cli({"set", file, a}).status, 4) << a;
        EXPECT_EQ(Bytes(file), before) << a;
    }
    r = Cli({"show", file, "--json"});
    // show numbers channels from 0, so index 1 is channel 2.
    EXPECT_EQ(nlohmann::json::parse(r.out)["channels"][1]["details"]["dtmf"], "on");
}

}  // namespace
