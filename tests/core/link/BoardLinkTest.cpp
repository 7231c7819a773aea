/*
 * Tests CBoardLink's exchanges with a trunking board over a scripted port. Each run greets the
 * board and sends the code taken from the scripted prompt. It then reads 392 characters in
 * eight-character frames, writes 400 characters in four-character chunks, or runs the alignment
 * steps, and ends by sending End. The checks cover the block afterwards, the prompts and messages
 * asked, progress, the shared BoardState, and that every scripted step was used with the port left
 * closed. On failure a message is shown, and Retry starts over.
 */
#include <gtest/gtest.h>

#include "ScriptedLink.h"
#include "core/link/CBoardLink.h"
#include "core/link/LinkTexts.h"
#include "core/trunking/BoardFields.h"

namespace tarnwick::link::test {
namespace {

// The handshake acknowledgement, the board's answers to an accepted and a refused code, and the
// End byte the link sends last.
const Bytes kHandshakeAck{0x06, '\r'};
const Bytes kCodeAccepted = B("20\n\r");
const Bytes kCodeRefused = B("10\n\r");
const Bytes kEnd{'e'};

// A board memory whose characters tell their place apart.
std::string BoardMemory() {
    std::string m(400, '0');
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = "0123456789ABCDEF"[(i * 7 + i / 16) % 16];
    return m;
}

// A frame is eight characters of memory sent as two four-character lines, each followed by \n\r.
Bytes ReadFrame(const std::string& memory, std::size_t frame) {
    const std::string d = memory.substr(8 * frame, 8);
    return B(d.substr(0, 4) + "\n\r" + d.substr(4, 4) + "\n\r");
}

// 49 frames carry characters 0 to 391, and a line of X's then ends the stream.
std::vector<Bytes> ReadStream(const std::string& memory, int frames = 49) {
    std::vector<Bytes> s;
    for (int f = 0; f < frames; ++f) s.push_back(ReadFrame(memory, static_cast<std::size_t>(f)));
    s.push_back(B("XXXXXX\n\r"));
    return s;
}

// The chunks of a write to a board that acknowledges each and ends with the last.
void AddChunks(ScriptedPort& port, const BoardDataBlock& sent) {
    // Chunk i carries characters 4i to 4i+3, so 100 chunks cover all 400; only the last
    // acknowledgement is doubled.
    for (int i = 0; i < 100; ++i)
        port.Add(B(sent.Chars().substr(4 * i, 4) + "\r\n"), B(i == 99 ? "\n\r\n\r" : "\n\r"));
    port.Add(kEnd);
}

class BoardLinkTest : public ::testing::Test {
protected:
    // Each exchange opens with the greeting answered by the acknowledgement, then the code with
    // \r\n and the board's verdict.
    void Greet(const std::string& code = "12345", const Bytes& codeReply = kCodeAccepted) {
        port.Add(B("TB402XR,"), kHandshakeAck);
        port.Add(B(code + "\r\n"), codeReply);
    }
    void ExpectScriptDone() { ExpectDone(port); }

    ScriptedPort port;
    ScriptedUi ui;
    BoardState state;
    // Declared after port, ui and state, so those are constructed before link receives references
    // to them.
    CBoardLink link{port, ui, state, BoardTiming{5, false}};
    BoardDataBlock block;
};

// Characters 392..395 come from the receive buffer: the block's own until a read received some.
TEST_F(BoardLinkTest, ReadReplacesTheFirst396Characters) {
    const std::string memory = BoardMemory();
    for (const bool earlier : {false, true}) {
        // The fixture's state survives the first pass, so only the second read sees the replaced
        // receive buffer.
        if (earlier) state.receiveBuffer.replace(392, 4, "WXYZ");
        BoardDataBlock b;
        const std::string before = b.Chars();
        ui.codes = {"12345"};
        Greet();
        port.AddStream(B("02\r\n"), ReadStream(memory));
        port.Add(kEnd);
        ASSERT_TRUE(link.ReadFromBoard(b));
        ExpectScriptDone();
        EXPECT_EQ(b.Chars().substr(0, 392), memory.substr(0, 392));
        EXPECT_EQ(b.Chars().substr(392, 4), earlier ? "WXYZ" : before.substr(392, 4));
        EXPECT_EQ(b.Chars().substr(396), before.substr(396));
        EXPECT_EQ(ui.progressMax, 390);
        EXPECT_EQ(ui.progress, 392);
    }
    // Both passes record into the same ScriptedUi, so the question and done message appear twice.
    EXPECT_EQ(ui.asked, (std::vector<int>{txt::BoardReadQuestion, txt::BoardReadDone,
                                          txt::BoardReadQuestion, txt::BoardReadDone}));
    EXPECT_FALSE(state.readCompleted) << "reported once, then cleared";
}

// A spoiled read leaves the block as it was: after the prompt's Cancel the board gets End.
TEST_F(BoardLinkTest, BrokenReadLeavesTheBlock) {
    const std::string memory = BoardMemory();
    struct Case {
        const char* name;
        std::vector<Bytes> stream;
    };
    std::vector<Case> cases{{"missing frame", ReadStream(memory, 48)},
                            {"broken end", ReadStream(memory)},
                            {"broken frame", ReadStream(memory)},
                            {"silence", ReadStream(memory, 20)}};
    // The end line gets its line ends swapped, frame 7 has its first \n turned into x, and the
    // silent case loses even its end line after 20 frames.
    cases[1].stream.back() = B("XXXXXX\r\n");
    cases[2].stream[7][4] = 'x';
    cases[3].stream.pop_back();
    // Each case gets its own port, prompt and link, so one case's steps and messages cannot spill
    // into the next.
    for (const auto& c : cases) {
        ScriptedPort p;
        ScriptedUi u;
        CBoardLink l{p, u, state, BoardTiming{5, false}};
        BoardDataBlock b;
        const BoardDataBlock before = b;
        u.codes = {"12345"};
        p.Add(B("TB402XR,"), kHandshakeAck);
        p.Add(B("12345\r\n"), kCodeAccepted);
        p.AddStream(B("02\r\n"), c.stream);
        p.Add(kEnd);
        EXPECT_FALSE(l.ReadFromBoard(b)) << c.name;
        EXPECT_TRUE(p.Finished() && p.unexpected.empty() && !p.IsOpen()) << c.name;
        EXPECT_EQ(b, before) << c.name;
        EXPECT_EQ(u.asked, (std::vector<int>{txt::BoardReadQuestion, txt::CommError})) << c.name;
    }
}

// Retry reads the rest of the spoiled pass, then starts again within the board's session.
TEST_F(BoardLinkTest, RetryStartsTheReadAgain) {
    const std::string memory = BoardMemory();
    auto spoiled = ReadStream(memory);
    // Index 5 is the \r after frame 3's first four characters.
    spoiled[3][5] = '\n';
    ui.codes = {"12345"};
    // Ok answers the read question and Retry answers the communication error.
    ui.answers = {Answer::Ok, Answer::Retry};
    Greet();
    // The second request follows without a new greeting, and a single End closes both passes.
    port.AddStream(B("02\r\n"), spoiled);
    port.AddStream(B("02\r\n"), ReadStream(memory));
    port.Add(kEnd);
    EXPECT_TRUE(link.ReadFromBoard(block));
    ExpectScriptDone();
    EXPECT_EQ(block.Chars().substr(0, 392), memory.substr(0, 392));
}

TEST_F(BoardLinkTest, WriteSendsHundredChunks) {
    const std::string memory = BoardMemory();
    block.Chars() = memory;
    ui.codes = {"24680"};
    Greet("24680");
    // The write command gets no reply; the chunks follow at once.
    port.Add(B("03\r\n"));
    BoardDataBlock sent = block;
    // The expected chunks carry the typed code, stored into a copy of the block.
    StoreAccessCode(sent, "24680");
    AddChunks(port, sent);
    EXPECT_TRUE(link.WriteToBoard(block));
    ExpectScriptDone();
    EXPECT_EQ(block, sent) << "the typed code is the board's code";
    EXPECT_EQ(ui.asked, (std::vector<int>{txt::BoardWriteQuestion, txt::BoardWriteDone}));
    EXPECT_EQ(ui.progressMax, 396);
    // With 400 characters written, progress ends at 400 against a maximum of 396.
    EXPECT_EQ(ui.progress, 400);
}

// The write end may be seen half arrived: two bytes that are not the last chunk's answer.
TEST_F(BoardLinkTest, WriteEndArrivingInParts) {
    ui.codes = {"12345"};
    StoreAccessCode(block, "12345");
    Greet();
    port.Add(B("03\r\n"));
    // Chunks 0 to 98 are acknowledged as usual; the last, characters 396 to 399, is answered in
    // two separate \n\r pieces.
    for (int i = 0; i < 99; ++i) port.Add(B(block.Chars().substr(4 * i, 4) + "\r\n"), B("\n\r"));
    port.AddStream(B(block.Chars().substr(396) + "\r\n"), {B("\n\r"), B("\n\r")});
    port.Add(kEnd);
    EXPECT_TRUE(link.WriteToBoard(block));
    ExpectScriptDone();
}

// A set new code opens the prompt prefilled; the code typed over it is only sent.
TEST_F(BoardLinkTest, NewCodeTravelsInTheBlock) {
    // The new code is set before AddChunks copies the block, so the chunks carry 54321 while the
    // board is greeted with 11111.
    SetNewAccessCode(block, state, "54321");
    ui.codes = {"11111"};
    Greet("11111");
    port.Add(B("03\r\n"));
    AddChunks(port, block);
    EXPECT_TRUE(link.WriteToBoard(block));
    ExpectScriptDone();
    EXPECT_EQ(ui.prefills, std::vector<std::string>{"54321"});
    EXPECT_EQ(AccessCode(block), "54321");
}

TEST_F(BoardLinkTest, RefusedCodeEndsWithItsMessage) {
    for (const bool write : {false, true}) {
        ScriptedPort p;
        ScriptedUi u;
        CBoardLink l{p, u, state, BoardTiming{5, false}};
        BoardDataBlock b;
        u.codes = {"12345"};
        p.Add(B("TB402XR,"), kHandshakeAck);
        // The refused code stops both directions before any read or write request; only End
        // follows.
        p.Add(B("12345\r\n"), kCodeRefused);
        p.Add(kEnd);
        EXPECT_FALSE(write ? l.WriteToBoard(b) : l.ReadFromBoard(b));
        EXPECT_TRUE(p.Finished() && p.unexpected.empty() && !p.IsOpen()) << write;
        const int question = write ? txt::BoardWriteQuestion : txt::BoardReadQuestion;
        EXPECT_EQ(u.asked, (std::vector<int>{question, txt::AccessCodeRefused})) << write;
    }
}

// A lost chunk acknowledgement: End, then Retry greets the board again and writes it all.
TEST_F(BoardLinkTest, WriteRetryBeginsWithTheHandshake) {
    ui.codes = {"12345"};
    ui.answers = {Answer::Ok, Answer::Retry};
    StoreAccessCode(block, "12345");
    Greet();
    port.Add(B("03\r\n"));
    // The first chunk goes out but no acknowledgement comes, so the link sends End and, after
    // Retry, starts again from the greeting.
    port.Add(B(block.Chars().substr(0, 4) + "\r\n"));
    port.Add(kEnd);
    Greet();
    port.Add(B("03\r\n"));
    AddChunks(port, block);
    EXPECT_TRUE(link.WriteToBoard(block));
    ExpectScriptDone();
}

TEST_F(BoardLinkTest, NoHandshakeAskedRetryOrCancel) {
    ui.codes = {"12345"};
    ui.answers = {Answer::Ok, Answer::Retry, Answer::Cancel};
    // 0x15 comes back in place of the acknowledgement, the retried greeting gets no reply at all,
    // and Cancel ends with End.
    port.Add(B("TB402XR,"), {0x15, '\r'});
    port.Add(B("TB402XR,"));
    port.Add(kEnd);
    EXPECT_FALSE(link.ReadFromBoard(block));
    ExpectScriptDone();
    EXPECT_EQ(ui.asked, (std::vector<int>{txt::BoardReadQuestion, txt::CommError, txt::CommError}));
    // Cancelling after a failed retry leaves transferAborted set in the shared state.
    EXPECT_TRUE(state.transferAborted);
}

const Bytes kB{'B', 0x00, 0x93};

// The alignment greeting ends in 0x1E rather than a comma, and the four bytes after it get no
// reply. Each code digit goes out lowered by 0x20 and followed by 0, so '1' is sent as 0x11, and
// every later access step is answered with kB.
std::vector<ScriptedPort::Step> AlignmentAccess(const std::string& code) {
    std::vector<ScriptedPort::Step> s{{B("TB402XR\x1E"), {0x06, '\r'}}, {{'A', '4', '3', 0}, {}}};
    for (char d : code) s.push_back({{static_cast<std::uint8_t>(d - 0x20), 0}, kB});
    s.push_back({{0x1E}, kB});
    s.push_back({{0x00}, kB});
    return s;
}

TEST_F(BoardLinkTest, AlignmentRunsItsSteps) {
    ui.codes = {"13579"};
    port.Add(AlignmentAccess("13579"));
    port.Add({0x11, 0x00}, kB);
    port.Add({0x17, 0x00}, kB);
    port.Add({0x1E}, kB);
    port.Add({0x00}, {'C', 0, 0, 0, 0x95});
    port.Add(Bytes{0x32});
    port.Add({0x19}, {0xA9});
    port.Add({0x00, 0x33}, {0x93, '\r'});
    port.Add(kEnd);
    EXPECT_TRUE(link.AlignmentMode(block));
    ExpectScriptDone();
    // Access itself shows nothing; only the two step messages are asked.
    EXPECT_EQ(ui.asked, (std::vector<int>{txt::AlignmentStep1Done, txt::AlignmentStep2Done}));
}

TEST_F(BoardLinkTest, AlignmentCodeCancelSendsEnd) {
    port.Add(B("TB402XR\x1E"), {0x06, '\r'});
    // With no code queued the prompt yields none, and the link sends End without showing any
    // message.
    port.Add({'A', '4', '3', 0});
    port.Add(kEnd);
    EXPECT_FALSE(link.AlignmentMode(block));
    ExpectScriptDone();
    EXPECT_EQ(ui.prefills.size(), 1u);
    EXPECT_TRUE(ui.asked.empty());
}

TEST_F(BoardLinkTest, AlignmentCodeRefused) {
    ui.codes = {"13579"};
    auto steps = AlignmentAccess("13579");
    // Only the last access step's reply changes, its final byte becoming 0x15.
    steps.back().reply = {'B', 0x00, 0x15};
    port.Add(steps);
    port.Add(kEnd);
    EXPECT_FALSE(link.AlignmentMode(block));
    ExpectScriptDone();
    EXPECT_EQ(ui.asked, std::vector<int>{txt::AlignmentCodeRefused});
}

// A failed step greets the board again and asks for the code again.
TEST_F(BoardLinkTest, AlignmentFailedStepStartsOver) {
    // The empty second code makes the prompt after the failed step end the run.
    ui.codes = {"13579", ""};
    port.Add(AlignmentAccess("13579"));
    port.Add({0x11, 0x00}, kB);
    // The second step is answered with something other than kB, so the link greets the board
    // again.
    port.Add({0x17, 0x00}, {'B', 0x00, 0x00});
    port.Add(B("TB402XR\x1E"), {0x06, '\r'});
    port.Add({'A', '4', '3', 0});
    port.Add(kEnd);
    EXPECT_FALSE(link.AlignmentMode(block));
    ExpectScriptDone();
    EXPECT_EQ(ui.prefills.size(), 2u);
}

}  // namespace
}  // namespace tarnwick::link::test
