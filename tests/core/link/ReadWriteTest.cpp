/*
 * Each test queues on a ScriptedPort the exact bytes ReadRadio or WriteRadio must send, together
 * with a radio's replies, queues the user's answers on a ScriptedUi, and then runs the command
 * once. The checks cover the returned CommandResult, that every step was taken with no write
 * outside the script, whether the port is still open, the image left behind, and the ordered list
 * of question ids. Error paths are driven by spoiling one reply in an otherwise well-formed script
 * and then appending what the program must send next.
 */
#include <gtest/gtest.h>

#include "ScriptedLink.h"
#include "core/link/LinkTexts.h"
#include "core/link/RadioCommands.h"

namespace tarnwick::link::test {
namespace {

// Shared objects for tests that run one command. Tests that loop over cases build their own port,
// UI, link and document on each pass, because a consumed script and the recorded questions would
// carry over.
class ReadWriteTest : public ::testing::Test {
protected:
    // Scripts a full, well-formed read of memory, expects it to finish, and returns a copy of the
    // image the read filled.
    ConfigImage ReadExpectingSuccess(const ConfigImage& memory, bool large) {
        Script(memory, large);
        EXPECT_EQ(ReadRadio(link, doc), CommandResult::Done);
        return image;
    }
    void Script(const ConfigImage& memory, bool large) {
        port.Add(Program());
        port.Add(Identity(memory.ModelCode(), memory[off::BandByte]));
        port.Add(Version(large));
        port.Add(Password(memory));
        port.Add(ReadBlocks(memory, large));
    }
    void ExpectScriptDone() { ExpectDone(port); }

    ScriptedPort port;
    ScriptedUi ui;
    // Members are built in declaration order. port and ui must stay above link, and image, board
    // and smarTrunk must stay above doc, because link and doc keep references to them.
    CRadioTransfer link{port, ui, kFast};
    ConfigImage image;
    BoardDataBlock board;
    bool smarTrunk = false;
    RadioDocument doc{image, board, smarTrunk, false};
};

TEST_F(ReadWriteTest, ReadsBothMemorySizes) {
    for (bool large : {true, false}) {
        ScriptedPort p;
        ScriptedUi u;
        CRadioTransfer l{p, u, kFast};
        ConfigImage img;
        RadioDocument d{img, board, smarTrunk, false};
        const ConfigImage memory = PatternMemory();
        p.Add(Program());
        p.Add(Identity("RB100", 0x31));
        p.Add(Version(large));
        p.Add(Password(memory));
        p.Add(ReadBlocks(memory, large));
        ASSERT_EQ(ReadRadio(l, d), CommandResult::Done) << large;
        EXPECT_TRUE(p.Finished() && p.unexpected.empty()) << large;
        ConfigImage expected = memory;
        // A small radio is read only below 0x400, so the rest of the image up to kImageSize is
        // expected to be 0xFF.
        if (!large) expected.Fill(0x400, kImageSize, 0xFF);
        EXPECT_EQ(img, expected) << large;
        EXPECT_EQ(u.asked, (std::vector<int>{txt::ReadQuestion, txt::ReadDone}));
        // The progress maximum is the number of bytes read: 0x800 = 2048 on a large radio and
        // 0x400 = 1024 on a small one.
        EXPECT_EQ(u.progressMax, large ? 2048 : 1024);
    }
}

TEST_F(ReadWriteTest, SilentVersionReadsAsSmallRadio) {
    const ConfigImage memory = PatternMemory();
    port.Add(Program());
    port.Add(Identity("RB100", 0x31));
    // The version request gets no reply, and no acknowledgement step follows. The read still goes
    // on to the password and then reads only the small size.
    port.Add(Bytes{'P'});
    port.Add(Password(memory));
    port.Add(ReadBlocks(memory, false));
    EXPECT_EQ(ReadRadio(link, doc), CommandResult::Done);
    ExpectScriptDone();
    EXPECT_EQ(image[0x3FF], memory[0x3FF]);
    EXPECT_EQ(image[0x400], 0xFF);
}

TEST_F(ReadWriteTest, CancelledQuestionSendsNothing) {
    // Cancel on the opening question returns Declined before anything is written, so not one
    // script step is taken.
    ui.answers = {Answer::Cancel};
    EXPECT_EQ(ReadRadio(link, doc), CommandResult::Declined);
    EXPECT_EQ(port.stepsDone, 0);
    EXPECT_TRUE(port.unexpected.empty());
    EXPECT_FALSE(link.Status().transferActive);
}

// The message names the port, and says so when the user may not use it.
TEST_F(ReadWriteTest, PortFailureIsReportedOnce) {
    port.failOpen = true;
    EXPECT_EQ(ReadRadio(link, doc), CommandResult::Failed);
    EXPECT_EQ(ui.asked, (std::vector<int>{txt::ReadQuestion, txt::PortOpenFailed}));
    EXPECT_EQ(ui.details.back(), "/dev/ttyTEST");
    EXPECT_TRUE(port.unexpected.empty());
    // The same link and UI are used again, and only the questions of the second attempt are
    // compared after the clear.
    port.refusedByPermission = true;
    ui.asked.clear();
    EXPECT_EQ(ReadRadio(link, doc), CommandResult::Failed);
    EXPECT_EQ(ui.asked, (std::vector<int>{txt::ReadQuestion, txt::PortPermission}));
}

// A block reply with one byte too many is a communication error; Retry starts again at
// the identity exchange and reads every block from the first.
TEST_F(ReadWriteTest, ExtraByteThenRetryRestartsAtIdentity) {
    const ConfigImage memory = PatternMemory();
    port.Add(Program());
    port.Add(Identity("RB100", 0x31));
    port.Add(Version(true));
    port.Add(Password(memory));
    auto blocks = ReadBlocks(memory, true);
    // Each block is a request step followed by an acknowledgement step, so ten steps cover the
    // blocks at 0x00 to 0x40.
    for (int i = 0; i < 10; ++i)
        port.Add(std::vector<ScriptedPort::Step>{blocks[i]});  // five good blocks
    // blocks[10] is the request for the sixth block, at 0x50. Its reply gets one trailing byte,
    // and after it the program sends no acknowledgement.
    Bytes longFrame = blocks[10].reply;
    longFrame.push_back(0x00);
    port.Add(blocks[10].expect, longFrame);
    // After Retry the script resumes at the identity exchange, and "PROGRAM" is not sent a second
    // time.
    port.Add(Identity("RB100", 0x31));
    port.Add(Version(true));
    port.Add(Password(memory));
    port.Add(blocks);
    ui.answers = {Answer::Ok, Answer::Retry};
    EXPECT_EQ(ReadRadio(link, doc), CommandResult::Done);
    ExpectScriptDone();
    EXPECT_EQ(image, memory);
    EXPECT_EQ(ui.asked, (std::vector<int>{txt::ReadQuestion, txt::CommError, txt::ReadDone}));
}

// A data frame whose length byte does not count its 16 data bytes would shift the image;
// it is a communication error like a wrong first byte. The address is still not compared.
TEST_F(ReadWriteTest, WrongLengthByteIsACommunicationError) {
    const ConfigImage memory = PatternMemory();
    // Lengths one short, one over, zero and 0xFF. Each replaces byte 3 of the frame, the count
    // that DataFrame writes.
    for (std::uint8_t length : {15, 17, 0, 0xFF}) {
        ScriptedPort p;
        ScriptedUi u;
        CRadioTransfer l{p, u, kFast};
        ConfigImage img;
        RadioDocument d{img, board, smarTrunk, false};
        p.Add(Program());
        p.Add(Identity("RB100", 0x31));
        p.Add(Version(true));
        p.Add(Password(memory));
        auto blocks = ReadBlocks(memory, true);
        // The first three blocks, 0x00 to 0x20, are read cleanly before the fourth block's frame
        // is spoilt.
        for (int i = 0; i < 6; ++i) p.Add(std::vector<ScriptedPort::Step>{blocks[i]});
        Bytes spoilt = blocks[6].reply;
        spoilt[3] = length;
        p.Add(blocks[6].expect, spoilt);
        p.Add(Identity("RB100", 0x31));
        p.Add(Version(true));
        p.Add(Password(memory));
        // Byte 1 is the frame's high address byte. The image still equals memory, which shows that
        // the address in a reply is not checked.
        blocks[0].reply[1] = 0x7F;  // another address: taken all the same
        p.Add(blocks);
        u.answers = {Answer::Ok, Answer::Retry};
        ASSERT_EQ(ReadRadio(l, d), CommandResult::Done) << int(length);
        EXPECT_TRUE(p.Finished() && p.unexpected.empty()) << int(length);
        EXPECT_EQ(img, memory) << int(length);
        EXPECT_EQ(u.asked, (std::vector<int>{txt::ReadQuestion, txt::CommError, txt::ReadDone}));
    }

    // The password frame counts its 10 bytes the same way; Cancel keeps the image.
    const ConfigImage before = image;
    // The fixture's UI has no answers queued, and the error here ends in Cancel, so the command
    // fails and the image stays as it was.
    port.Add(Program());
    port.Add(Identity("RB100", 0x31));
    port.Add(Version(true));
    Bytes frame = DataFrame(0x0D0, &memory.Raw()[0x0D0], 10);
    // Byte 3 says 16 while the frame holds only the 10 password bytes.
    frame[3] = 16;
    port.Add(ReadRequest(0x0D0, 10), frame);
    // After the cancelled error the program sends 'E', 'e' and then 'E' again, each without a
    // reply.
    port.Add(Bytes{'E'});
    port.Add(Bytes{'e'});
    port.Add(Bytes{'E'});
    EXPECT_EQ(ReadRadio(link, doc), CommandResult::Failed);
    ExpectScriptDone();
    EXPECT_EQ(image, before);
    EXPECT_EQ(ui.asked, (std::vector<int>{txt::ReadQuestion, txt::CommError}));
}

TEST_F(ReadWriteTest, CancelAfterErrorSendsEndAndAbortAndKeepsImage) {
    const ConfigImage memory = PatternMemory();
    image[0x123] = 0x42;
    const ConfigImage before = image;
    port.Add(Program());
    port.Add(Identity("RB100", 0x31));
    port.Add(Version(true));
    port.Add(Password(memory));
    // A full frame is 4 header bytes plus 16 data bytes. 19 bytes is one short, so the read of the
    // first block fails.
    port.Add(ReadRequest(0, 16), Bytes(19, 'W'));  // short reply
    // With no answers queued the error is cancelled, and the program ends with 'E' then 'e'. The
    // byte set at 0x123 shows the image was not touched.
    port.Add(Bytes{'E'});
    port.Add(Bytes{'e'});
    EXPECT_EQ(ReadRadio(link, doc), CommandResult::Failed);
    ExpectScriptDone();
    EXPECT_EQ(image, before);
    EXPECT_TRUE(link.Status().commCancelled);
}

TEST_F(ReadWriteTest, PasswordPaths) {
    struct Case {
        std::deque<std::string> typed;
        bool reads;
        std::vector<int> asked;
    };
    // WrongPassword is asked once for each rejected entry, and typing nothing fails with no
    // further question. Because "secret" is refused, upper and lower case are told apart.
    const std::vector<Case> cases = {
        {{"Secret"}, true, {txt::ReadQuestion, txt::ReadDone}},
        {{"secret", "Secret"}, true, {txt::ReadQuestion, txt::WrongPassword, txt::ReadDone}},
        {{"Secre"}, false, {txt::ReadQuestion, txt::WrongPassword}},
        {{}, false, {txt::ReadQuestion}},
    };
    for (const auto& c : cases) {
        ScriptedPort p;
        ScriptedUi u;
        u.typed = c.typed;
        CRadioTransfer l{p, u, kFast};
        ConfigImage img;
        const ConfigImage before = img;
        RadioDocument d{img, board, smarTrunk, false};
        ConfigImage memory = PatternMemory();
        const std::string pw = "Secret";
        // The other four bytes of the 10-byte area stay 0xFF from PatternMemory. A first byte
        // other than 0xFF makes Password() also script the read at 0x300.
        std::copy(pw.begin(), pw.end(), memory.Raw().begin() + 0x0D0);
        // The 64 bytes at 0x300 are all 0xFF except 'H' at 0x300 and 'i' at 0x302. The prompt is
        // expected to show "Hi" and an empty second line.
        memory.Fill(0x300, 0x340, 0xFF);
        memory[0x300] = 'H';
        memory[0x302] = 'i';
        p.Add(Program());
        p.Add(Identity("RB100", 0x31));
        p.Add(Version(true));
        p.Add(Password(memory));
        // A refused password ends the transfer with a single 'E', and no block is requested.
        if (c.reads)
            p.Add(ReadBlocks(memory, true));
        else
            p.Add(Bytes{'E'});
        EXPECT_EQ(ReadRadio(l, d), c.reads ? CommandResult::Done : CommandResult::Failed);
        EXPECT_TRUE(p.Finished() && p.unexpected.empty());
        EXPECT_EQ(u.asked, c.asked);
        EXPECT_EQ(u.lines, (std::vector<std::string>{"Hi", ""}));
        EXPECT_EQ(img, c.reads ? memory : before);
    }
}

TEST_F(ReadWriteTest, BlankRadioBecomesBlankRb100) {
    // The radio identifies as "RC101" with band byte 0x00. After the read the image is expected to
    // carry "RB100", band byte 0x31 and the blank-image values checked below.
    const ConfigImage memory = PatternMemory("RC101", 0x00);
    port.Add(Program());
    port.Add(Identity("RC101", 0x00));
    port.Add(Version(true));
    port.Add(Password(memory));
    port.Add(ReadBlocks(memory, true));
    EXPECT_EQ(ReadRadio(link, doc), CommandResult::Done);
    ExpectScriptDone();
    EXPECT_EQ(image.ModelCode(), "RB100");
    EXPECT_EQ(image[off::BandByte], 0x31);
    EXPECT_EQ(image[0x0A5], 6);             // a blank-image default
    EXPECT_EQ(image.Channel(1)[13], 0x3F);  // empty channel
    EXPECT_NE(image[0x280], 0xFF);          // test frequencies of the band
}

// What each identity refusal sends and asks; the transfer stops with the port closed.
TEST_F(ReadWriteTest, IdentityRefusals) {
    // Each case gives the identity reply's model and capability byte, the service-mode switch and
    // the answers. A refused case expects a single 'E' and a closed port.
    struct Case {
        const char* name;
        std::string model;
        std::uint8_t caps;
        bool service;
        std::deque<Answer> answers;
        std::vector<int> asked;
        bool reads;
    };
    const std::vector<Case> cases = {
        {"unknown model cancelled",
         "XX999",
         0x40,
         false,
         {Answer::Ok, Answer::Cancel},
         {txt::ReadQuestion, txt::ModelNotAccepted},
         false},
        {"no capability",
         "RB100",
         0x00,
         false,
         {},
         {txt::ReadQuestion, txt::ReadNotAllowed},
         false},
        {"no capability, service mode",
         "RB100",
         0x00,
         true,
         {},
         {txt::ReadQuestion, txt::ReadDone},
         true},
    };
    for (const auto& c : cases) {
        ScriptedPort p;
        ScriptedUi u;
        u.answers = c.answers;
        CRadioTransfer l{p, u, kFast};
        // Service mode lets a radio with capability byte 0x00 be read.
        l.SetServiceMode(c.service);
        ConfigImage img;
        RadioDocument d{img, board, smarTrunk, false};
        const ConfigImage memory = PatternMemory();
        p.Add(Program());
        p.Add(Identity(c.model, 0x31, c.caps));
        // An unknown model is refused right after the identity exchange, so no version request is
        // scripted for it.
        if (c.model != "XX999") p.Add(Version(true));
        if (c.reads) {
            p.Add(Password(memory));
            p.Add(ReadBlocks(memory, true));
        } else {
            p.Add(Bytes{'E'});
        }
        EXPECT_EQ(ReadRadio(l, d), c.reads ? CommandResult::Done : CommandResult::Failed) << c.name;
        EXPECT_TRUE(p.Finished() && p.unexpected.empty()) << c.name;
        EXPECT_EQ(u.asked, c.asked) << c.name;
        EXPECT_FALSE(p.IsOpen()) << c.name;
        EXPECT_EQ(l.Status().transferAborted, !c.reads) << c.name;
    }
}

TEST_F(ReadWriteTest, UnknownModelRetryAsksIdentityAgain) {
    const ConfigImage memory = PatternMemory();
    port.Add(Program());
    port.Add(Identity("XX999", 0x31));
    // Retry on the unknown-model question sends the identity request again. The second reply names
    // a known model, and the read completes.
    port.Add(Identity("RB100", 0x31));
    port.Add(Version(true));
    port.Add(Password(memory));
    port.Add(ReadBlocks(memory, true));
    ui.answers = {Answer::Ok, Answer::Retry};
    EXPECT_EQ(ReadRadio(link, doc), CommandResult::Done);
    ExpectScriptDone();
}

TEST_F(ReadWriteTest, WritesBothMemorySizes) {
    for (bool large : {true, false}) {
        ScriptedPort p;
        ScriptedUi u;
        CRadioTransfer l{p, u, kFast};
        ConfigImage img = PatternMemory("RB100", 0x31);
        // In the image, all ten bytes from 0x1D0 are 0xFF. The radio must receive 0x00 as the
        // first of them, and the image is updated to match.
        img.Fill(0x1D0, 0x1DA, 0xFF);
        ConfigImage sent = img;
        sent[0x1D0] = 0x00;  // all-unset password fill is written as 0x00
        p.Add(Program());
        p.Add(Identity("RB100", 0x31));
        p.Add(Version(large));
        p.Add(WriteBlocks(sent, large));
        EXPECT_EQ(WriteRadio(l, img), CommandResult::Done) << large;
        EXPECT_TRUE(p.Finished() && p.unexpected.empty()) << large << " " << p.Remaining();
        // Addresses start at 0x20 and go in 16-byte steps, skipping 0x340 to 0x370 and 0x3E0. Up
        // to 0x800 that gives 126 − 4 − 1 = 121 blocks, and up to 0x3E0 it gives 60 − 4 = 56.
        EXPECT_EQ(WriteAddresses(large).size(), large ? 121u : 56u);
        std::vector<int> asked{txt::WriteQuestion};
        if (!large) asked.push_back(txt::SmallMemoryWrite);
        asked.push_back(txt::WriteDone);
        EXPECT_EQ(u.asked, asked) << large;
        // The last progress position is the end address written: 0x800 = 2048, or 0x3E0 = 992 on a
        // small radio.
        EXPECT_EQ(u.progress, large ? 2048 : 992);
        EXPECT_EQ(img[0x1D0], 0x00);
    }
}

// On a short variant-0 radio, references to empty channels go out as they are and are
// cleared in the image afterwards.
TEST_F(ReadWriteTest, ShortVariantZeroWriteClearsEmptyReferencesAfterwards) {
    image = PatternMemory("RB100", 0x30);
    // A first byte of 0xFF makes channel 3 empty, while channel 2 stays filled.
    image.Channel(3)[0] = 0xFF;
    image[off::DataChannel] = 3;
    image[off::EmergencyChannel] = 2;
    port.Add(Program());
    port.Add(Identity("RB100", 0x30));
    port.Add(Version(false));
    // The expected blocks are built before the write, so the radio receives the reference to
    // channel 3 unchanged.
    port.Add(WriteBlocks(image, false));
    EXPECT_EQ(WriteRadio(link, image), CommandResult::Done);
    ExpectScriptDone();
    EXPECT_EQ(image[off::DataChannel], 0);
    EXPECT_EQ(image[off::EmergencyChannel], 2);
}

TEST_F(ReadWriteTest, WriteRefusals) {
    struct Case {
        const char* name;
        std::string radioModel;
        std::uint8_t radioBand;
        bool large;
        std::uint8_t version6;
        std::string imageModel;
        std::deque<Answer> answers;
        std::vector<int> asked;
    };
    // Each case passes the write question with Ok and is stopped by the question listed after the
    // version exchange, which it answers with Cancel. The program then sends 'E' alone and closes
    // the port.
    const std::vector<Case> cases = {
        {"identity differs",
         "RB100",
         0x51,
         true,
         0,
         "RB100",
         {Answer::Ok, Answer::Cancel},
         {txt::WriteQuestion, txt::IdentityDiffers}},
        {"short radio declined",
         "RB100",
         0x31,
         false,
         0,
         "RB100",
         {Answer::Ok, Answer::Cancel},
         {txt::WriteQuestion, txt::SmallMemoryWrite}},
        {"incompatible radio",
         "RA100",
         0x11,
         true,
         0xFF,
         "RA180",
         {Answer::Ok, Answer::Cancel},
         {txt::WriteQuestion, txt::ModelNotAccepted}},
    };
    for (const auto& c : cases) {
        ScriptedPort p;
        ScriptedUi u;
        u.answers = c.answers;
        CRadioTransfer l{p, u, kFast};
        ConfigImage img = PatternMemory(c.imageModel, 0x31);
        p.Add(Program());
        p.Add(Identity(c.radioModel, c.radioBand));
        p.Add(Version(c.large, c.version6));
        p.Add(Bytes{'E'});
        EXPECT_EQ(WriteRadio(l, img), CommandResult::Failed) << c.name;
        EXPECT_TRUE(p.Finished() && p.unexpected.empty()) << c.name;
        EXPECT_EQ(u.asked, c.asked) << c.name;
        EXPECT_FALSE(p.IsOpen()) << c.name;
    }
}

TEST_F(ReadWriteTest, TrunkingGapRefusesWriteBeforeAnything) {
    struct Case {
        std::uint8_t groups;
        std::vector<int> filledRecords;  // in group 2
        bool gap;
    };
    // With the device type set to a trunking board, a filled record after an empty one in group 2
    // counts as a gap. The records {0, 2} and {1} leave holes, but {0, 1, 2} and no records do
    // not. With one group, group 2 is not checked.
    const std::vector<Case> cases = {
        {2, {0, 1, 2}, false}, {2, {0, 2}, true}, {1, {0, 2}, false},
        {4, {1}, true},        {2, {}, false},
    };
    for (const auto& c : cases) {
        ConfigImage img = PatternMemory();
        img[off::DeviceType] = kDeviceTrunkingBoard;
        img[off::TrunkGroupCount] = c.groups;
        // All of 0x400 to 0x800 is emptied first, so only the listed records are filled. Records
        // of group 2 start at 0x500 and are 16 bytes apart.
        img.Fill(0x400, 0x800, 0xFF);
        for (int r : c.filledRecords) img[0x500 + 16 * r] = 0x12;
        EXPECT_EQ(HasTrunkingGap(img), c.gap);
        if (!c.gap) continue;
        ScriptedPort p;
        ScriptedUi u;
        CRadioTransfer l{p, u, kFast};
        EXPECT_EQ(WriteRadio(l, img), CommandResult::Refused);
        EXPECT_EQ(u.asked, std::vector<int>{txt::TrunkingGap});
        // The refusal comes before the port is touched: no step is taken, no write is sent, and
        // TrunkingGap is the only question.
        EXPECT_EQ(p.stepsDone + p.unexpected.size(), 0u);
    }
}

}  // namespace
}  // namespace tarnwick::link::test
