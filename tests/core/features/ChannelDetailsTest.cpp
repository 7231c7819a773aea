/*
 * Tests the channel detail editors on one channel record. Busy lockout modes that the channel's
 * DTMF and decode-tone settings no longer allow are repaired. The lists of offered lockout and
 * unmute choices are checked. FinishChannelDetails clears settings and references that no longer
 * apply, and the PTT ID and scrambler setters pack bits into bytes 12 to 14.
 */
#include <gtest/gtest.h>

#include "core/features/ChannelDetails.h"
#include "core/model/Frequency.h"
#include "core/model/Tone.h"

namespace tarnwick {
namespace {

// Channel 1 in use, with or without a decode tone, DTMF on or off, byte 12 as given.
ConfigImage Channel1(std::uint8_t byte12, bool decodeTone) {
    // Writes through rec reach the image, which the later reads of image.Channel(1) in the tests
    // rely on.
    ConfigImage image;
    ChannelRecord rec = image.Channel(1);
    StoreRxFrequency(rec, "145.125", 1, 1);
    if (decodeTone) StoreTone(rec, ToneSlot::Decode, "67.0");
    rec[12] = byte12;
    return image;
}

TEST(ChannelDetails, LockoutRepairAndChoices) {
    const struct {
        std::uint8_t byte12;
        bool tone;
        std::uint8_t repaired;
    } repairs[] = {{0x0C, false, 0x04},  // DTMF lockout without DTMF
                   {0xCC, false, 0xCC},  // with DTMF it stays
                   {0x08, false, 0x04},  // tone lockout without a decode tone
                   {0x08, true, 0x08}};
    for (const auto& r : repairs) {
        ConfigImage image = Channel1(r.byte12, r.tone);
        RepairBusyLockout(image.Channel(1));
        EXPECT_EQ(image.Channel(1)[12], r.repaired) << int(r.byte12);
    }

    ConfigImage image = Channel1(0xC0, false);  // DTMF on, no decode tone
    ChannelRecord rec = image.Channel(1);
    // With DTMF on and no decode tone, only three lockout choices are offered. Choosing entry 2
    // stores lockout value 3, so entries are not the stored values.
    EXPECT_EQ(BusyLockoutEntries(rec), (std::vector<int>{txt::OffText, txt::Carrier, txt::DtmfLabel}));
    ChooseBusyLockout(rec, 2);  // the third entry is DTMF here
    EXPECT_EQ(BusyLockout(rec), 3);
    // Once DTMF is off, the stored DTMF lockout is shown as Carrier.
    SetDtmf(rec, false);
    EXPECT_EQ(BusyLockoutTextId(rec), txt::Carrier);

    image = Channel1(0xC0, true);
    rec = image.Channel(1);
    EXPECT_EQ(SignallingUnmuteEntries(rec), (std::vector<int>{txt::QtDqt, txt::QtDqtDtmf}));
    ChooseSignallingUnmute(rec, 1);
    EXPECT_EQ(SignallingUnmute(rec), 1);
    SetDtmf(rec, false);
    // With DTMF off, the choice is ignored and the earlier value 1 stays.
    ChooseSignallingUnmute(rec, 0);  // only while DTMF is on
    EXPECT_EQ(SignallingUnmute(rec), 1);
    FinishChannelDetails(image, 1);
    EXPECT_EQ(image.Channel(1)[12] & 0x30, 0) << "DTMF off clears the unmute mode";
}

TEST(ChannelDetails, EmptiedChannelDropsItsReferences) {
    ConfigImage image = Channel1(0x00, false);
    // While channel 1 still has an Rx frequency, both references to it survive. After ClearRx,
    // both are zeroed and reported as dropped.
    image[off::EmergencyChannel] = 1;
    image[off::DataChannel] = 1;
    DroppedReferences d = FinishChannelDetails(image, 1);
    EXPECT_FALSE(d.emergency || d.data);
    ClearRx(image.Channel(1));
    d = FinishChannelDetails(image, 1);
    EXPECT_TRUE(d.emergency && d.data);
    EXPECT_EQ(image[off::EmergencyChannel], 0);
    EXPECT_EQ(image[off::DataChannel], 0);
}

TEST(ChannelDetails, ByteFields) {
    ConfigImage image = Channel1(0x00, false);
    ChannelRecord rec = image.Channel(1);
    // Bytes 13 and 14 are preset so the test can see that the setters keep the bits they do not
    // own. PTT ID 3 adds 0xC0 to the 0x30 in byte 13.
    rec[13] = 0x30;
    rec[14] = 0x07;
    SetPttId(rec, 3);
    SetScramblerCode(rec, 16);
    SetVoiceScrambler(rec, true);
    SetBeatShift(rec, true);
    EXPECT_EQ(rec[13], 0xF0);
    EXPECT_EQ(rec[14], 0xFF);
    EXPECT_EQ(rec[12], 0x01);
    EXPECT_EQ(ScramblerCode(rec), 16);
    EXPECT_EQ(PttIdTextId(PttId(rec)), txt::PttBoth);
}

}  // namespace
}  // namespace tarnwick
