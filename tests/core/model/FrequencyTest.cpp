/*
 * Tests frequency handling in 16-byte channel records. A frequency is a count of 10 Hz units
 * stored as eight decimal digits packed two per byte, lowest pair first; a first byte of 0xFF
 * means unset. The tests cover encoding, decoding and display text, parsing typed text into units
 * plus a step code with band checks, and storing or clearing the receive and transmit fields.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/model/Frequency.h"

namespace tarnwick {
namespace {

using Record = std::array<std::uint8_t, kRecordSize>;

// Receive is bytes 0..3 and transmit bytes 4..7. In kFull, 00 00 00 15 reads as 15'000'000.
constexpr Record kBlank = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                           0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x3F, 0x07, 0xFF};
// 145.12500 receive, 150.00000 transmit, both tones and options set.
constexpr Record kFull = {0x00, 0x25, 0x51, 0x14, 0x00, 0x00, 0x00, 0x15,
                          0x9E, 0x02, 0x13, 0x28, 0xC3, 0xE5, 0x5F, 0x21};

TEST(Frequency, PackedDigitsRoundTrip) {
    struct Case {
        std::uint32_t units;
        std::array<std::uint8_t, 4> bytes;
        const char* shown;
    };
    // Trace: 14'512'500 has digit pairs 14 51 25 00, stored lowest first as 00 25 51 14. Display
    // puts the point after three digits and zero-pads 50 MHz to 050.00000.
    for (const Case& c : {Case{14'512'500, {0x00, 0x25, 0x51, 0x14}, "145.12500"},
                          Case{5'000'000, {0x00, 0x00, 0x00, 0x05}, "050.00000"},
                          Case{99'999'999, {0x99, 0x99, 0x99, 0x99}, "999.99999"},
                          Case{0, {0x00, 0x00, 0x00, 0x00}, "000.00000"}}) {
        std::array<std::uint8_t, 4> bytes{};
        EncodeFrequency(c.units, bytes.data());
        EXPECT_EQ(bytes, c.bytes) << c.units;
        EXPECT_EQ(DecodeFrequency(c.bytes.data()), c.units);
        EXPECT_EQ(FormatFrequency(c.units), c.shown);
    }
    // Only the first byte marks an unset frequency.
    const std::array<std::uint8_t, 4> unset = {0xFF, 0x00, 0x00, 0x00};
    EXPECT_EQ(DecodeFrequency(unset.data()), std::nullopt);
}

TEST(Frequency, FormatsRecordFields) {
    Record full = kFull, blank = kBlank;
    // A blank record formats as empty text, not as a number.
    EXPECT_EQ(FormatRxFrequency(ChannelRecord(full.data())), "145.12500");
    EXPECT_EQ(FormatTxFrequency(ChannelRecord(full.data())), "150.00000");
    EXPECT_EQ(FormatRxFrequency(ChannelRecord(blank.data())), "");
    EXPECT_EQ(FormatTxFrequency(ChannelRecord(blank.data())), "");
}

TEST(Frequency, ParseTypedText) {
    struct Case {
        const char* text;
        int band, variant;
        std::uint32_t units;
        StepCode step;
        bool outOfBand;
    };
    // Band checks have two tiers. A value outside the band but inside the gross limits is kept and
    // flagged, so 200 on band 1 stays 20'000'000. A value beyond the gross limits is moved to the
    // nearer band limit, so 300 on band 3 becomes 45'000'000. Band limits count as inside, as 174
    // and 512 show. When a value fits several steps, 6.25 kHz beats 5 kHz, as 145 shows. 2.5 kHz
    // is kept only on bands that allow narrow steps.
    const Case cases[] = {
        {"145.12", 2, 0, 14'512'000, StepCode::K5, false},
        {"145.12000", 2, 0, 14'512'000, StepCode::K5, false},
        {"145.12", 1, 0, 14'512'000, StepCode::K5, true},  // below 146 MHz, kept
        {"145", 2, 0, 14'500'000, StepCode::K6_25, false},
        {"174", 1, 0, 17'400'000, StepCode::K6_25, false},  // limits are inside the band
        {"146.00000", 1, 0, 14'600'000, StepCode::K6_25, false},
        {"145.1", 2, 0, 14'510'000, StepCode::K6_25, false},
        {"0145", 2, 0, 14'500'000, StepCode::K6_25, false},
        {"145.00625", 2, 0, 14'500'625, StepCode::K6_25, false},
        {"145.00250", 2, 0, 14'500'250, StepCode::K2_5, false},
        // 7.5 and 2.5 kHz are equally near; the earlier step wins.
        {"146.0031", 1, 0, 14'600'250, StepCode::K7_5, false},
        // 6.25 and 5 kHz are equally near; no narrow steps up here.
        {"455.00250", 3, 0, 45'500'000, StepCode::K6_25, false},
        {"1451", 1, 0, 17'400'000, StepCode::K6_25, true},  // read as 900 MHz
        {"14.5", 1, 0, 14'600'000, StepCode::K6_25, true},  // read as 14 units
        {"300", 1, 0, 17'400'000, StepCode::K6_25, true},
        {"200", 1, 0, 20'000'000, StepCode::K6_25, true},  // between band and gross limit
        {"600", 3, 0, 49'000'000, StepCode::K6_25, true},
        {"300", 3, 0, 45'000'000, StepCode::K6_25, true},
        {"519.99", 4, 1, 51'999'000, StepCode::K5, false},
        {"519.99", 4, 2, 51'999'000, StepCode::K5, true},
        {"512", 4, 2, 51'200'000, StepCode::K6_25, false},
        {"430.0125", 5, 0, 43'001'250, StepCode::K6_25, true},
        {"145.1250000", 2, 0, 14'512'500, StepCode::K6_25, false},  // field holds 9
        {"14.5", 0, 0, 0, StepCode::K6_25, false},                  // no band, no check
        // Rounding up would need a ninth digit, so the step below is taken.
        {"999.99999", 0, 0, 99'999'500, StepCode::K5, false},
    };
    for (const Case& c : cases) {
        const TypedFrequency got = ParseTypedFrequency(c.text, c.band, c.variant);
        EXPECT_EQ(got.units, c.units) << c.text << " band " << c.band;
        EXPECT_EQ(got.step, c.step) << c.text << " band " << c.band;
        EXPECT_EQ(got.outOfBand, c.outOfBand) << c.text << " band " << c.band;
    }
}

TEST(Frequency, StoreWritesValueAndStepNibble) {
    Record rec = kBlank;
    // The receive step goes into the high nibble of byte 15 and the transmit step into the low
    // nibble, so this pair of stores leaves 0x12 there. Tone bytes 8..11 stay untouched.
    FrequencyEdit edit = StoreRxFrequency(ChannelRecord(rec.data()), "145.12", 2, 0);
    EXPECT_EQ(edit.shown, "145.12000");
    EXPECT_FALSE(edit.outOfBand);
    // 1451 lies beyond band 2's gross limit, so it is moved to that band's upper limit of
    // 162.00000.
    edit = StoreTxFrequency(ChannelRecord(rec.data()), "1451", 2, 0);
    EXPECT_EQ(edit.shown, "162.00000");
    EXPECT_TRUE(edit.outOfBand);
    const Record expected = {0x00, 0x20, 0x51, 0x14, 0x00, 0x00, 0x20, 0x16,
                             0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x3F, 0x07, 0x12};
    EXPECT_EQ(rec, expected);
}

TEST(Frequency, EmptyTextClears) {
    struct Case {
        bool receive;
        Record expected;
    };
    // Receive clear sets byte 12 to 0x00, and sets byte 13 to the blank high nibble 3 while
    // keeping its low nibble 5, giving 0x35. Transmit clear blanks bytes 4..7 and 10..11 and only
    // the low nibble of byte 15, so 0x21 becomes 0x2F.
    const Case cases[] = {
        // Receive: the whole channel goes, except the low bits of 13 and all of 14.
        {true,
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x35, 0x5F,
          0xFF}},
        // Transmit: frequency and encode tone only.
        {false,
         {0x00, 0x25, 0x51, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x9E, 0x02, 0xFF, 0xFF, 0xC3, 0xE5, 0x5F,
          0x2F}},
    };
    for (const Case& c : cases) {
        Record rec = kFull;
        const FrequencyEdit edit = c.receive
                                       ? StoreRxFrequency(ChannelRecord(rec.data()), "", 1, 0)
                                       : StoreTxFrequency(ChannelRecord(rec.data()), "", 1, 0);
        // Clearing never reports out of band, even on band 1.
        EXPECT_EQ(edit.shown, "");
        EXPECT_FALSE(edit.outOfBand);
        EXPECT_EQ(rec, c.expected) << (c.receive ? "receive" : "transmit");
    }
}

}  // namespace
}  // namespace tarnwick
