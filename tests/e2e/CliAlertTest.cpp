/*
 * End-to-end tests of tarnwick-cli's alert and DTMF settings, each on a fresh RB180 file that the
 * fixture makes with "new" in a scratch directory. One test sets an alert tone sequence, renders
 * it with alert-wav and checks the WAV header and sample count. The other sets DTMF and alert
 * values by name and checks the warnings for adjusted values. It also checks that refused values
 * exit with status 4 and leave the file unchanged, and that get and show report the stored values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SimHarness.h"

namespace {

using e2e::FileBytes;
using e2e::RunCli;

// Reads a little-endian 32-bit value at a byte offset: the byte at at + 3 is shifted in first, so
// it ends up most significant.
std::uint32_t U32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(s[at + i]);
    return v;
}

class CliAlert : public ::testing::Test {
protected:
    // Runs before each test, so every test starts from a newly created file.
    void SetUp() override { ASSERT_EQ(RunCli({"new", "--model", "RB180", "-o", file}).status, 0); }
    e2e::ScratchDir dir;
    std::string file = dir.Path("radio.dat");
};

TEST_F(CliAlert, WavHoldsTheSequenceAsConfigured) {
    // Tone 1 at 1 kHz for 500 ms, tone 2 silent for 50 ms, the others off for no time.
    std::vector<std::string> args = {"set", file, "alert.tone_1_frequency=1000",
                                     "alert.tone_1_length=500", "alert.tone_2_length=50"};
    // Tones 3 to 16 get zero length, so the rendered sequence is only tones 1 and 2.
    for (int k = 3; k <= 16; ++k) args.push_back("alert.tone_" + std::to_string(k) + "_length=0");
    auto r = RunCli(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string wav = dir.Path("alert.wav");
    r = RunCli({"alert-wav", file, "-o", wav});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string bytes = FileBytes(wav);
    // 500 ms at 11025 samples per second is 5512.5 samples, rounded to 5513. 50 ms is 551.25,
    // rounded to 551.
    const std::size_t samples = 5513 + 551;  // 500 ms and 50 ms at 11025 per second
    // The 44-byte header plus two bytes for each sample.
    ASSERT_EQ(bytes.size(), 44 + 2 * samples);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // Offset 24 of the header holds the sample rate and offset 40 holds the data size in bytes.
    EXPECT_EQ(U32(bytes, 24), 11025u);
    EXPECT_EQ(U32(bytes, 40), 2 * samples);
    // The tail is the silent step.
    EXPECT_EQ(bytes.substr(bytes.size() - 2 * 551), std::string(2 * 551, '\0'));

    // A missing input file and an output path whose directory does not exist both exit with status
    // 3.
    EXPECT_EQ(RunCli({"alert-wav", dir.Path("missing.dat"), "-o", wav}).status, 3);
    EXPECT_EQ(RunCli({"alert-wav", file, "-o", dir.Path("no/such/dir/a.wav")}).status, 3);
}

TEST_F(CliAlert, DtmfAndAlertByNameWithTheDialogRules) {
    auto r = RunCli({"set", file, "dtmf.speed=9", "dtmf.begin_code=1a*#", "dtmf.id_code=4711",
                     "dtmf.call_alert=tone_sequence", "alert.tone_3_frequency=405"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Out-of-range values are stored adjusted, and each one is reported on stderr with the value
    // actually stored.
    EXPECT_NE(r.err.find("dtmf.speed: stored as 8"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("alert.tone_3_frequency: stored as 400"), std::string::npos) << r.err;
    r = RunCli({"get", file, "dtmf", "alert", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["dtmf.begin_code"]["value"], "1A*#");
    EXPECT_EQ(j["dtmf.call_alert"]["text"], "Tone Sequence");
    EXPECT_EQ(j["alert.tone_3_frequency"]["value"], "400");

    const std::string before = FileBytes(file);
    // Each of these values is refused with status 4, and the file bytes stay exactly as before.
    for (const char* a : {"dtmf.id_code=12", "dtmf.stun_code=1", "dtmf.memory_1=12E"}) {
        r = RunCli({"set", file, a});
        EXPECT_EQ(r.status, 4) << a;
        EXPECT_EQ(FileBytes(file), before) << a;
    }

    r = RunCli({"show", file, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto shown = nlohmann::json::parse(r.out);
    EXPECT_EQ(shown["settings"]["dtmf"]["id_code"], "4711");
    EXPECT_EQ(shown["settings"]["alert"]["tone_1_frequency"], "2100");
}

}  // namespace
