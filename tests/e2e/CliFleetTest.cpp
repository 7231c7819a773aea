// tarnwick-cli fleet against virtual radios, one after the other on the same port.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "SimHarness.h"
#include "core/model/DataFile.h"

namespace e2e {
namespace {

std::vector<nlohmann::json> LogLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    std::string line;
    // A line that is no JSON comes back discarded.
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

class CliFleetTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto r = RunProgram(ProgramPath("tarnwick-cli"), {"new", "--model", "RB180", "--band",
                                                                "0x31", "-o", Path("t.dat")});
        ASSERT_EQ(r.status, 0) << r.err;
        std::ofstream(Path("units.csv")) << "unit,telvar.id,optional.password\n"
                                            "alpha,1001,1234\n"
                                            "bravo,1002,\n"
                                            "charlie,1003,4321\n";
    }
    std::string Path(const std::string& name) const { return dir_.Path(name); }
    // A radio on the job's port; its memory is saved as <name>.dat after every session.
    void Connect(const std::string& model, const std::string& name) {
        radio_.reset();  // the one before leaves the port
        radio_ = std::make_unique<SimProcess>(std::vector<std::string>{
            "--model", model, "--save", Path(name + ".dat"), "--link", Path("port")});
        ASSERT_TRUE(radio_->Started());
    }
    std::future<ProgramResult> StartFleet() {
        const std::vector<std::string> args{
            "fleet",           "--port", Path("port"),      "--template", Path("t.dat"), "--units",
            Path("units.csv"), "--log",  Path("log.jsonl"), "--wait",     "--verify"};
        return std::async(std::launch::async,
                          [args] { return RunProgram(ProgramPath("tarnwick-cli"), args, 90s); });
    }
    bool WaitForLogLines(std::size_t count) {
        for (int i = 0; i < 400; ++i) {
            if (LogLines(Path("log.jsonl")).size() >= count) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    tarnwick::ConfigImage Saved(const std::string& name) {
        const auto bytes = ReadSavedImage(Path(name + ".dat"));
        tarnwick::ConfigImage image;
        if (bytes) std::copy(bytes->begin(), bytes->end(), image.Raw().begin());
        return image;
    }

    ScratchDir dir_;
    std::unique_ptr<SimProcess> radio_;
};

// Three radios, the second of another model; a second run does only the unit left over.
TEST_F(CliFleetTest, ProgramsEachUnitAndGoesOnWhereItStopped) {
    Connect("RB180", "a");
    auto job = StartFleet();
    ASSERT_TRUE(WaitForLogLines(1));
    Connect("RB100", "b");
    ASSERT_TRUE(WaitForLogLines(2));
    Connect("RB180", "c");
    const ProgramResult first = job.get();
    EXPECT_EQ(first.status, 5) << first.err;
    EXPECT_EQ(first.out, "alpha: done\nbravo: refused\ncharlie: done\n");

    auto log = LogLines(Path("log.jsonl"));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0]["unit"], "alpha");
    EXPECT_EQ(log[0]["identity"], "RB180 0x31");
    EXPECT_EQ(log[0]["result"], "done");
    EXPECT_EQ(log[0]["time"].get<std::string>().size(), 20u);
    EXPECT_EQ(log[0]["differences"],
              nlohmann::json::parse(R"([{"setting": "optional.password", "template": "",
                                         "unit": "1234"},
                                        {"setting": "telvar.id", "template": "", "unit": "1001"}])"))
        << log[0].dump();
    EXPECT_EQ(log[1]["identity"], "RB100 0x31");
    EXPECT_EQ(log[1]["result"], "refused");
    EXPECT_EQ(log[2]["result"], "done");

    // Each radio holds its own unit's settings; the refused one was not written.
    const auto get = [&](const std::string& file, const std::string& name) {
        const auto r = RunProgram(ProgramPath("tarnwick-cli"), {"get", file, name});
        return r.out;
    };
    radio_.reset();
    EXPECT_EQ(get(Path("a.dat"), "telvar.id"), "telvar.id=1001\n");
    EXPECT_EQ(get(Path("c.dat"), "telvar.id"), "telvar.id=1003\n");
    const tarnwick::ConfigImage b = Saved("b");
    EXPECT_TRUE(std::all_of(b.Raw().begin() + 0x020, b.Raw().begin() + 0x340,
                            [](std::uint8_t v) { return v == 0xFF; }));

    // A line cut short (the job was killed while writing it) stays apart from the next.
    std::ofstream(Path("log.jsonl"), std::ios::app) << R"({"unit":"bravo","result":"do)";
    Connect("RB180", "d");
    const ProgramResult second = StartFleet().get();
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, "alpha: skipped\nbravo: done\ncharlie: skipped\n");
    log = LogLines(Path("log.jsonl"));
    ASSERT_EQ(log.size(), 5u);
    EXPECT_TRUE(log[3].is_discarded());
    EXPECT_EQ(log[4]["unit"], "bravo");
    EXPECT_EQ(log[4]["result"], "done");
    radio_.reset();
    EXPECT_EQ(get(Path("d.dat"), "telvar.id"), "telvar.id=1002\n");
}

// Without --wait the job asks for each unit and stops when no answer comes.
TEST_F(CliFleetTest, PromptsForEachUnit) {
    Connect("RB180", "a");
    const auto r = RunProgram(ProgramPath("tarnwick-cli"),
                              {"fleet", "--port", Path("port"), "--template", Path("t.dat"),
                               "--units", Path("units.csv")},
                              60s, "\n\n");
    EXPECT_EQ(r.status, 5) << r.err;
    EXPECT_EQ(r.out, "alpha: done\nbravo: done\ncharlie: not-run\n");
    EXPECT_NE(r.err.find("Connect unit alpha and press Enter"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Connect unit charlie and press Enter"), std::string::npos) << r.err;
}

// A units file that cannot be run as a whole runs no unit: no radio is asked.
TEST_F(CliFleetTest, RefusedUnitsFileRunsNoUnit) {
    const char* files[] = {
        "unit,telvar.baud\nalpha,300\n",             // a value the setting refuses
        "unit,telvar.nonsense\nalpha,1\n",           // no such setting
        "unit,telvar.id\nalpha,1001\nalpha,1002\n",  // a unit twice
        "unit,telvar.id\nalpha,1001,1\n",            // more cells than settings
        "unit,telvar.id\n,1001\n",                   // no unit name
        "unit,telvar.id\n",                           // no unit at all
    };
    for (const char* text : files) {
        std::ofstream(Path("units.csv")) << text;
        const auto r = RunProgram(ProgramPath("tarnwick-cli"),
                                  {"fleet", "--port", Path("port"), "--template", Path("t.dat"),
                                   "--units", Path("units.csv"), "--wait"},
                                  20s);
        EXPECT_EQ(r.status, 4) << text << r.err;
        EXPECT_TRUE(r.out.empty()) << text;
        EXPECT_FALSE(r.err.empty()) << text;
    }
}

}  // namespace
}  // namespace e2e
