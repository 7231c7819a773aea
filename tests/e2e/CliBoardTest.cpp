// tarnwick-cli's board verbs against the virtual trunking board over a real pseudo-terminal.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "SimHarness.h"

namespace e2e {
namespace {

// A board memory whose characters tell their place apart, carrying access code 12345.
std::string BoardMemory() {
    std::string m(400, '0');
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = "0123456789ABCDEF"[(i * 7 + i / 16) % 16];
    m.replace(0x44, 12, "000102030405");
    return m;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string Block(const std::string& path) {
    std::string text = FileBytes(path);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// The log's last frame once the board has logged the program's End (it may lag the program's
// exit a little), or what it is after two seconds.
std::string LastFrame(const std::string& log) {
    std::string last;
    for (int i = 0; i < 100 && last != "< 65"; ++i) {
        const auto frames = ReadFrameLog(log);
        last = frames.empty() ? "" : frames.back();
        if (last != "< 65") std::this_thread::sleep_for(20ms);
    }
    return last;
}

class CliBoardTest : public ::testing::Test {
protected:
    void StartBoard(std::vector<std::string> args = {}) {
        WriteText(dir.Path("board.txt"), BoardMemory() + "\n");
        args.insert(args.begin(),
                    {"--board", "--load", dir.Path("board.txt"), "--save", dir.Path("saved.txt"),
                     "--log", dir.Path("log.txt"), "--frame-gap", "20"});
        sim = std::make_unique<SimProcess>(args);
        ASSERT_TRUE(sim->Started());
    }
    ProgramResult Cli(std::vector<std::string> args) {
        args.insert(args.begin() + 1, {"--port", sim->PtyPath()});
        return RunCli(args);
    }

    ScratchDir dir;
    std::unique_ptr<SimProcess> sim;
};

TEST_F(CliBoardTest, ReadEditWriteReadBack) {
    StartBoard();
    const auto read = Cli({"board-read", "--code", "12345", "-o", dir.Path("block.txt")});
    ASSERT_EQ(read.status, 0) << read.err;
    std::string block = Block(dir.Path("block.txt"));
    ASSERT_EQ(block.size(), 400u);
    EXPECT_EQ(block.substr(0, 392), BoardMemory().substr(0, 392));

    block.replace(0x30, 4, "0011");  // the trunking system ID
    WriteText(dir.Path("block.txt"), block + "\n");
    const auto write = Cli({"board-write", "--code", "12345", dir.Path("block.txt")});
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_EQ(Block(dir.Path("saved.txt")), block);

    const auto again = Cli({"board-read", "--code", "12345", "-o", dir.Path("again.txt")});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(Block(dir.Path("again.txt")).substr(0, 392), block.substr(0, 392));
}

// A fault ends with its message and End; the block file stays as it was.
TEST_F(CliBoardTest, FaultsLeaveTheBlock) {
    struct Case {
        const char* fault;
        const char* message;
    };
    const Case cases[] = {{"wrong-code", "The access code is not correct."},
                          {"missing-frame@10", "The radio does not answer."},
                          {"broken-end", "The radio does not answer."},
                          {"silent@20", "The radio does not answer."}};
    for (const auto& c : cases) {
        StartBoard({"--fault", c.fault});
        const std::string before = std::string(400, 'A') + "\n";
        WriteText(dir.Path("block.txt"), before);
        const auto r =
            Cli({"board-read", "--code", "12345", "-o", dir.Path("block.txt"), "--retries", "0"});
        EXPECT_EQ(r.status, 5) << c.fault;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.fault << ": " << r.err;
        EXPECT_EQ(FileBytes(dir.Path("block.txt")), before) << c.fault;
        EXPECT_EQ(LastFrame(dir.Path("log.txt")), "< 65") << c.fault;
        sim.reset();
    }
}

// The new code goes to the board in the block; from then on only it opens the board.
TEST_F(CliBoardTest, NewCodeReplacesTheOld) {
    StartBoard();
    WriteText(dir.Path("block.txt"), BoardMemory() + "\n");
    const auto write =
        Cli({"board-write", "--code", "12345", "--new-code", "97531", dir.Path("block.txt")});
    ASSERT_EQ(write.status, 0) << write.err;
    const auto old = Cli({"board-read", "--code", "12345", "-o", dir.Path("out.txt")});
    EXPECT_EQ(old.status, 5);
    const auto fresh = Cli({"board-read", "--code", "97531", "-o", dir.Path("out.txt")});
    EXPECT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(Block(dir.Path("out.txt")).substr(0x44, 12), "000907050301");
}

TEST_F(CliBoardTest, BadArgumentsAreRefused) {
    StartBoard();
    EXPECT_EQ(Cli({"board-read", "--code", "1234", "-o", dir.Path("out.txt")}).status, 2);
    WriteText(dir.Path("bad.txt"), "12\n");
    EXPECT_EQ(Cli({"board-write", "--code", "12345", dir.Path("bad.txt")}).status, 3);
}

}  // namespace
}  // namespace e2e
