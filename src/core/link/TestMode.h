#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/link/CRadioTransfer.h"
#include "core/model/ConfigImage.h"

namespace tarnwick::link {

constexpr std::size_t kAlignmentSize = 62;
constexpr int kTestChannels = 16;
constexpr std::size_t kTestRecordSize = 8;
constexpr int kSignallingPatterns = 9;
constexpr int kMaxVolume = 31;

using AlignmentValues = std::array<std::uint8_t, kAlignmentSize>;
using TestRecord = std::array<std::uint8_t, kTestRecordSize>;
using TestRecords = std::array<std::uint8_t, kTestChannels * kTestRecordSize>;

namespace wire {
constexpr std::uint8_t TestChannel = 0x10;
constexpr std::uint8_t Signalling = 0x11;
constexpr std::uint8_t Wide = 'F';
constexpr std::uint8_t Narrow = 'G';
constexpr std::uint8_t Transmitter = 0x08;
constexpr std::uint8_t Volume = 0x7D;
constexpr std::uint8_t VolumeUp = 0x0A;
constexpr std::uint8_t VolumeDown = 0x0B;
constexpr std::uint8_t Begin = 0x0D;   // transmitter on; start adjusting a code
constexpr std::uint8_t Finish = 0x0E;  // transmitter off; end adjusting a code
constexpr std::uint8_t SetValue = 0x20;
}  // namespace wire

// What the program knows of the radio while test mode lasts.
struct TestState {
    int channel = 0;  // 1..16, 0 before the first selection
    int pattern = 1;
    bool wide = true;
    bool ptt = false;
    int volume = 0;  // 0..kMaxVolume
    TestRecord record{};
    AlignmentValues asRead{};
    AlignmentValues working{};
};

// Test mode on the radio: entry with its checks, and one function per command. Each command
// reads its acknowledgement; a failure runs the communication-error dialog, and with `retry` a
// Retry there repeats the command. False means the command failed (the dialog is to close).
class CTestMode {
public:
    explicit CTestMode(CRadioTransfer& link);

    CRadioTransfer& Link() { return link_; }
    TestState& State() { return state_; }
    const TestState& State() const { return state_; }

    // Enters test mode, checks the radio's test records against `image` (without an image
    // they are taken as they are), runs `session` while the radio is in test mode, and
    // enters again when a Retry ended it. The session leaves test mode itself. True when
    // `session` ran at least once.
    bool Run(const ConfigImage* image, const std::function<void(CTestMode&)>& session);
    // The radio's test records as read at entry.
    const TestRecords& RadioRecords() const { return records_; }

    bool SelectChannel(int n, bool retry = true);
    bool SelectPattern(int s, bool retry = true);
    bool SetBandwidth(bool wide);
    bool SetTransmitter(bool on);
    // Switches the transmitter off when it is on; every action starts with it.
    bool TransmitterOff();
    bool StepVolume(bool up);
    bool ReadAlignment(bool retry = true);
    bool StartAdjusting(std::uint8_t code, bool retry = true);
    bool SetAlignment(std::uint8_t code, std::uint8_t value, bool retry = true);
    bool EndAdjusting(std::uint8_t code, bool retry = true);
    // Leaves test mode ("E").
    void Leave();

private:
    bool Enter();
    bool ReadTestRecords();
    bool Command(std::initializer_list<std::uint8_t> bytes, bool retry);
    bool Request(std::initializer_list<std::uint8_t> bytes, std::uint8_t* reply, std::size_t size,
                 bool retry);

    CRadioTransfer& link_;
    TestState state_;
    TestRecords records_{};
};

// A test record's frequency as the test-mode dialog shows it ("160.05000MHz"); empty when
// the frequency is not set.
std::string TestRecordFrequency(const std::uint8_t* bytes);
// The numbers of the image's test records that hold a receive frequency, in order.
std::vector<int> FilledTestChannels(const ConfigImage& image);

}  // namespace tarnwick::link
