/*
 * Checks the trunking side of the command-line program end to end. Setting
 * function_port.device_type to 3 brings in the trunking groups and the board settings. Trunking
 * rows are set by name or imported from CSV, and board settings are kept in a separate text file
 * named with --board. Results are checked through the program's output and also by loading the
 * written data file with the core model's reader and decoding the stored bytes. A refused request
 * exits 4 and must leave the file unchanged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "SimHarness.h"
#include "core/model/DataFile.h"
#include "core/model/Frequency.h"

namespace {

using namespace tarnwick;

e2e::ProgramResult Cli(const std::vector<std::string>& args) {
    return e2e::RunProgram(e2e::ProgramPath("tarnwick-cli"), args, 20s);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const std::string& path, const std::string& text) {
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before the next command reads it.
    std::ofstream(path) << text;
}

ConfigImage Load(const std::string& path) {
    ConfigImage img;
    // A failed read is recorded as a non-fatal failure, and the image is returned anyway.
    EXPECT_EQ(ReadDataFile(path, true, img), ReadStatus::Ok) << path;
    return img;
}

class CliTrunking : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Cli({"new", "--model", "RB180", "-o", file}).status, 0); }
    e2e::ScratchDir dir;
    std::string file = dir.Path("radio.dat");
};

TEST_F(CliTrunking, DeviceTypeThreeBringsTheTrunkingGroups) {
    auto r = Cli({"show", file, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    // On a new file the device type is 0, there are no trunking groups, and the JSON has no board
    // key at all.
    EXPECT_TRUE(j["trunking_groups"].empty());
    EXPECT_FALSE(j.contains("board"));
    EXPECT_EQ(j["settings"]["function_port"]["device_type"], "0");

    r = Cli({"set", file, "function_port.device_type=3", "optional.trunk_groups=2",
             "trunk.2.1.rx=450.125", "trunk.2.1.tx=455.125", "trunk.2.1.beat_shift=on"});
    ASSERT_EQ(r.status, 0) << r.err;
    const ConfigImage img = Load(file);
    EXPECT_EQ(img[off::DeviceType], 3);
    // Frequencies are stored in units of 10 Hz: 450.125 MHz decodes as 45012500.
    EXPECT_EQ(DecodeFrequency(img.TrunkEntry(2, 1).Data()), 45012500u);

    r = Cli({"show", file, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    j = nlohmann::json::parse(r.out);
    ASSERT_EQ(j["trunking_groups"].size(), 2u);
    const auto& row = j["trunking_groups"][1]["rows"][0];
    EXPECT_EQ(row["rx"], "450.12500");
    EXPECT_EQ(row["beat_shift"], "on");
    // Group 1 is enabled by trunk_groups=2 but was never written, so its first row's power is
    // null.
    EXPECT_TRUE(j["trunking_groups"][0]["rows"][0]["power"].is_null()) << "an empty row";
    EXPECT_EQ(j["board"]["system_tone"], "3");
    EXPECT_EQ(j["settings"]["function_port"]["port1"], "38");

    r = Cli({"show", file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("SmarTrunk - Trunking Group 2"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Primary Code"), std::string::npos);

    // Group 3 is not in use: refused, nothing written.
    const std::string before = ReadText(file);
    EXPECT_EQ(Cli({"set", file, "trunk.3.1.rx=450.125"}).status, 4);
    EXPECT_EQ(ReadText(file), before);
}

TEST_F(CliTrunking, BoardSettingsLiveInTheirOwnFile) {
    const std::string block = dir.Path("board.txt");
    auto r = Cli({"set", file, "board.system_id=45"});
    EXPECT_EQ(r.status, 4) << "no trunking board";
    ASSERT_EQ(Cli({"set", file, "function_port.device_type=3"}).status, 0);
    r = Cli({"set", file, "board.system_id=45"});
    EXPECT_EQ(r.status, 4);
    // Even with the board present, its settings need a --board file, and the refusal names that
    // option.
    EXPECT_NE(r.err.find("--board"), std::string::npos) << r.err;

    r = Cli({"set", file, "--board", block, "board.system_id=45", "board.primary_code=1234",
             "board.speed_dial.3=5551234"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The system_id 45 is stored as 31, which the block holds as the hex characters 001F.
    EXPECT_NE(r.err.find("board.system_id: stored as 31"), std::string::npos) << r.err;
    const std::string chars = ReadText(block);
    ASSERT_EQ(chars.size(), 401u);
    // The primary code 1234 takes two characters per digit, 01020304. Speed dial 3 sits 48
    // characters past 0xA8, padded with F in front of the number.
    EXPECT_EQ(chars.substr(0x18, 8), "01020304");
    EXPECT_EQ(chars.substr(0x30, 4), "001F");
    EXPECT_EQ(chars.substr(0xA8 + 48, 16), "FFFFFFFFF5551234");

    r = Cli({"get", file, "board.system_id", "board.busy_channel_detect", "--board", block});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "board.system_id=31\nboard.busy_channel_detect=system_tone  (System Tone)\n");

    WriteText(block, "00E5");
    // A block file holding only four characters cannot be read and gives status 3.
    EXPECT_EQ(Cli({"get", file, "board", "--board", block}).status, 3);
}

TEST_F(CliTrunking, CsvRoundTripThroughTheTrunkingRows) {
    ASSERT_EQ(Cli({"set", file, "function_port.device_type=3", "optional.trunk_groups=2"}).status,
              0);
    const std::string csv = dir.Path("in.csv");
    // An empty group field makes the row an ordinary channel. The group 2 row's 1451 is out of
    // band: it is warned about on standard error, but the import does not fail.
    WriteText(csv,
              "group,channel,rx,tx,decode,encode,high_power,wide,scan,signalling\n"
              ",3,450.125,,,,,,,\n"
              "1,1,450.2,455.2,D23,67,0,1,,\n"
              "2,16,1451,,,,,,,\n");
    const std::string out = dir.Path("out.dat");
    auto r = Cli({"import-csv", file, csv, "-o", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("group 2 channel 16"), std::string::npos) << r.err;  // out of band
    const ConfigImage img = Load(out);
    EXPECT_EQ(DecodeFrequency(img.Channel(3).Data()), 45012500u);
    // In a trunking entry the transmit frequency follows the receive frequency, four bytes later.
    EXPECT_EQ(DecodeFrequency(img.TrunkEntry(1, 1).Data() + 4), 45520000u);
    EXPECT_TRUE(img.TrunkEntry(1, 1).Wide());
    EXPECT_FALSE(img.TrunkEntry(1, 1).HighPower());
    EXPECT_TRUE(img.TrunkEntry(2, 16).RxSet());

    r = Cli({"export-csv", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "group,channel,rx,tx,decode,encode,high_power,wide,scan,signalling");
    // Export writes frequencies to five decimals, decode D23 as D230N and encode 67 as 67.0;
    // ordinary channel 1 comes out with Trunking in its rx column.
    EXPECT_NE(r.out.find("\n1,1,450.20000,455.20000,D230N,67.0,0,1,,\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\n,1,Trunking,"), std::string::npos) << r.out;
    const std::string again = dir.Path("again.csv");
    WriteText(again, r.out);
    const std::string out2 = dir.Path("out2.dat");
    ASSERT_EQ(Cli({"import-csv", out, again, "-o", out2}).status, 0);
    // Re-importing the export into the file it came from must give identical bytes.
    EXPECT_EQ(ReadText(out2), ReadText(out)) << "an export imported unchanged changes nothing";

    // A group not in use, a row beyond 16, a scan flag on a trunking row: refused.
    const std::string before = ReadText(out);
    // The last two cases are a group that is not a number and a row given twice.
    for (const char* row : {"3,1,450.125,,,,,,,", "1,17,450.125,,,,,,,", "1,2,450.125,,,,,,1,",
                            "x,1,450.125,,,,,,,", "1,1,450.125,,,,,,,\n1,1,450.125,,,,,,,"}) {
        WriteText(csv, std::string("group,channel,rx,tx,decode,encode,high_power,wide,scan,"
                                   "signalling\n") +
                           row + "\n");
        r = Cli({"import-csv", out, csv});
        EXPECT_EQ(r.status, 4) << row;
        // The error names the CSV file, and out must keep its bytes.
        EXPECT_NE(r.err.find("in.csv:"), std::string::npos) << r.err;
        EXPECT_EQ(ReadText(out), before) << row;
    }
}

}  // namespace
