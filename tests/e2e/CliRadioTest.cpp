// tarnwick-cli's radio verbs against the virtual radio over a real pseudo-terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "../core/link/FakeSysfs.h"
#include "SimHarness.h"
#include "core/model/DataFile.h"
#include "core/model/Frequency.h"
#include "core/settings/Setting.h"

namespace e2e {
namespace {

using tarnwick::ConfigImage;

// An image whose bytes tell their address apart, without a data password.
ConfigImage Pattern(const std::string& model = "RB100", std::uint8_t band = 0x31) {
    // Byte i is (i*7 + i/256) & 0x7F. For example, address 0x101 (257) gives 1799+1 = 1800, and
    // 1800 & 0x7F is 8. Every pattern byte stays below 0x80, so the 0xFF fills stand apart from
    // it.
    ConfigImage m;
    for (std::size_t i = 0; i < tarnwick::kImageSize; ++i)
        m[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0x7F);
    m.Fill(0x0D0, 0x0DA, 0xFF);
    m.SetModelCode(model);
    m[0x3C5] = band;
    m[0x3C6] = 0x40;
    return m;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes. A file that is missing gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

class CliRadioTest : public ::testing::Test {
protected:
    // Starts the radio with the pattern loaded, saving its memory after every session.
    void StartSim(std::vector<std::string> args, const ConfigImage& memory = Pattern()) {
        // The sim loads radio.dat and saves its memory to saved.dat, which lets tests compare what
        // the radio ended up holding.
        ASSERT_TRUE(tarnwick::WriteDataFile(dir.Path("radio.dat"), memory));
        args.insert(args.end(), {"--load", dir.Path("radio.dat"), "--save", dir.Path("saved.dat")});
        sim = std::make_unique<SimProcess>(args);
        ASSERT_TRUE(sim->Started());
    }
    ProgramResult Cli(std::vector<std::string> args) {
        // The port with the sim's pseudo-terminal is inserted after the first argument, so args[0]
        // must be the verb.
        args.insert(args.begin() + 1, {"--port", sim->PtyPath()});
        return RunProgram(ProgramPath("tarnwick-cli"), args, 60s);
    }
    ConfigImage ReadImage(const std::string& path) {
        ConfigImage image;
        EXPECT_EQ(tarnwick::ReadDataFile(path, true, image), tarnwick::ReadStatus::Ok);
        return image;
    }

    ScratchDir dir;
    std::unique_ptr<SimProcess> sim;
};

// Also behind a USB adapter that holds the answers on its latency timer.
TEST_F(CliRadioTest, ReadSavesTheRadioMemory) {
    // This makes four runs: 2048 or 1024 bytes of memory, each with a latency timer of 0 or 16.
    // With 1024 bytes, the image read back holds 0xFF from 0x400 to 0x800.
    for (const char* memory : {"2048", "1024"}) {
        for (const char* timer : {"0", "16"}) {
            StartSim({"--memory", memory, "--latency-timer", timer});
            const auto r = Cli({"read", "-o", dir.Path("out.dat"), "--yes"});
            ASSERT_EQ(r.status, 0) << r.err;
            ConfigImage expected = Pattern();
            if (std::string(memory) == "1024") expected.Fill(0x400, 0x800, 0xFF);
            EXPECT_EQ(ReadImage(dir.Path("out.dat")), expected) << memory << " " << timer;
        }
    }
}

TEST_F(CliRadioTest, PortsDescribesEachDevice) {
    StartSim({});
    const std::string sysfs = dir.Path("sys");
    // Plants a fake sysfs entry for ttyUSB0 with a timer of 16, which ports must report next to
    // its driver and name.
    tarnwick::link::test::PlantFtdiAdapter(sysfs, "ttyUSB0", 16);
    const auto r = RunProgram(ProgramPath("tarnwick-cli"),
                              {"ports", "--sysfs", sysfs, "/dev/ttyUSB0", sim->PtyPath()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "/dev/ttyUSB0  Driver: ftdi_sio  FTDI FT232R USB UART  Latency timer (ms): 16\n" +
                  sim->PtyPath() + "  Driver: pty\n");
}

// A fault strikes after a few blocks; the retry goes through.
TEST_F(CliRadioTest, ReadRetriesAfterAFault) {
    // Each fault is set at a block number after the "@". Every read must still recover and produce
    // the exact pattern.
    for (const char* fault :
         {"extra@12", "short@12", "wrong-first@12", "wrong-length@12", "none-reply@12", "nak@13"}) {
        StartSim({"--fault", fault});
        const auto r = Cli({"read", "-o", dir.Path("out.dat"), "--yes"});
        ASSERT_EQ(r.status, 0) << fault << r.err;
        EXPECT_EQ(ReadImage(dir.Path("out.dat")), Pattern()) << fault;
    }
}

TEST_F(CliRadioTest, FailedReadLeavesTheFileAlone) {
    struct Case {
        std::vector<std::string> sim;
        std::vector<std::string> cli;
    };
    // Every case must end with status 5. The case with an empty CLI list has no --yes, so the
    // question is not confirmed. The "secret" case shows that a password differing only in case is
    // refused.
    const std::vector<Case> cases = {
        {{"--fault", "silent@20"}, {"--yes", "--retries", "1"}},
        {{"--fault", "extra"}, {"--yes"}},
        {{"--fault", "wrong-length"}, {"--yes"}},
        {{"--flags", "0x00"}, {"--yes"}},   // the radio may not be read
        {{"--model", "XX999"}, {"--yes"}},  // not a model of ours
        {{}, {}},                           // the question answered Cancel
        {{"--password", "Secret"}, {"--yes"}},
        {{"--password", "Secret"}, {"--yes", "--password", "secret"}},
    };
    for (const auto& c : cases) {
        StartSim(c.sim);
        const std::string out = dir.Path("keep.dat");
        // The earlier content proves the failed read neither replaced nor truncated the file.
        std::ofstream(out, std::ios::binary) << "previous content";
        std::vector<std::string> args{"read", "-o", out};
        args.insert(args.end(), c.cli.begin(), c.cli.end());
        const auto r = Cli(args);
        EXPECT_EQ(r.status, 5) << testing::PrintToString(c.sim) << r.err;
        EXPECT_EQ(FileText(out), "previous content") << testing::PrintToString(c.sim);
        EXPECT_FALSE(r.err.empty());
    }
}

TEST_F(CliRadioTest, ReadWithTheRightPassword) {
    StartSim({"--password", "Secret"});
    const auto r = Cli({"read", "-o", dir.Path("out.dat"), "--yes", "--password", "Secret"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Pattern leaves 0xFF at 0x0D0. After a read with the right password, that spot holds the
    // password's first letter.
    EXPECT_EQ(ReadImage(dir.Path("out.dat"))[0x0D0], 'S');
}

TEST_F(CliRadioTest, WriteLeavesTheImageInTheRadio) {
    for (const char* memory : {"2048", "1024"}) {
        ConfigImage before = Pattern();
        // XOR with 0x55 makes each byte differ from Pattern, so bytes that were written can be
        // told from bytes left alone. The model code and band are then restored so the radio's
        // identity matches the file.
        for (std::size_t i = 0; i < tarnwick::kImageSize; ++i) before[i] ^= 0x55;
        before.SetModelCode("RB100");
        before[0x3C5] = 0x31;
        StartSim({"--memory", memory}, before);
        ConfigImage image = Pattern();
        image.Fill(0x1D0, 0x1DA, 0xFF);
        ASSERT_TRUE(tarnwick::WriteDataFile(dir.Path("in.dat"), image));
        // Removed so that only the save made after this write is read.
        std::filesystem::remove(dir.Path("saved.dat"));
        const auto r = Cli({"write", dir.Path("in.dat"), "--yes"});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto saved = ReadSavedImage(dir.Path("saved.dat"));
        ASSERT_TRUE(saved);
        const std::size_t size = std::stoul(memory);
        // The written window runs from 0x20 up to 0x800 with 2048 bytes of memory, or up to 0x3E0
        // with 1024. It skips 0x340 to 0x380 and 0x3E0 to 0x3F0. With 1024 bytes, address 0x3E5
        // keeps its byte from before, while 0x500 lies past the memory and reads 0xFF.
        const std::size_t end = size == 2048 ? 0x800 : 0x3E0;
        image[0x1D0] = 0x00;  // an unset password fill goes out as 0x00
        for (std::size_t a = 0; a < tarnwick::kImageSize; ++a) {
            const bool written =
                a >= 0x20 && a < end && !(a >= 0x340 && a < 0x380) && !(a >= 0x3E0 && a < 0x3F0);
            EXPECT_EQ((*saved)[a], written     ? image[a]
                                   : a >= size ? 0xFF
                                               : before[a])
                << memory << " at " << std::hex << a;
            // Stops at the first mismatch instead of reporting one failure per address.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST_F(CliRadioTest, WriteRefusals) {
    struct Case {
        std::vector<std::string> sim;
        std::string imageModel;
        std::vector<std::string> cli;
    };
    // Each case must be refused with status 5: an incompatible identity, an unknown model, a radio
    // that goes silent with no retries, or no --yes.
    const std::vector<Case> cases = {
        {{"--model", "RA100", "--band", "0x11", "--incompatible"}, "RA180", {"--yes"}},
        {{"--model", "XX999"}, "RB100", {"--yes"}},
        {{"--fault", "silent@3"}, "RB100", {"--yes", "--retries", "0"}},
        {{}, "RB100", {}},  // the question answered Cancel
    };
    for (const auto& c : cases) {
        StartSim(c.sim);
        ConfigImage image = Pattern(c.imageModel, 0x11);
        // The flipped byte at 0x100 would show up in saved.dat if any write got through.
        image[0x100] ^= 0x55;
        ASSERT_TRUE(tarnwick::WriteDataFile(dir.Path("in.dat"), image));
        std::vector<std::string> args{"write", dir.Path("in.dat")};
        args.insert(args.end(), c.cli.begin(), c.cli.end());
        const auto r = Cli(args);
        EXPECT_EQ(r.status, 5) << testing::PrintToString(c.sim) << r.err;
        const auto saved = ReadSavedImage(dir.Path("saved.dat"), 300ms);
        // A save exists only if a session finished. When one does, its byte 0x100 must still be
        // the pattern's.
        if (saved) {
            EXPECT_EQ((*saved)[0x100], Pattern()[0x100]);  // nothing was written
        }
    }
}

TEST_F(CliRadioTest, InfoShowsTheModel) {
    StartSim({"--info", "ABC-123 XYZ"});
    const auto r = Cli({"info"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The sim was given RB100, and info shows XR-B100 together with the information text sent over
    // the cable.
    EXPECT_NE(r.out.find("XR-B100"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ABC-123 XYZ"), std::string::npos) << r.out;
}

// The record holds the radio's own values by item and position, and its filled test channels.
TEST_F(CliRadioTest, AlignmentRecordHoldsTheRadioValues) {
    ConfigImage memory = Pattern("RB180", 0x21);
    // Filling 0x280 to 0x300 with 0xFF empties the test channels. Entries are 8 bytes from 0x280,
    // so channel 3 starts at 0x290. It receives 149.05000 MHz and has no transmit frequency.
    memory.Fill(0x280, 0x300, 0xFF);
    tarnwick::EncodeFrequency(14905000, &memory.Raw()[0x280 + 8 * 2]);  // channel 3, receive only
    StartSim({"--log", dir.Path("log.txt")}, memory);
    const auto r = Cli({"alignment", "-o", dir.Path("record.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto record = nlohmann::json::parse(FileText(dir.Path("record.json")));
    EXPECT_EQ(record["identity"]["model"], "RB180");
    EXPECT_EQ(record["identity"]["band_byte"], 0x21);
    ASSERT_EQ(record["values"].size(), 62u);
    // The sim answers 40+3p for position p. Position 15 gives 85, the sixth wide value of item
    // 0x12. Position 4 gives 52, the narrow value of item 10.
    for (int p = 0; p < 62; ++p) EXPECT_EQ(record["values"][p], 40 + 3 * p) << p;
    const auto& high = record["items"][1];
    EXPECT_EQ(high["code"], "0x12");
    EXPECT_EQ(high["wide"][5]["position"], 15);
    EXPECT_EQ(high["wide"][5]["value"], 40 + 3 * 15);
    EXPECT_EQ(record["items"][10]["narrow"]["value"], 40 + 3 * 4);
    EXPECT_EQ(record["test_channels"],
              nlohmann::json::parse(R"([{"channel": 3, "rx": "149.05000", "tx": null}])"));
    EXPECT_EQ(record["taken"].get<std::string>().size(), 20u);
    // Test mode was left: the radio's last frame is the "E".
    EXPECT_EQ(ReadFrameLog(dir.Path("log.txt")).back(), "< 45");
}

// The radio read back after the write: a byte it did not keep fails the write, named by its
// setting and offset; a radio that keeps everything passes, its password answered unasked.
TEST_F(CliRadioTest, WriteVerifyCatchesACorruptedByte) {
    // SettingAt can return null, and then the expected message holds only the offset. Pattern byte
    // 0x020 is (32*7) & 0x7F = 96, which is 0x60, so the corruption fault makes it 0x61.
    const tarnwick::Setting* setting = tarnwick::SettingAt(0x020);
    const std::string corrupted =
        (setting ? std::string(setting->name) + " " : std::string()) + "0x020: 0x60 -> 0x61";
    struct Case {
        std::vector<std::string> sim;
        std::string password;  // written with the image
        int status;
        std::string expected;  // on stderr
    };
    const std::vector<Case> cases = {
        {{}, "", 0, "The configuration has been written to the radio."},
        {{"--memory", "1024"}, "", 0, "The configuration has been written to the radio."},
        {{"--password", "Old"}, "Secret", 0, "The configuration has been written to the radio."},
        {{"--fault", "corrupt@1"}, "", 5, corrupted},
        {{"--memory", "1024", "--fault", "corrupt@1"}, "", 5, corrupted},
    };
    for (const auto& c : cases) {
        StartSim(c.sim);
        ConfigImage image = Pattern();
        // The password is copied into the image at 0x0D0, and an empty one leaves the 0xFF fill.
        // The radio's "Old" password is answered without --password while "Secret" is written.
        std::copy(c.password.begin(), c.password.end(), &image[0x0D0]);
        ASSERT_TRUE(tarnwick::WriteDataFile(dir.Path("in.dat"), image));
        const auto r = Cli({"write", dir.Path("in.dat"), "--yes", "--verify"});
        EXPECT_EQ(r.status, c.status) << testing::PrintToString(c.sim) << r.err;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
        // Without a fault the done message comes once, after the check.
        if (c.status == 0) {
            // The first and last matches are at the same position only when the message appears
            // once.
            EXPECT_EQ(r.err.find(c.expected), r.err.rfind(c.expected));
        }
    }
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().string());
    // Sorted so the order does not depend on the order of the directory listing.
    std::sort(names.begin(), names.end());
    return names;
}

// Every read keeps a backup named after the model and the time; a second one never replaces
// the first.
TEST_F(CliRadioTest, ReadLeavesABackup) {
    StartSim({});
    const std::string backups = dir.Path("Backups");
    for (int run = 1; run <= 2; ++run) {
        const auto r = Cli({"read", "-o", dir.Path("out.dat"), "--yes", "--backup", backups});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto files = FilesIn(backups);
        ASSERT_EQ(files.size(), static_cast<std::size_t>(run));
        // The ".dat" is stripped, and stderr must still name the backup path.
        EXPECT_NE(r.err.find(files.back().substr(0, files.back().size() - 4)), std::string::npos)
            << r.err;
        for (const auto& f : files) {
            // The name is the model, the date and a six-digit time. An optional -2 is added when a
            // name for that second already exists.
            EXPECT_TRUE(std::regex_match(std::filesystem::path(f).filename().string(),
                                         std::regex(R"(RB100-\d{4}-\d\d-\d\d-\d{6}(-2)?\.dat)")))
                << f;
            // Every backup holds exactly the radio's memory.
            EXPECT_EQ(ReadImage(f), Pattern());
        }
    }
}

// Before the write the radio's configuration is kept; when it cannot be read nothing is sent.
TEST_F(CliRadioTest, WriteBacksUpTheRadioFirst) {
    ConfigImage before = Pattern();
    before[0x100] ^= 0x55;
    for (const bool passwordGiven : {true, false}) {
        StartSim({"--password", "Old"}, before);
        ConfigImage image = Pattern();
        ASSERT_TRUE(tarnwick::WriteDataFile(dir.Path("in.dat"), image));
        const std::string backups = dir.Path(passwordGiven ? "with" : "without");
        std::vector<std::string> args{"write", dir.Path("in.dat"), "--yes", "--backup", backups};
        if (passwordGiven) args.insert(args.end(), {"--password", "Old"});
        std::filesystem::remove(dir.Path("saved.dat"));
        const auto r = Cli(args);
        std::this_thread::sleep_for(300ms);  // the radio saves after the last session's "E"
        const auto saved = ReadSavedImage(dir.Path("saved.dat"));
        ASSERT_TRUE(saved);
        if (!passwordGiven) {
            EXPECT_EQ(r.status, 5) << r.err;
            // When the radio cannot be read without its password, no backup folder is created and
            // the write is not sent.
            EXPECT_FALSE(std::filesystem::exists(backups));
            EXPECT_EQ((*saved)[0x100], before[0x100]);  // nothing was written
            continue;
        }
        ASSERT_EQ(r.status, 0) << r.err;
        const auto files = FilesIn(backups);
        ASSERT_EQ(files.size(), 1u);
        ConfigImage kept = before;
        // The backup is the radio's memory as read, with its password "Old" at 0x0D0 where Pattern
        // has 0xFF.
        std::copy_n("Old", 3, &kept[0x0D0]);
        EXPECT_EQ(ReadImage(files[0]), kept);
        // The radio now holds the written image, not the byte it had before.
        EXPECT_EQ((*saved)[0x100], image[0x100]);
    }
}

}  // namespace
}  // namespace e2e
