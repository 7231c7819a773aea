/*
 * End-to-end tests of tarnwick-cli's file verbs: new, show, export-csv and import-csv, run as a
 * child process with a 20-second limit. Expected images are built in-process from the same model
 * code (MakeBlankImage, EncodeFrequency, WriteDataFile) and compared with what the program writes.
 * The CSV tests pin down the import rules: whole-file refusal with a row and field in the message,
 * clamping with warnings, and leaving greyed or board rows alone. They also cover keeping
 * unchanged rows byte-identical and running the --lid bandwidth check over every channel. The last
 * test runs a copy of the program without its language files.
 */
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
    // Every call here runs the real program, so status, stdout and stderr are what a user would
    // see.
    return e2e::RunProgram(e2e::ProgramPath("tarnwick-cli"), args, 20s);
}

ConfigImage Load(const std::string& path) {
    ConfigImage img;
    // Uses EXPECT rather than ASSERT so it can return a value; a failed read records a failure and
    // returns the image as far as it was filled.
    EXPECT_EQ(ReadDataFile(path, true, img), ReadStatus::Ok) << path;
    return img;
}

// What New gives for an identity, before the test frequencies.
ConfigImage BlankImage(const char* code, std::uint8_t band) {
    ConfigImage img;
    img.SetModelCode(code);
    img[off::BandByte] = band;
    BoardDataBlock board;
    // The board data block is needed by MakeBlankImage but is thrown away here.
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
    // "new" must write exactly the blank image plus the test defaults, compared over the whole
    // image.
    EXPECT_EQ(Load(path), expected);

    r = Cli({"new", "--model", "RA180", "-o", path});
    ASSERT_EQ(r.status, 0) << r.err;
    // Without --band, RA180 gets band byte 0x11.
    EXPECT_EQ(Load(path).BandByte(), 0x11);

    for (auto args :
         {std::vector<std::string>{"new", "--model", "RZ100", "-o", path},
          std::vector<std::string>{"new", "--model", "RA100", "--band", "0x31", "-o", path}}) {
        r = Cli(args);
        // An unknown model and a band the model does not take are both refused with status 4 and a
        // message.
        EXPECT_EQ(r.status, 4);
        EXPECT_FALSE(r.err.empty());
    }
    // An output directory that does not exist gives status 3, the file-error status.
    EXPECT_EQ(Cli({"new", "--model", "RA100", "-o", dir.Path("no/such/dir.dat")}).status, 3);
}

TEST(CliFiles, ShowJsonAndText) {
    e2e::ScratchDir dir;
    const auto path = dir.Path("show.dat");
    ConfigImage img = BlankImage("RB180", 0x41);
    ChannelRecord ch = img.Channel(6);
    EncodeFrequency(45012500, ch.Data());
    // Bytes 8 and 9 hold the decode tone; the pair 0x9E, 0x02 shows as 67.0.
    ch[8] = 0x9E;  // 67.0 Hz decode
    ch[9] = 0x02;
    // 0xC2 sets the signalling bits 6 and 7 and bit 1, and show reports these as signalling and
    // wide.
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
    // A channel without a transmit frequency shows an empty string for tx.
    EXPECT_EQ(c6["tx"], "");
    EXPECT_EQ(c6["decode"], "67.0");
    EXPECT_EQ(c6["wide"], true);
    EXPECT_EQ(c6["signalling"], true);
    EXPECT_EQ(c6["high_power"], true);
    // Channel 1 is empty, so its choice fields are null rather than false.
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
    // A file that is not a configuration and a file that does not exist both give status 3 with a
    // message, for both reading verbs.
    for (const auto& c : {Case{dir.Path("junk.dat"), 3}, Case{dir.Path("missing.dat"), 3}}) {
        for (const char* verb : {"show", "export-csv"}) {
            auto r = Cli({verb, c.path});
            EXPECT_EQ(r.status, c.status) << verb << " " << c.path;
            EXPECT_FALSE(r.err.empty());
        }
    }
    // Missing the file argument is a usage error with status 2.
    EXPECT_EQ(Cli({"show"}).status, 2);
}

TEST(CliFiles, CsvRoundTripAndTypingRules) {
    e2e::ScratchDir dir;
    const auto path = dir.Path("radio.dat");
    // RA100 has four rows, so the CSV only names rows within 1 to 4.
    ASSERT_EQ(Cli({"new", "--model", "RA100", "--band", "0x21", "-o", path}).status, 0);
    const auto csv = dir.Path("in.csv");
    WriteText(csv,
              "channel,rx,tx,decode,encode,high_power,wide,scan,signalling\n"
              "1,145.12,145.12000,D2,300,0,1,0,1\n"
              "2,1451,,50,,1,0,1,0\n"
              "4,145.00625,,D023I,,,,,\n");
    const auto out = dir.Path("out.dat");
    auto r = Cli({"import-csv", path, csv, "-o", out});
    ASSERT_EQ(r.status, 0) << r.err;
    // Channel 2's 1451 is out of band and warned about, but the import still succeeds; channel 1
    // is in range and raises no warning.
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
    // The out-of-band receive value is clamped to the band's upper limit, 162.00000 MHz, and
    // decode 50 is clamped up to 67.0.
    EXPECT_EQ(DecodeFrequency(img.Channel(2).Data()), 16200000u);  // band upper limit
    EXPECT_EQ(img.Channel(2)[8], 0x9E);                            // clamped to 67.0
    EXPECT_EQ(img.Channel(4)[15] >> 4, 2);
    EXPECT_EQ(img.Channel(4)[9], 0xA8);

    r = Cli({"export-csv", out});
    ASSERT_EQ(r.status, 0) << r.err;
    // Export adds an empty group column, lists the untouched row 3 with all fields empty, and
    // shows row 4's unset choices as 1,0,1,0.
    EXPECT_EQ(r.out,
              "group,channel,rx,tx,decode,encode,high_power,wide,scan,signalling\n"
              ",1,145.12000,145.12000,D200N,254.1,0,1,0,1\n"
              ",2,162.00000,,67.0,,1,0,1,0\n"
              ",3,,,,,,,,\n"
              ",4,145.00625,,D023I,,1,0,1,0\n");

    // Exported then imported again gives the same bytes.
    const auto csv2 = dir.Path("again.csv");
    ASSERT_EQ(Cli({"export-csv", out, "-o", csv2}).status, 0);
    const auto out2 = dir.Path("out2.dat");
    ASSERT_EQ(Cli({"import-csv", out, csv2, "-o", out2}).status, 0);
    // Exporting and importing again gives the same image, so the export text holds everything the
    // import needs.
    EXPECT_EQ(Load(out2), img);
}

TEST(CliFiles, ImportRefusalsWriteNothing) {
    e2e::ScratchDir dir;
    const auto path = dir.Path("radio.dat");
    ASSERT_EQ(Cli({"new", "--model", "RA100", "--band", "0x11", "-o", path}).status, 0);
    const std::string before = ReadText(path);
    const std::string header = "channel,rx,tx,decode,encode,high_power,wide,scan,signalling\n";
    // These bodies are in turn: a row beyond the four rows, a non-numeric channel, a short row, a
    // non-boolean choice, a duplicate channel and a header without the expected columns.
    for (const std::string& body :
         {header + "5,145.0,,,,,,,\n", header + "x,145.0,,,,,,,\n", header + "1,145.0\n",
          header + "1,145.0,,,,maybe,,,\n", header + "1,145,,,,,,,\n1,146,,,,,,,\n",
          std::string("rx,tx\n1,2\n")}) {
        WriteText(dir.Path("bad.csv"), body);
        // Without -o the import writes back in place, so comparing the file with its earlier bytes
        // shows that nothing was written.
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
    // Setting the capability bit, the board device type and a count of 1 gives row 1 to the board.
    img[off::Flags] |= kCapabilityBit;
    img[off::DeviceType] = kDeviceTrunkingBoard;
    img[off::TrunkGroupCount] = 1;  // row 1 belongs to the board
    EncodeFrequency(45012500, img.Channel(2).Data());
    img[off::EmergencyChannel] = 2;
    ASSERT_TRUE(WriteDataFile(path, img));
    const std::string before = ReadText(path);

    // The export of greyed rows comes back and leaves them alone.
    const auto csv = dir.Path("all.csv");
    // Exporting every row, greyed ones included, and importing that file again must leave rows 1
    // and 5 to 8 byte-identical.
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
    // Editing a greyed row (6) or the board row (1) refuses the whole file, and the message names
    // the channel.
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
        // The emergency channel setting survives the import.
        EXPECT_EQ(edited[off::EmergencyChannel], 2);
        EXPECT_TRUE(edited.Channel(2).Wide());
        const bool restricted = std::string(lid) == "000044";
        // Under lid 000044, row 3 is made narrow with a warning naming it; row 2, with no
        // transmit, stays wide under both lids.
        EXPECT_EQ(edited.Channel(3).Wide(), !restricted) << lid;
        EXPECT_EQ(r.err.find("channel 3") != std::string::npos, restricted) << lid << r.err;
    }
}

const std::string kCsvHeader = "channel,rx,tx,decode,encode,high_power,wide,scan,signalling\n";

// What the form would not take refuses the whole file, naming the row and the field.
TEST(CliFiles, ImportRefusesFieldsTheFormWouldNotTake) {
    e2e::ScratchDir dir;
    const auto path = dir.Path("radio.dat");
    ASSERT_EQ(Cli({"new", "--model", "RB100", "--band", "0x31", "-o", path}).status, 0);
    const std::string before = ReadText(path);
    struct Case {
        std::string row, field;
    };
    const Case cases[] = {
        {"1,nan,,,,,,,", "rx"},
        {"1,-455.000,,,,,,,", "rx"},
        {"1,4.55e2,,,,,,,", "rx"},
        {"1,455.0.0,,,,,,,", "rx"},
        {"1,\"455,000\",,,,,,,", "rx"},
        {"1,455.0000000,,,,,,,", "rx"},  // more than the cell's nine characters
        {"1,.,,,,,,,", "rx"},
        {"1,455.125,455\x1b[2J,,,,,,", "tx"},
        {"1,\"455.125\n\",,,,,,,", "rx"},
        {"1,455.125,,67.0.0,,,,,", "decode"},
        {"1,455.125,455.125,,4.55e2,,,,", "encode"},
        {"1,455.125,,67.0\t,,,,,", "decode"},
        {"1,455.125,,,,2,,,", "high_power"},
        {"1,455.125,,,,,,\"1\x07\",", "scan"},
        {"+1,455.125,,,,,,,", "channel"},
    };
    for (const auto& c : cases) {
        WriteText(dir.Path("bad.csv"), kCsvHeader + "2,455.000,,,,,,,\n" + c.row + "\n");
        auto r = Cli({"import-csv", path, dir.Path("bad.csv")});
        EXPECT_EQ(r.status, 4) << c.row;
        EXPECT_NE(r.err.find("bad.csv:3"), std::string::npos) << c.row << r.err;
        EXPECT_NE(r.err.find(c.field), std::string::npos) << c.row << r.err;
        // The error text must not echo the raw escape byte from the bad field.
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << c.row;
        EXPECT_EQ(ReadText(path), before) << c.row;
    }
    // Surrounding spaces are no fault.
    WriteText(dir.Path("spaced.csv"), kCsvHeader + " 1 , 455.125 , 455.125 , 67.0 ,, 1 ,,,\n");
    auto r = Cli({"import-csv", path, dir.Path("spaced.csv"), "-o", dir.Path("spaced.dat")});
    ASSERT_EQ(r.status, 0) << r.err;
    const ConfigImage img = Load(dir.Path("spaced.dat"));
    EXPECT_EQ(DecodeFrequency(img.Channel(1).Data() + 4), 45512500u);
    EXPECT_EQ(img.Channel(1)[8], 0x9E);
}

// A tone text is the cell's finished entry, not keys: what is no tone is said.
TEST(CliFiles, ImportTakesToneTextAsAFinishedEntry) {
    e2e::ScratchDir dir;
    const auto path = dir.Path("radio.dat");
    ASSERT_EQ(Cli({"new", "--model", "RB100", "--band", "0x31", "-o", path}).status, 0);
    struct Case {
        std::string decode;
        std::uint8_t low, high;
        bool warned;
    };
    // Each case gives the decode text, the bytes 8 and 9 expected afterwards, and whether channel
    // 3 is warned about. "D" keeps D023I's bytes with a warning, the other refused texts leave
    // 0xFF, 0xFF with a warning, and "None" or an empty field clear without one.
    const Case cases[] = {
        {"7a", 0xFF, 0xFF, true},    {"d023i", 0xFF, 0xFF, true}, {"nan", 0xFF, 0xFF, true},
        {"None", 0xFF, 0xFF, false}, {"", 0xFF, 0xFF, false},     {"D23", 0x98, 0x28, false},
        {"300", 0xED, 0x09, false},  {"50", 0x9E, 0x02, false},   {"D", 0x13, 0xA8, true},
    };
    for (const auto& c : cases) {
        // Channel 3 starts with D023I, so a lone "D" shows that nothing changed.
        WriteText(dir.Path("t.csv"), kCsvHeader + "3,455.125,,D023I,,,,,\n");
        // Each case first sets channel 3 to D023I in t.dat, then imports the case's decode into
        // t.dat in place.
        ASSERT_EQ(Cli({"import-csv", path, dir.Path("t.csv"), "-o", dir.Path("t.dat")}).status, 0);
        WriteText(dir.Path("t.csv"), kCsvHeader + "3,455.12500,,\"" + c.decode + "\",,,,,\n");
        auto r = Cli({"import-csv", dir.Path("t.dat"), dir.Path("t.csv")});
        ASSERT_EQ(r.status, 0) << c.decode << r.err;
        const ConfigImage img = Load(dir.Path("t.dat"));
        const ChannelRecord rec = img.Channel(3);
        EXPECT_EQ(rec[8], c.low) << c.decode;
        EXPECT_EQ(rec[9], c.high) << c.decode;
        EXPECT_EQ(r.err.find("channel 3") != std::string::npos, c.warned) << c.decode << r.err;
    }
}

// Cells exported and imported unchanged are not committed again: nothing is rounded,
// clamped or rewritten, and a damaged cell is no reason to refuse its own export.
TEST(CliFiles, UnchangedRowsStayByteIdentical) {
    e2e::ScratchDir dir;
    const auto path = dir.Path("odd.dat");
    ConfigImage img = BlankImage("RB100", 0x31);
    ChannelRecord ch = img.Channel(1);
    EncodeFrequency(45100100, ch.Data());  // off every channel step
    EncodeFrequency(45100300, ch.Data() + 4);
    ch[8] = 0x01;  // 0.1 Hz, below the tone range
    ch[9] = 0x00;
    ch[10] = 0x13;  // a DCS high byte with extra bits
    ch[11] = 0xB9;
    ch[12] = 0x40;  // signalling bits 6-7 half set: shows as off
    ch[15] = 0x77;
    const std::uint8_t damaged[] = {0x12, 0x34, 0x56, 0xF9};  // no decimal digits: "1595.63412"
    std::copy_n(damaged, 4, img.Channel(2).Data());
    ASSERT_TRUE(WriteDataFile(path, img));
    ASSERT_EQ(Cli({"export-csv", path, "-o", dir.Path("odd.csv")}).status, 0);
    // The export shows the odd values as they stand, with no rounding to the channel step and no
    // tone clamping.
    EXPECT_NE(ReadText(dir.Path("odd.csv")).find("1,451.00100,451.00300,0.1,D423I,"),
              std::string::npos);
    auto r = Cli({"import-csv", path, dir.Path("odd.csv"), "-o", dir.Path("same.dat")});
    ASSERT_EQ(r.status, 0) << r.err;
    // The whole file must come back byte for byte, so cells that were not edited are not committed
    // again.
    EXPECT_EQ(ReadText(dir.Path("same.dat")), ReadText(path));
}

// --lid runs the check that Open runs after loading over every channel, not only the
// rows of the CSV.
TEST(CliFiles, ImportWithLidChecksEveryChannel) {
    e2e::ScratchDir dir;
    const auto path = dir.Path("wide.dat");
    ConfigImage img = BlankImage("RB100", 0x31);
    for (int n : {2, 4}) {
        EncodeFrequency(45012500, img.Channel(n).Data());
        EncodeFrequency(n == 2 ? 45012500 : 48012500, img.Channel(n).Data() + 4);
        // Channels 2 and 4 are both wide; channel 2 transmits at 450.125 MHz and channel 4 at
        // 480.125 MHz.
        img.Channel(n)[15] = 0x22;
        img.Channel(n).SetWide(true);
    }
    // Channel 4's receive frequency moves to 480.125 MHz too, so its whole record is at 480 MHz.
    EncodeFrequency(48012500, img.Channel(4).Data());
    ASSERT_TRUE(WriteDataFile(path, img));
    WriteText(dir.Path("one.csv"), kCsvHeader + "1,455.125,,,,,,,\n");
    for (const char* lid : {"000000", "000044"}) {
        const bool restricted = std::string(lid) == "000044";
        const auto out = dir.Path(std::string(lid) + ".dat");
        // The CSV only touches row 1, yet with lid 000044 channel 2 is narrowed, and the narrowing
        // is reported as "set to narrow".
        auto r = Cli({"import-csv", path, dir.Path("one.csv"), "--lid", lid, "-o", out});
        ASSERT_EQ(r.status, 0) << r.err;
        const ConfigImage edited = Load(out);
        EXPECT_EQ(edited.Channel(2).Wide(), !restricted) << lid;
        EXPECT_TRUE(edited.Channel(4).Wide()) << lid;  // 480 MHz may stay wide
        EXPECT_EQ(r.err.find("set to narrow") != std::string::npos, restricted) << lid << r.err;
    }
}

// Rows 5 to 8 take edits once a key has the channel-group function, as the form's do.
TEST(CliFiles, SecondGroupTakesEditsOnceAKeySwitchesGroups) {
    e2e::ScratchDir dir;
    // Both key slots are tried, so either one having the group function is enough to open rows 5
    // to 8.
    for (std::size_t key : {off::KeyFunction1, off::KeyFunction2}) {
        ConfigImage img = BlankImage("RB180", 0x31);
        img[off::KeyFunction1] = img[off::KeyFunction2] = 0;
        img[key] = kGroup2KeyFunction;
        const auto path = dir.Path("group2.dat");
        ASSERT_TRUE(WriteDataFile(path, img));
        WriteText(dir.Path("g.csv"), kCsvHeader + "6,455.125,455.125,D023N,67.0,1,0,1,1\n");
        auto r = Cli({"import-csv", path, dir.Path("g.csv")});
        ASSERT_EQ(r.status, 0) << key << r.err;
        const ConfigImage edited = Load(path);
        const ChannelRecord rec = edited.Channel(6);
        EXPECT_EQ(DecodeFrequency(rec.Data()), 45512500u) << key;
        // D023N goes into byte 8 as 0x13 and encode 67.0 into byte 10 as 0x9E.
        EXPECT_EQ(rec[8], 0x13) << key;
        EXPECT_EQ(rec[10], 0x9E) << key;
        EXPECT_TRUE(rec.ScanAdd() && rec.Signalling() && rec.HighPower()) << key;
    }
}

TEST(CliFiles, MissingLanguageFilesGiveTheFixedMessage) {
    e2e::ScratchDir dir;
    const std::string copy = dir.Path("tarnwick-cli");
    // The copy in the scratch directory has no language files next to it; owner_all makes it
    // executable.
    std::filesystem::copy_file(e2e::ProgramPath("tarnwick-cli"), copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
    auto r = e2e::RunProgram(copy, {"new", "--model", "RA100", "-o", dir.Path("x.dat")}, 20s);
    // Without language files the program exits with status 1 and prints a fixed English message.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Can't read language file.  Please install this software again."),
              std::string::npos);
    WriteText(dir.Path("Common.lng"), "^#001001001\nOK\n");
    WriteText(dir.Path("Tarnwick.lng"), "");
    // With language files present but not usable, the message changes to the damaged-file text.
    r = e2e::RunProgram(copy, {"show", dir.Path("x.dat")}, 20s);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Language file has been damaged."), std::string::npos);
}

}  // namespace
