// The virtual radio's side of the conversation, checked over its real pseudo-terminal with plain
// termios reads and writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "SimHarness.h"

namespace e2e {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// Turns text into its bytes, with no terminating zero.
Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
// Takes the first part by value, appends to that copy and returns it, so either argument may be a
// temporary or a constant.
Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Bytes kAck{0x06};
const Bytes kProgram = Text("PROGRAM");
const Bytes kStx{0x02};

// The program's end of the cable, opened like a serial port.
class Port {
public:
    // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal; cfmakeraw
    // turns off echo, line editing and flow control, so bytes such as 0x0D, 0x11 or 0x13 pass
    // through unchanged.
    explicit Port(const std::string& path) : fd_(open(path.c_str(), O_RDWR | O_NOCTTY)) {
        termios tio{};
        // When open or tcgetattr fails, the settings are left alone; only a failed open shows in
        // IsOpen.
        if (fd_ >= 0 && tcgetattr(fd_, &tio) == 0) {
            cfmakeraw(&tio);
            tcsetattr(fd_, TCSANOW, &tio);
        }
    }
    ~Port() {
        if (fd_ >= 0) close(fd_);
    }
    bool IsOpen() const { return fd_ >= 0; }

    // Sends a command and collects the answer: waits up to 500 ms for `expected` bytes (150 ms
    // when silence is expected), then a little longer to catch any surplus.
    Bytes Ask(const Bytes& command, std::size_t expected) {
        // Drops bytes still waiting from an earlier exchange, so they are not taken as part of
        // this answer.
        tcflush(fd_, TCIFLUSH);
        // A short or failed write gives an empty answer, which only a step expecting silence
        // accepts.
        if (write(fd_, command.data(), command.size()) != static_cast<ssize_t>(command.size())) {
            return {};
        }
        Bytes answer;
        auto deadline = Clock::now() + (expected > 0 ? 500ms : 150ms);
        bool settling = false;
        while (Clock::now() < deadline) {
            pollfd fd{fd_, POLLIN, 0};
            // Polls in 5 ms slices so the deadline, which may be shortened below, is checked
            // often.
            if (poll(&fd, 1, 5) <= 0) continue;
            std::uint8_t buffer[256];
            const ssize_t count = read(fd_, buffer, sizeof buffer);
            // A read error or end of file, as when the simulator hangs up, ends collection with
            // what has arrived so far.
            if (count <= 0) break;
            answer.insert(answer.end(), buffer, buffer + count);
            // Once enough bytes are in, the wait shrinks once to 40 ms; with expected 0 this
            // happens on the first byte, so any surplus still lands in the answer.
            if (!settling && answer.size() >= expected) {
                settling = true;
                deadline = Clock::now() + 40ms;
            }
        }
        return answer;
    }

private:
    // -1 when open failed.
    int fd_;
};

// One command and the exact answer expected to it.
struct Step {
    Bytes send;
    Bytes answer;
};

// Each step's expected answer length tells Ask how long to wait, and a mismatch is reported with
// the step's index.
void RunSteps(const std::string& ptyPath, const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Port port(ptyPath);  // the program opens and closes the port around each operation
        ASSERT_TRUE(port.IsOpen());
        EXPECT_EQ(port.Ask(steps[i].send, steps[i].answer.size()), steps[i].answer) << "step " << i;
    }
}

// A read command: 'R', the address high byte then low byte, and the byte count; ReadFrame(0x7F0,
// 16) is 52 07 F0 10.
Bytes ReadFrame(unsigned address, std::uint8_t length) {
    return {'R', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
            length};
}
// Both the write command and the radio's data frame: 'W', the address in two bytes, a length byte
// taken from data.size() modulo 256, then the data.
Bytes DataFrame(unsigned address, const Bytes& data) {
    return Concat({'W', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
                   static_cast<std::uint8_t>(data.size())},
                  data);
}

struct IdentityCase {
    std::vector<std::string> args;
    Bytes identity;
    std::uint8_t sizeMark;  // version reply byte 1
    bool incompatible;      // version reply byte 6 is 0xFF
};
// Failing cases name themselves, not their bytes.
void PrintTo(const IdentityCase& c, std::ostream* os) {
    *os << "args:";
    for (const auto& a : c.args) *os << ' ' << a;
}

class SimIdentityTest : public testing::TestWithParam<IdentityCase> {};

// Enters programming mode, asks for the identity with STX and acknowledges it, then asks for the
// version with 'P' on a new opening of the port, where the radio must still be in programming
// mode.
TEST_P(SimIdentityTest, AnswersProgramIdentityAndVersion) {
    const auto& param = GetParam();
    SimProcess sim(param.args);
    ASSERT_TRUE(sim.Started());
    RunSteps(sim.PtyPath(), {{kProgram, kAck}, {kStx, param.identity}, {kAck, kAck}});
    Port port(sim.PtyPath());
    const Bytes version = port.Ask({'P'}, 10);
    // The version reply is exactly 10 bytes; a shorter one stops the test before the indexing
    // below.
    ASSERT_EQ(version.size(), 10u);
    EXPECT_EQ(version[1], param.sizeMark);
    EXPECT_EQ(version[6] == 0xFF, param.incompatible);
    EXPECT_EQ(port.Ask(kAck, 1), kAck);
    // 'E' ends the session with no answer; Ask waits only 150 ms for the silence.
    EXPECT_EQ(port.Ask({'E'}, 0), Bytes{});
}

// The defaults give RB1801; in the second case --memory 1024 turns the size mark from '3' to '1',
// and --band puts 0x40 right after the five-letter model.
INSTANTIATE_TEST_SUITE_P(
    Setups, SimIdentityTest,
    testing::Values(IdentityCase{{}, Concat(Text("RB1801"), {0x40, 0xFF}), '3', false},
                    IdentityCase{{"--model", "RA100", "--band", "0x40", "--flags", "0", "--memory",
                                  "1024", "--incompatible"},
                                 Concat(Text("RA100"), {0x40, 0x00, 0xFF}),
                                 '1',
                                 true},
                    IdentityCase{{"--blank"}, Concat(Text("RC1001"), {0x40, 0xFF}), '3', false}));

// A memory size and a 16-byte block; kept is false for a block past the end of that memory.
struct MemoryCase {
    std::string memory;
    unsigned address;
    bool kept;  // the written block reads back and is saved
};
void PrintTo(const MemoryCase& c, std::ostream* os) {
    *os << "memory " << c.memory << " block " << c.address;
}

class SimMemoryTest : public testing::TestWithParam<MemoryCase> {};

TEST_P(SimMemoryTest, WritesReadBackAndAreSavedAtTheEnd) {
    const auto& param = GetParam();
    ScratchDir dir;
    SimProcess sim({"--memory", param.memory, "--save", dir.Path("radio.dat")});
    ASSERT_TRUE(sim.Started());
    Bytes data(16);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(0xA0 + i);
    // A block outside the memory reads back as 0xFF and is saved as 0xFF.
    const Bytes stored = param.kept ? data : Bytes(16, 0xFF);
    // The final 'E' closes the session, after which the simulator writes the save file.
    RunSteps(sim.PtyPath(), {{kProgram, kAck},
                             {DataFrame(param.address, data), kAck},
                             {ReadFrame(param.address, 16), DataFrame(param.address, stored)},
                             {kAck, kAck},
                             {{'E'}, {}}});
    const auto image = ReadSavedImage(dir.Path("radio.dat"));
    ASSERT_TRUE(image);
    // The saved image is 2048 bytes whatever the memory size, so address 0x400 still lies inside
    // it.
    EXPECT_EQ(Bytes(image->begin() + param.address, image->begin() + param.address + 16), stored);
    // The identity's first six bytes sit at 0x3C0 in the saved image.
    EXPECT_EQ(Bytes(image->begin() + 0x3C0, image->begin() + 0x3C6), Text("RB1801"));
}

// 0x7F0 and 0x3F0 are the last blocks of 2048 and 1024 bytes; 0x400 is the first block past 1024.
INSTANTIATE_TEST_SUITE_P(Sizes, SimMemoryTest,
                         testing::Values(MemoryCase{"2048", 0x020, true},
                                         MemoryCase{"2048", 0x7F0, true},
                                         MemoryCase{"1024", 0x3F0, true},
                                         MemoryCase{"1024", 0x400, false}));

// The password is read at 0x0D0 as 10 bytes padded with 0xFF; "NRK" is answered with 'N', the
// information padded with spaces to 16 bytes, then the identity.
TEST(SimTest, ServesPasswordAndInformation) {
    SimProcess sim({"--password", "Secret", "--info", "DEPOT-7"});
    ASSERT_TRUE(sim.Started());
    const Bytes password = Concat(Text("Secret"), Bytes(4, 0xFF));
    const Bytes info = Concat(Text("DEPOT-7"), Bytes(9, ' '));
    RunSteps(sim.PtyPath(),
             {{kProgram, kAck},
              {kStx, Concat(Text("RB1801"), {0x40, 0xFF})},
              {kAck, kAck},
              {ReadFrame(0x0D0, 10), DataFrame(0x0D0, password)},
              {kAck, kAck},
              {Text("NRK"), Concat(Concat(Text("N"), info), Concat(Text("RB1801"), {0x40, 0xFF}))},
              {kAck, kAck},
              {{'E'}, {}}});
}

TEST(SimTest, LoadedFileKeepsItsIdentityUnlessAnOptionNamesIt) {
    ScratchDir dir;
    // A 16-byte header followed by a 2048-byte image filled with 0x11 that carries its own
    // identity at 0x3C0.
    Bytes file = Concat(Text("MR5190"), Bytes(10, 0x00));
    Bytes image(2048, 0x11);
    const Bytes identity = Concat(Text("RA180"), {0x21, 0x40, 0x07});
    std::copy(identity.begin(), identity.end(), image.begin() + 0x3C0);
    file = Concat(file, image);
    // The temporary stream is closed at the end of this statement, before either simulator loads
    // the file.
    std::ofstream(dir.Path("in.dat"), std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));

    // Without identity options, the loaded identity and memory are served as they are.
    SimProcess kept({"--load", dir.Path("in.dat")});
    ASSERT_TRUE(kept.Started());
    RunSteps(kept.PtyPath(), {{kProgram, kAck},
                              {kStx, identity},
                              {ReadFrame(0x000, 2), DataFrame(0x000, {0x11, 0x11})}});

    // --band replaces only the byte after the model; the other identity bytes stay as the file has
    // them.
    SimProcess renamed({"--load", dir.Path("in.dat"), "--band", "0x51"});
    ASSERT_TRUE(renamed.Started());
    RunSteps(renamed.PtyPath(),
             {{kProgram, kAck}, {kStx, Concat(Text("RA180"), {0x51, 0x40, 0x07})}});
}

TEST(SimTest, FrameLogRecordsBothDirections) {
    ScratchDir dir;
    // short@2 cuts the last byte off the second answer, and the log records the bytes as actually
    // sent.
    SimProcess sim({"--log", dir.Path("frames.log"), "--fault", "short@2"});
    ASSERT_TRUE(sim.Started());
    RunSteps(sim.PtyPath(),
             {{kProgram, kAck}, {kStx, Concat(Text("RB1801"), {0x40})}, {{'E'}, {}}});
    // Stopping first means the simulator is done with the log before it is read.
    sim.Stop();
    EXPECT_EQ(ReadFrameLog(dir.Path("frames.log")),
              (std::vector<std::string>{"< 50 52 4F 47 52 41 4D", "> 06", "< 02",
                                        "> 52 42 31 38 30 31 40", "< 45"}));
}

struct FaultCase {
    std::string fault;
    std::vector<Step> steps;
};
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << "fault " << c.fault;
}

class SimFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(SimFaultTest, SpoilsTheChosenAnswer) {
    SimProcess sim({"--fault", GetParam().fault});
    ASSERT_TRUE(sim.Started());
    RunSteps(sim.PtyPath(), GetParam().steps);
}

const Bytes kIdentity = Concat(Text("RB1801"), {0x40, 0xFF});

// A number after @ counts answers from 1, and "extra" without one appends 0x00 to every answer;
// under short@2 only the second answer is cut, while silent@3 silences the third answer and the
// one after it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SimFaultTest,
    testing::Values(
        FaultCase{"short@2",
                  {{kProgram, kAck},
                   {kStx, Bytes(kIdentity.begin(), kIdentity.end() - 1)},
                   {kStx, kIdentity}}},
        FaultCase{"extra@2", {{kProgram, kAck}, {kStx, Concat(kIdentity, {0x00})}}},
        FaultCase{"wrong-first@2",
                  {{kProgram, kAck},
                   {kStx, Concat({'R' ^ 0xFF}, Bytes(kIdentity.begin() + 1, kIdentity.end()))}}},
        // Only a data frame has a length byte to spoil; the frame keeps its size.
        FaultCase{"wrong-length@2",
                  {{kProgram, kAck},
                   {kStx, kIdentity},
                   {kAck, kAck},
                   {{'R', 0x08, 0x00, 4}, {'W', 0x08, 0x00, 3, 0xFF, 0xFF, 0xFF, 0xFF}}}},
        // The identity is no acknowledgement: the NAK falls on the next ACK.
        FaultCase{
            "nak@2",
            {{kProgram, kAck}, {kStx, kIdentity}, {kAck, {0x15}}, {kStx, kIdentity}, {kAck, kAck}}},
        // A lost answer leaves the radio in programming mode: "PROGRAM" again is welcome.
        FaultCase{"none-reply@1", {{kProgram, {}}, {kProgram, kAck}, {kStx, kIdentity}}},
        FaultCase{"silent@3", {{kProgram, kAck}, {kStx, kIdentity}, {kAck, {}}, {kStx, {}}}},
        FaultCase{"extra", {{kProgram, Concat(kAck, {0x00})}, {kStx, Concat(kIdentity, {0x00})}}}));

// The second answer is replaced by closing the line, after which the simulator ends by itself.
TEST(SimTest, HangupClosesTheLineAndEndsTheSimulator) {
    SimProcess sim({"--fault", "hangup@2"});
    ASSERT_TRUE(sim.Started());
    Port port(sim.PtyPath());
    EXPECT_EQ(port.Ask(kProgram, 1), kAck);
    EXPECT_EQ(port.Ask(kStx, 8), Bytes{});
    const auto deadline = Clock::now() + 2s;
    while (sim.Running() && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(sim.Running());
    // Stop on a process that has already ended returns its saved status, here 0.
    EXPECT_EQ(sim.Stop(), 0);
}

TEST(SimTest, SurvivesGarbageAndKeepsServing) {
    SimProcess sim;
    ASSERT_TRUE(sim.Started());
    // A fixed seed makes the same 4096 bytes on every run, so a failure can be repeated.
    std::mt19937 random(5190);
    Bytes garbage(4096);
    for (auto& byte : garbage) byte = static_cast<std::uint8_t>(random());
    // The garbage is sent once outside and once inside programming mode.
    for (const bool programming : {false, true}) {
        Port port(sim.PtyPath());
        if (programming) {
            ASSERT_EQ(port.Ask(kProgram, 1), kAck);
        }
        // The answers to the garbage are not checked; only the service that follows matters.
        port.Ask(garbage, 4096);
        std::this_thread::sleep_for(300ms);  // let a half-received command expire
        EXPECT_EQ(port.Ask(kProgram, 1), kAck);
        EXPECT_EQ(port.Ask(kStx, 8), kIdentity);
        port.Ask({'E'}, 0);
    }
    EXPECT_TRUE(sim.Running());
}

TEST(SimTest, BaudOptionTakesTheWireTime) {
    SimProcess sim({"--baud", "9600"});
    ASSERT_TRUE(sim.Started());
    Port port(sim.PtyPath());
    ASSERT_EQ(port.Ask(kProgram, 1), kAck);
    const auto start = Clock::now();
    // The answer to a 16-byte read is a 20-byte data frame: four header bytes, then the data.
    EXPECT_EQ(port.Ask(ReadFrame(0, 16), 20).size(), 20u);
    // 24 bytes of 11 bits each at 9600 baud, less the settling wait of Ask.
    EXPECT_GE(Clock::now() - start, 27ms + 40ms);
}

// --help exits with 0 and lists the options on standard output; an unknown fault kind exits with a
// non-zero status and is named on standard error.
TEST(SimTest, RunProgramReportsStatusAndOutput) {
    const auto help = RunProgram(ProgramPath("tarnwick-sim"), {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--fault"), std::string::npos);
    const auto bad = RunProgram(ProgramPath("tarnwick-sim"), {"--fault", "bogus"});
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.err.find("bogus"), std::string::npos);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The whole file as text; empty when it cannot be opened.
std::string FileContent(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Test mode: the radio answers every command, moves an item's values with its first one, keeps
// what "end adjusting" names, and forgets the rest when test mode ends.
TEST(SimTest, TestModeKeepsOnlyEndedAdjustments) {
    ScratchDir dir;
    Bytes values(62);
    // The values are 0, 4, 8 ... 244, with position 15 raised to 250 so that a move of 5 reaches
    // the 255 limit.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint8_t>(4 * i);
    values[15] = 250;
    {
        std::ofstream file(dir.Path("align.txt"));
        // Numbers are written in decimal, separated by a space, or by a newline after each
        // multiple of 3.
        for (const auto v : values) file << static_cast<int>(v) << (v % 3 ? ' ' : '\n');
    }
    SimProcess sim({"--alignment", dir.Path("align.txt"), "--log", dir.Path("log.txt")});
    ASSERT_TRUE(sim.Started());
    const Bytes identity = Concat(Text("RB1801"), {0x40, 0xFF});
    const Bytes empty(8, 0xFF);
    // 40 at position 10 becomes 45, and 250 at position 15 is capped at 255, matching the stored
    // remarks.
    Bytes moved = values;  // item 0x12 (positions 10..15) raised by 5 from its first value
    for (std::size_t p = 10; p <= 15; ++p)
        moved[p] = static_cast<std::uint8_t>(std::min(255, moved[p] + 5));
    // Item 0x18 sets position 32 to 7 while test mode lasts; its stored value is 4 * 32 = 128.
    Bytes narrowSet = moved;
    narrowSet[32] = 7;
    // The first session adjusts items 0x12 and 0x18 but ends only 0x12; in the second session the
    // 0x05 answer shows the move of 0x12 kept and position 32 back at 128.
    RunSteps(sim.PtyPath(), {{Text("TUNING "), kAck},
                             {kStx, identity},
                             {kAck, kAck},
                             {{0x05}, values},
                             {kAck, kAck},
                             {{0x10, 0x02}, empty},
                             {kAck, {0x15}},
                             {{0x11, 0x09}, kAck},
                             {{'G'}, kAck},
                             {{0x08, 0x0D}, kAck},
                             {{0x7D, 0x0A}, kAck},
                             {{0x08, 0x0E}, kAck},
                             {{0x12, 0x0D}, kAck},
                             {{0x12, 0x20, 45}, kAck},
                             {{0x12, 0x0E}, kAck},
                             {{0x18, 0x0D}, kAck},
                             {{0x18, 0x20, 7}, kAck},
                             {{0x05}, narrowSet},
                             {kAck, kAck},
                             {{'E'}, {}},
                             {Text("TUNING "), kAck},
                             {{0x05}, moved},
                             {kAck, kAck},
                             {{'E'}, {}}});
    sim.Stop();
    const std::string log = FileContent(dir.Path("log.txt"));
    // Besides the commands' remarks, each alignment remark names a position, the value set and the
    // value stored.
    for (const char* remark :
         {"# test channel 2", "# signalling pattern 9", "# bandwidth narrow", "# transmitter on",
          "# volume 1", "# transmitter off", "# alignment 10 set 45 stored 40",
          "# alignment 15 set 255 stored 250", "# alignment 15 set 255 stored 255",
          "# alignment 32 set 7 stored 128"})
        EXPECT_NE(log.find(remark), std::string::npos) << remark;
}

}  // namespace
}  // namespace e2e
