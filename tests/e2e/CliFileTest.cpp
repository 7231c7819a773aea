#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "SimHarness.h"
#include "core/model/BlankImage.h"
#include "core/model/DataFile.h"
#include "core/model/Frequency.h"
#include "core/model/TestDefaults.h"

namespace {

using namespace tarnwick;

e2e::ProgramResult Cli(const std::vector<std::string>& args) {
    return e2e::RunProgram(e2e::ProgramPath("tarnwick-cli"), args, 20s);
}

ConfigImage Load(const std::string& path) {
    ConfigImage img;
    EXPECT_EQ(ReadDataFile(path, true, img), ReadStatus::Ok) << path;
    return img;
}

// What New gives for an identity, before the test frequencies.
ConfigImage BlankImage(const char* code, std::uint8_t band) {
    ConfigImage img;
    img.SetModelCode(code);
    img[off::BandByte] = band;
    BoardDataBlock board;
    MakeBlankImage(img, board);
    return img;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CliFiles, NewWritesWhatNewGives) {
    e2e::ScratchDir dir;
    const auto path = dir.Path("new.dat");
    auto r = Cli({"new", "--model", "RB100", "--band", "0x40", "-o", path});
    ASSERT_EQ(r.status, 0) << r.err;
    ConfigImage expected = BlankImage("RB100", 0x40);
    ApplyTestDefaults(expected);
    EXPECT_EQ(Load(path), expected);

    r = Cli({"new", "--model", "RA180", "-o", path});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Load(path).BandByte(), 0x11);

    for (auto args :
         {std::vector<std::string>{"new", "--model", "RZ100", "-o", path},
          std::vector<std::string>{"new", "--model", "RA100", "--band", "0x31", "-o", path}}) {
        r = Cli(args);
        EXPECT_EQ(r.status, 4);
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(Cli({"new", "--model", "RA100", "-o", dir.Path("no/such/dir.dat")}).status, 3);
}

TEST(CliFiles, ShowJsonAndText) {
    e2e::ScratchDir dir;
    const auto path = dir.Path("show.dat");
    ConfigImage img = BlankImage("RB180", 0x41);
    ChannelRecord ch = img.Channel(6);
    EncodeFrequency(45012500, ch.Data());
    ch[8] = 0x9E;  // 67.0 Hz decode
    ch[9] = 0x02;
    ch[12] = 0xC2;
    const char msg[] = "DEPOT 7";
    std::copy_n(msg, 7, &img.Raw()[off::MessageLine1]);
    ASSERT_TRUE(WriteDataFile(path, img));

    auto r = Cli({"show", path, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["model"], "RB180");
    EXPECT_EQ(j["band_byte"], 0x41);
    EXPECT_EQ(j["second_generation"], true);
    ASSERT_EQ(j["channels"].size(), 8u);
    const auto& c6 = j["channels"][5];
    EXPECT_EQ(c6["channel"], 6);
    EXPECT_EQ(c6["rx"], "450.12500");
    EXPECT_EQ(c6["tx"], "");
    EXPECT_EQ(c6["decode"], "67.0");
    EXPECT_EQ(c6["wide"], true);
    EXPECT_EQ(c6["signalling"], true);
    EXPECT_EQ(c6["high_power"], true);
    EXPECT_TRUE(j["channels"][0]["wide"].is_null());
    EXPECT_EQ(j["message"][0], "DEPOT 7");

    r = Cli({"show", path});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("450.12500"), std::string::npos);
    EXPECT_NE(r.out.find("DEPOT 7"), std::string::npos);
}

TEST(CliFiles, RefusedFiles) {
    e2e::ScratchDir dir;
    WriteText(dir.Path("junk.dat"), "not a configuration");
    struct Case {
        std::string path;
        int status;
    };
    for (const auto& c : {Case{dir.Path("junk.dat"), 3}, Case{dir.Path("missing.dat"), 3}}) {
        for (const char* verb : {"show", "export-csv"}) {
            auto r = Cli({verb, c.path});
            EXPECT_EQ(r.status, c.status) << verb << " " << c.path;
            EXPECT_FALSE(r.err.empty());
        }
    }
    EXPECT_EQ(Cli({"show"}).status, 2);
}

TEST(CliFiles, CsvRoundTripAndTypingRules) {
    e2e::ScratchDir dir;
    const auto path = dir.Path("radio.dat");
    ASSERT_EQ(Cli({"new", "--model", "RA100", "--band", "0x21", "-o", path}).status, 0);
    const auto csv = dir.Path("in.csv");
    WriteText(csv,
              "channel,rx,tx,decode,encode,high_power,wide,scan,signalling\n"
              "1,145.12,145.12000,D2,300,0,1,0,1\n"
              "2,1451,,50,,1,0,1,0\n"
              "4,145.00625,,d023i,,,,,\n");
    const auto out = dir.Path("out.dat");
    auto r = Cli({"import-csv", path, csv, "-o", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("channel 2"), std::string::npos) << r.err;  // 1451: out of band
    EXPECT_EQ(r.err.find("channel 1"), std::string::npos) << r.err;

    const ConfigImage img = Load(out);
    const ChannelRecord c1 = img.Channel(1);
    const std::uint8_t expected1[] = {0x00, 0x20, 0x51, 0x14, 0x00, 0x20,
                                      0x51, 0x14, 0x80, 0x28, 0xED, 0x09};  // D200N, 254.1
    EXPECT_TRUE(std::equal(std::begin(expected1), std::end(expected1), c1.Data()));
    EXPECT_EQ(c1[15], 0x11);
    EXPECT_FALSE(c1.HighPower());
    EXPECT_TRUE(c1.Wide());
    EXPECT_EQ(DecodeFrequency(img.Channel(2).Data()), 16200000u);  // band upper limit
    EXPECT_EQ(img.Channel(2)[8], 0x9E);                            // clamped to 67.0
    EXPECT_EQ(img.Channel(4)[15] >> 4, 2);
    EXPECT_EQ(img.Channel(4)[9], 0xA8);

    r = Cli({"export-csv", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "channel,rx,tx,decode,encode,high_power,wide,scan,signalling\n"
              "1,145.12000,145.12000,D200N,254.1,0,1,0,1\n"
              "2,162.00000,,67.0,,1,0,1,0\n"
              "3,,,,,,,,\n"
              "4,145.00625,,D023I,,1,0,1,0\n");

    // Exported then imported again gives the same bytes.
    const auto csv2 = dir.Path("again.csv");
    ASSERT_EQ(Cli({"export-csv", out, "-o", csv2}).status, 0);
    const auto out2 = dir.Path("out2.dat");
    ASSERT_EQ(Cli({"import-csv", out, csv2, "-o", out2}).status, 0);
    EXPECT_EQ(Load(out2), img);
}

TEST(CliFiles, ImportRefusalsWriteNothing) {
    e2e::ScratchDir dir;
    const auto path = dir.Path("radio.dat");
    ASSERT_EQ(Cli({"new", "--model", "RA100", "--band", "0x11", "-o", path}).status, 0);
    const std::string before = ReadText(path);
    const std::string header = "channel,rx,tx,decode,encode,high_power,wide,scan,signalling\n";
    for (const std::string& body :
         {header + "5,145.0,,,,,,,\n", header + "x,145.0,,,,,,,\n", header + "1,145.0\n",
          header + "1,145.0,,,,maybe,,,\n", header + "1,145,,,,,,,\n1,146,,,,,,,\n",
          std::string("rx,tx\n1,2\n")}) {
        WriteText(dir.Path("bad.csv"), body);
        auto r = Cli({"import-csv", path, dir.Path("bad.csv")});
        EXPECT_EQ(r.status, 4) << body;
        EXPECT_FALSE(r.err.empty()) << body;
        EXPECT_EQ(ReadText(path), before) << body;
    }
}

TEST(CliFiles, ImportTakesRowsAsTheFormDoes) {
    e2e::ScratchDir dir;
    const auto path = dir.Path("board.dat");
    ConfigImage img = BlankImage("RB180", 0x31);
    img[off::KeyFunction1] = 0;  // second group not in use: rows 5 to 8 greyed
    img[off::KeyFunction2] = 0;
    img[off::Flags] |= kCapabilityBit;
    img[off::DeviceType] = kDeviceTrunkingBoard;
    img[off::TrunkGroupCount] = 1;  // row 1 belongs to the board
    EncodeFrequency(45012500, img.Channel(2).Data());
    img[off::EmergencyChannel] = 2;
    ASSERT_TRUE(WriteDataFile(path, img));
    const std::string before = ReadText(path);

    // The export of greyed rows comes back and leaves them alone.
    const auto csv = dir.Path("all.csv");
    ASSERT_EQ(Cli({"export-csv", path, "-o", csv}).status, 0);
    auto r = Cli({"import-csv", path, csv, "-o", dir.Path("same.dat")});
    ASSERT_EQ(r.status, 0) << r.err;
    const ConfigImage same = Load(dir.Path("same.dat"));
    for (int n : {1, 5, 6, 7, 8})
        EXPECT_TRUE(std::equal(img.Channel(n).Data(), img.Channel(n).Data() + kRecordSize,
                               same.Channel(n).Data()))
            << n;

    const std::string header = "channel,rx,tx,decode,encode,high_power,wide,scan,signalling\n";
    struct Refused {
        std::string row, channel;
    };
    for (const auto& c :
         {Refused{"6,450.125,,,,,,,\n", "channel 6"}, Refused{"1,450.125,,,,,,,\n", "channel 1"}}) {
        WriteText(dir.Path("bad.csv"), header + c.row);
        r = Cli({"import-csv", path, dir.Path("bad.csv")});
        EXPECT_EQ(r.status, 4) << c.row;
        EXPECT_NE(r.err.find(c.channel), std::string::npos) << r.err;
        EXPECT_EQ(ReadText(path), before);
    }

    // A transmit field left empty is no clear; wide follows the variant's rule.
    WriteText(dir.Path("edit.csv"), header + "2,450.125,,,,,1,,\n3,450.125,450.125,,,,1,,\n");
    for (const char* lid : {"000000", "000044"}) {
        const auto out = dir.Path(std::string(lid) + ".dat");
        r = Cli({"import-csv", path, dir.Path("edit.csv"), "--lid", lid, "-o", out});
        ASSERT_EQ(r.status, 0) << r.err;
        const ConfigImage edited = Load(out);
        EXPECT_EQ(edited[off::EmergencyChannel], 2);
        EXPECT_TRUE(edited.Channel(2).Wide());
        const bool restricted = std::string(lid) == "000044";
        EXPECT_EQ(edited.Channel(3).Wide(), !restricted) << lid;
        EXPECT_EQ(r.err.find("channel 3") != std::string::npos, restricted) << lid << r.err;
    }
}

TEST(CliFiles, MissingLanguageFilesGiveTheFixedMessage) {
    e2e::ScratchDir dir;
    const std::string copy = dir.Path("tarnwick-cli");
    std::filesystem::copy_file(e2e::ProgramPath("tarnwick-cli"), copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
    auto r = e2e::RunProgram(copy, {"new", "--model", "RA100", "-o", dir.Path("x.dat")}, 20s);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Can't read language file.  Please install this software again."),
              std::string::npos);
    WriteText(dir.Path("Common.lng"), "^#001001001\nOK\n");
    WriteText(dir.Path("Tarnwick.lng"), "");
    r = e2e::RunProgram(copy, {"show", dir.Path("x.dat")}, 20s);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Language file has been damaged."), std::string::npos);
}

}  // namespace
