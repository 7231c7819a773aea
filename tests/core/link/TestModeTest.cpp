/*
 * Tests for the test-mode session and for the tuning items built on it. Each test scripts the
 * entry exchange, the commands a session must send and the closing 'E'. It then runs
 * CTestMode::Run with a callback that plays the user's session. The checks cover the bytes sent,
 * the state kept after acknowledgements and the questions asked, and the tuning tests also check
 * the fixed item and page tables.
 */
#include <gtest/gtest.h>

#include "ScriptedLink.h"
#include "core/link/LinkTexts.h"
#include "core/link/Tuning.h"
#include "core/model/Frequency.h"

namespace tarnwick::link::test {
namespace {

// Alignment values that tell their positions apart.
AlignmentValues Alignment() {
    AlignmentValues v{};
    // Position i holds 60 + 3i; for example, position 32 holds 156.
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::uint8_t>(60 + 3 * i);
    return v;
}

// An image with test records 1 to 6 set (receive and transmit) and the rest empty.
ConfigImage TestImage() {
    ConfigImage image = PatternMemory();
    // The test area is 128 bytes of 8-byte records, each holding a receive frequency followed by a
    // transmit frequency 5000 higher.
    image.Fill(off::TestArea, off::TestArea + 128, 0xFF);
    for (int n = 1; n <= 6; ++n) {
        EncodeFrequency(16000000 + 5000 * n, &image.Raw()[off::TestArea + 8 * (n - 1)]);
        EncodeFrequency(16000000 + 5000 * n + 5000, &image.Raw()[off::TestArea + 8 * (n - 1) + 4]);
    }
    return image;
}

Bytes Record(const ConfigImage& image, int n) {
    // Records are numbered from 1, so record n starts 8 × (n − 1) bytes into the test area.
    const auto* at = &image.Raw()[off::TestArea + 8 * (n - 1)];
    return Bytes(at, at + 8);
}

Bytes Values(const AlignmentValues& v) {
    return Bytes(v.begin(), v.end());
}

// Entry up to the last test record: the radio answers NAK for the empty ones.
std::vector<ScriptedPort::Step> Entry(const ConfigImage& radio, const AlignmentValues& values) {
    // Entry sends "TUNING ", runs the identity exchange, asks for the alignment values with ENQ,
    // and then requests every record with 0x10 and its number.
    std::vector<ScriptedPort::Step> s{{B("TUNING "), kAck}};
    for (const auto& step : Identity("RB100", 0x31)) s.push_back(step);
    s.push_back({{wire::Enq}, Values(values)});
    s.push_back({kAck, kAck});
    for (int n = 1; n <= kTestChannels; ++n) {
        const Bytes record = Record(radio, n);
        s.push_back({{0x10, static_cast<std::uint8_t>(n)}, record});
        // The acknowledgement of an empty record (first byte 0xFF) is answered with NAK.
        s.push_back({kAck, record[0] == 0xFF ? Bytes{wire::Nak} : kAck});
    }
    return s;
}

// Members are built in order: the link needs port and ui, and the mode needs the link.
struct Bench {
    ScriptedPort port;
    ScriptedUi ui;
    CRadioTransfer link{port, ui, kFast};
    CTestMode mode{link};

    bool Clean() const { return port.Finished() && port.unexpected.empty(); }
};

TEST(TestMode, EntryReadsValuesAndRecordsThenTheSessionLeaves) {
    Bench b;
    const ConfigImage image = TestImage();
    b.port.Add(Entry(image, Alignment()));
    b.port.Add(Bytes{'E'});
    int sessions = 0;
    ASSERT_TRUE(b.mode.Run(&image, [&](CTestMode& m) {
        ++sessions;
        EXPECT_TRUE(b.link.Status().testMode);
        EXPECT_EQ(m.State().asRead, Alignment());
        EXPECT_EQ(m.State().working, Alignment());
        // Leave ends the session. Run then sends 'E', closes the port and clears the test-mode
        // flags.
        m.Leave();
    }));
    EXPECT_EQ(sessions, 1);
    EXPECT_TRUE(b.Clean());
    EXPECT_FALSE(b.port.IsOpen());
    EXPECT_FALSE(b.link.Status().testMode);
    EXPECT_FALSE(b.link.Status().nakAccepted);
    EXPECT_TRUE(b.ui.asked.empty());
}

TEST(TestMode, AnyDifferingTestRecordByteRefuses) {
    for (const std::size_t at : {0u, 5u, 64u, 127u}) {
        Bench b;
        const ConfigImage image = TestImage();
        ConfigImage radio = image;
        // One flipped bit anywhere in the 128 bytes, including the last byte, makes the radio's
        // records differ from the image. Run refuses before the session starts but still sends
        // 'E'.
        radio[off::TestArea + at] ^= 0x01;
        b.port.Add(Entry(radio, Alignment()));
        b.port.Add(Bytes{'E'});
        EXPECT_FALSE(b.mode.Run(&image, [](CTestMode&) { FAIL() << "session ran"; })) << at;
        EXPECT_TRUE(b.Clean()) << at;
        EXPECT_TRUE(b.link.Status().dataMismatch) << at;
        EXPECT_EQ(b.ui.asked, std::vector<int>{txt::TestRecordsDiffer}) << at;
    }
}

// NAK only stands for a record; elsewhere it is a failed acknowledgement.
TEST(TestMode, NakAfterTheAlignmentValuesIsAFailure) {
    Bench b;
    const ConfigImage image = TestImage();
    b.port.Add(B("TUNING "), kAck);
    b.port.Add(Identity("RB100", 0x31));
    b.port.Add({wire::Enq}, Values(Alignment()));
    // The acknowledgement after the values gets NAK. Nothing more is scripted, so the 'E' and 'e'
    // sent after the error land in unexpected.
    b.port.Add(kAck, {wire::Nak});
    EXPECT_FALSE(b.mode.Run(&image, [](CTestMode&) { FAIL(); }));
    EXPECT_EQ(b.ui.asked, std::vector<int>{txt::CommError});
    EXPECT_EQ(b.port.unexpected, (std::vector<Bytes>{{'E'}, {'e'}}));
}

// Retry after a silent radio clears the hanging test mode with two "E" and enters again.
TEST(TestMode, RetrySendsEndTwiceAndEntersAgain) {
    Bench b;
    const ConfigImage image = TestImage();
    // "TUNING " gets no reply. Retry sends 'E' twice, and then the whole entry runs again.
    b.port.Add(B("TUNING "));
    b.port.Add(Bytes{'E'});
    b.port.Add(Bytes{'E'});
    b.port.Add(Entry(image, Alignment()));
    b.port.Add(Bytes{'E'});
    b.ui.answers = {Answer::Retry};
    int sessions = 0;
    EXPECT_TRUE(b.mode.Run(&image, [&](CTestMode& m) {
        ++sessions;
        m.Leave();
    }));
    EXPECT_EQ(sessions, 1);
    EXPECT_TRUE(b.Clean());
}

// A Retry chosen in the session's first selection ends it and enters test mode again.
TEST(TestMode, RetryInTheSessionEntersAgain) {
    Bench b;
    const ConfigImage image = TestImage();
    b.port.Add(Entry(image, Alignment()));
    // The pattern command goes unanswered. The queued Retry ends the first session with two 'E'
    // and enters again, where the command is acknowledged and the session leaves.
    b.port.Add({0x11, 0x01});
    b.port.Add(Bytes{'E'});
    b.port.Add(Bytes{'E'});
    b.port.Add(Entry(image, Alignment()));
    b.port.Add({0x11, 0x01}, kAck);
    b.port.Add(Bytes{'E'});
    b.ui.answers = {Answer::Retry};
    int sessions = 0;
    b.mode.Run(&image, [&](CTestMode& m) {
        ++sessions;
        if (m.SelectPattern(1, false)) m.Leave();
    });
    EXPECT_EQ(sessions, 2);
    EXPECT_TRUE(b.Clean());
}

// Each command and its bytes; the state follows only what the radio acknowledged.
TEST(TestMode, CommandsSendTheirBytes) {
    Bench b;
    const ConfigImage image = TestImage();
    b.port.Add(Entry(image, Alignment()));
    // Selecting a channel reads that record back and acknowledges it.
    b.port.Add({0x10, 0x03}, Record(image, 3));
    b.port.Add(kAck, kAck);
    b.port.Add({0x11, 0x09}, kAck);
    // 'G' switches to narrow bandwidth and 'F' to wide.
    b.port.Add({'G'}, kAck);
    b.port.Add({'F'}, kAck);
    // 0x0D switches the transmitter on and 0x0E switches it off.
    b.port.Add({0x08, 0x0D}, kAck);
    b.port.Add({0x08, 0x0E}, kAck);
    // Volume up sends 0x0A and volume down sends 0x0B. There are two ups and then three downs, and
    // the second down is sent again after the wrong reply.
    b.port.Add({0x7D, 0x0A}, kAck);
    b.port.Add({0x7D, 0x0A}, kAck);
    b.port.Add({0x7D, 0x0B}, kAck);
    b.port.Add({0x7D, 0x0B}, {0x00});  // a wrong byte; Retry sends it again
    b.port.Add({0x7D, 0x0B}, kAck);
    b.port.Add({0x7D, 0x0B}, kAck);
    b.port.Add(Bytes{'E'});
    b.ui.answers = {Answer::Retry};
    b.mode.Run(&image, [&](CTestMode& m) {
        EXPECT_TRUE(m.SelectChannel(3));
        EXPECT_TRUE(m.SelectPattern(9));
        EXPECT_TRUE(m.SetBandwidth(false));
        EXPECT_FALSE(m.State().wide);
        EXPECT_TRUE(m.SetBandwidth(true));
        EXPECT_TRUE(m.SetTransmitter(true));
        EXPECT_TRUE(m.State().ptt);
        EXPECT_TRUE(m.TransmitterOff());
        EXPECT_TRUE(m.TransmitterOff());  // already off: nothing sent
        for (bool up : {true, true, false, false, false}) EXPECT_TRUE(m.StepVolume(up));
        m.Leave();
    });
    EXPECT_TRUE(b.Clean());
    const TestState& st = b.mode.State();
    EXPECT_EQ(st.channel, 3);
    EXPECT_EQ(Bytes(st.record.begin(), st.record.end()), Record(image, 3));
    EXPECT_EQ(st.pattern, 9);
    EXPECT_EQ(st.volume, 0);  // never below 0
    // The single wrong volume reply is the only question asked.
    EXPECT_EQ(b.ui.asked, std::vector<int>{txt::CommError});
}

// The list shows filled records only; the number sent is the record's own.
TEST(TestMode, EmptyTestRecordsAreSkippedInTheList) {
    ConfigImage image = TestImage();
    image.Fill(off::TestArea, off::TestArea + 16, 0xFF);  // records 1 and 2 empty
    EncodeFrequency(17000000, &image.Raw()[off::TestArea + 8 * 9]);
    // Filling only record 10's receive half is enough to list it after records 3 to 6.
    EXPECT_EQ(FilledTestChannels(image), (std::vector<int>{3, 4, 5, 6, 10}));
    EXPECT_EQ(TestRecordFrequency(&image.Raw()[off::TestArea + 8 * 9]), "170.00000MHz");
    // Record 10's transmit half is still 0xFF and formats as an empty string.
    EXPECT_EQ(TestRecordFrequency(&image.Raw()[off::TestArea + 8 * 9 + 4]), "");

    Bench b;
    b.port.Add(Entry(image, Alignment()));
    b.port.Add({0x10, 0x03}, Record(image, 3));
    b.port.Add(kAck, kAck);
    b.port.Add(Bytes{'E'});
    b.mode.Run(&image, [&](CTestMode& m) {
        // The first list entry is record 3, and {0x10, 0x03} is what goes out.
        EXPECT_TRUE(m.SelectChannel(FilledTestChannels(image).front(), false));
        m.Leave();
    });
    EXPECT_TRUE(b.Clean());
}

// Opening an item with the transmitter off: values read again, adjusting started.
std::vector<ScriptedPort::Step> OpenItem(std::uint8_t code, const AlignmentValues& values) {
    // ENQ reads the alignment values again, the acknowledgement pair follows, and then the item
    // code with 0x0D starts adjusting.
    return {{{wire::Enq}, Values(values)}, {kAck, kAck}, {{code, 0x0D}, kAck}};
}

TEST(Tuning, ItemsPagesAndCaptions) {
    const auto& items = TuningItems();
    const struct {
        int index;
        int wide, narrow;
        int firstWide, narrowPosition;
    } cases[] = {
        {0, 1, 1, 22, 22}, {1, 6, 6, 10, 10}, {2, 6, 6, 16, 16}, {3, 4, 1, 28, 32},
        {4, 4, 1, 23, 27}, {5, 4, 1, 33, 37}, {6, 4, 1, 38, 42}, {7, 1, 1, 43, 44},
        {8, 4, 4, 45, 45}, {9, 4, 1, 5, 9},   {10, 4, 1, 0, 4},
    };
    for (const auto& c : cases) {
        const TuningItem& item = items[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(ValueCount(item, true), c.wide) << c.index;
        EXPECT_EQ(ValueCount(item, false), c.narrow) << c.index;
        EXPECT_EQ(ValuePosition(item, true, 0), c.firstWide) << c.index;
        EXPECT_EQ(ValuePosition(item, true, c.wide - 1), c.firstWide + c.wide - 1) << c.index;
        EXPECT_EQ(ValuePosition(item, false, 0), c.narrowPosition) << c.index;
        // Only the first eight items allow the transmitter to be switched on.
        EXPECT_EQ(item.pttAllowed, c.index < 8) << c.index;
    }
    const auto ids = [](int count) {
        std::vector<int> v;
        for (const auto& p : TuningPages(count)) v.push_back(p.id);
        return v;
    };
    EXPECT_EQ(ids(1), (std::vector<int>{148}));
    EXPECT_EQ(ids(4), (std::vector<int>{148, 151, 150, 149}));
    EXPECT_EQ(ids(6), (std::vector<int>{148, 151, 157, 150, 158, 149}));
    using F = std::array<std::string, 2>;
    EXPECT_EQ(TuningPageFrequencies(148, 1, 1), (F{"160.05000", "160.10000"}));
    EXPECT_EQ(TuningPageFrequencies(149, 2, 0), (F{"161.95000", "161.90000"}));
    EXPECT_EQ(TuningPageFrequencies(157, 4, 1), (F{"493.80000", "493.85000"}));
    EXPECT_EQ(TuningPageFrequencies(157, 4, 0), (F{"491.80000", "491.85000"}));
    EXPECT_EQ(TuningPageFrequencies(158, 5, 3), (F{"424.05000", "424.10000"}));
    EXPECT_EQ(TuningPageFrequencies(151, 7, 0), (F{"146.05000", "146.10000"}));
}

// In narrow mode a four-value item has one value, at its narrow place, with sub-code 0.
TEST(Tuning, NarrowModeUsesTheNarrowPosition) {
    Bench b;
    const ConfigImage image = TestImage();
    b.port.Add(Entry(image, Alignment()));
    // Narrow bandwidth is set before the item opens, so the item shows only its narrow value.
    b.port.Add({'G'}, kAck);
    b.port.Add(OpenItem(0x18, Alignment()));
    // SetValue sends the item code, 0x20 and the value; Ok sends the item code with 0x0E.
    b.port.Add({0x18, 0x20, 0x07}, kAck);
    b.port.Add({0x18, 0x0E}, kAck);
    b.port.Add(Bytes{'E'});
    b.mode.Run(&image, [&](CTestMode& m) {
        ASSERT_TRUE(m.SetBandwidth(false));
        TuningSession t(m, 3);
        ASSERT_TRUE(t.Open());
        EXPECT_EQ(t.Count(), 1);
        EXPECT_EQ(t.Value(0), Alignment()[32]);
        EXPECT_TRUE(t.SetValue(7));
        EXPECT_EQ(m.State().working[32], 7);
        EXPECT_EQ(m.State().working[28], Alignment()[28]);
        EXPECT_TRUE(t.Ok());
        m.Leave();
    });
    EXPECT_TRUE(b.Clean());
}

// Tab 0 moves the other values along. In wide mode its limits keep them inside 0..255; in
// narrow mode nothing limits it and the others stop at 255.
TEST(Tuning, TabZeroShiftsTheOthers) {
    AlignmentValues values = Alignment();
    const std::uint8_t start[] = {100, 90, 240, 120, 250, 60};  // positions 10..15
    std::copy(std::begin(start), std::end(start), values.begin() + 10);
    for (const bool wide : {true, false}) {
        Bench b;
        const ConfigImage image = TestImage();
        b.port.Add(Entry(image, values));
        if (!wide) b.port.Add({'G'}, kAck);
        b.port.Add(OpenItem(0x12, values));
        // In wide mode, 110 is above tab 0's upper limit and is held at 105; in narrow mode it
        // goes out unchanged.
        const std::uint8_t sent = wide ? 105 : 110;  // wide: 100 - 250 + 255
        b.port.Add({0x12, 0x20, sent}, kAck);
        b.port.Add({0x12, 0x0E}, kAck);
        b.port.Add(Bytes{'E'});
        b.mode.Run(&image, [&](CTestMode& m) {
            if (!wide) {
                ASSERT_TRUE(m.SetBandwidth(false));
            }
            TuningSession t(m, 1);
            ASSERT_TRUE(t.Open());
            ASSERT_EQ(t.Count(), 6);
            const ValueLimits limits = t.Limits(0);
            EXPECT_EQ(limits.low, wide ? 40 : 0);  // 100 - 60
            EXPECT_EQ(limits.high, wide ? 105 : 255);
            EXPECT_EQ(t.Limits(1).low, 0);
            EXPECT_EQ(t.Limits(1).high, 255);
            ASSERT_TRUE(t.SetValue(110));
            const int d = sent - 100;
            // Every other value moves by the same d. In narrow mode, d = 10 would take 250 to 260,
            // so it stops at 255; in wide mode, d = 5 takes it exactly to 255.
            for (int i = 1; i < 6; ++i)
                EXPECT_EQ(m.State().working[10 + static_cast<std::size_t>(i)],
                          std::min(255, start[i] + d))
                    << wide << i;
            EXPECT_TRUE(t.Ok());
            m.Leave();
        });
        EXPECT_TRUE(b.Clean()) << wide;
    }
}

// Cancel sends every value as read, each after its start, and ends on the last sub-code.
TEST(Tuning, CancelRestoresTheValuesAsRead) {
    const AlignmentValues values = Alignment();
    Bench b;
    const ConfigImage image = TestImage();
    b.port.Add(Entry(image, values));
    b.port.Add(OpenItem(0x17, values));
    // Tab 0 is changed to 0x50, then tab 2 (sub-code 0x25) is started, the transmitter is switched
    // on, and tab 2 is set to 0x10.
    b.port.Add({0x17, 0x20, 0x50}, kAck);
    b.port.Add({0x25, 0x0D}, kAck);
    b.port.Add({0x08, 0x0D}, kAck);
    b.port.Add({0x25, 0x20, 0x10}, kAck);
    // Item 4's four values sit at positions 23 to 26 with sub-codes 0x17, 0x24, 0x25 and 0x26.
    // Cancel starts each one and sends its value as read.
    const std::uint8_t subCodes[] = {0x17, 0x24, 0x25, 0x26};
    for (int i = 0; i < 4; ++i) {
        b.port.Add({subCodes[i], 0x0D}, kAck);
        b.port.Add({subCodes[i], 0x20, values[23 + static_cast<std::size_t>(i)]}, kAck);
    }
    b.port.Add({0x26, 0x0E}, kAck);
    b.port.Add(Bytes{'E'});
    b.mode.Run(&image, [&](CTestMode& m) {
        TuningSession t(m, 4);
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.SetValue(0x50));
        ASSERT_TRUE(t.ChangeTab(2));
        ASSERT_TRUE(m.SetTransmitter(true));
        ASSERT_TRUE(t.SetValue(0x10));
        EXPECT_TRUE(t.Cancel());
        EXPECT_EQ(m.State().working, values);
        m.Leave();
    });
    EXPECT_TRUE(b.Clean());
}

// One value: the value as read, then the end; a failed acknowledgement ends the restore.
TEST(Tuning, CancelOfOneValueAndAFailedRestore) {
    const AlignmentValues values = Alignment();
    Bench b;
    const ConfigImage image = TestImage();
    b.port.Add(Entry(image, values));
    b.port.Add(OpenItem(0x20, values));
    // Item 0 has one value, at position 22.
    b.port.Add({0x20, 0x20, values[22]}, kAck);
    b.port.Add({0x20, 0x0E}, kAck);
    b.port.Add(OpenItem(0x1F, values));
    // Item 8 opens with code 0x1F. The first restore start gets no reply, so Cancel returns false.
    b.port.Add({0x1F, 0x0D});  // no answer
    b.mode.Run(&image, [&](CTestMode& m) {
        TuningSession one(m, 0);
        ASSERT_TRUE(one.Open());
        EXPECT_TRUE(one.Cancel());
        TuningSession four(m, 8);
        ASSERT_TRUE(four.Open());
        EXPECT_FALSE(four.Cancel());
    });
    EXPECT_TRUE(b.port.Finished());
    // The session ends without Leave. The 'E' and 'e' sent after the failed restore are not
    // scripted and land in unexpected.
    EXPECT_EQ(b.port.unexpected, (std::vector<Bytes>{{'E'}, {'e'}}));
}

}  // namespace
}  // namespace tarnwick::link::test
