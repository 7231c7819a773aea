#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "RadioSetup.h"

namespace sim {

// What the radio answers to one test-mode command.
struct BenchAnswer {
    Bytes reply;
    bool replyIsAck = false;
    bool ackDue = false;            // the reply carried data; the program acknowledges it
    std::uint8_t ackAnswer = 0x06;  // what the radio says to that acknowledgement
    std::vector<std::string> remarks;
};

// The radio in test mode, as a technician's bench sees it: test channel, signalling pattern,
// bandwidth, transmitter, volume, and the alignment values as set and as stored.
class TestModeBench {
public:
    explicit TestModeBench(const RadioSetup& setup);

    // True when `byte` begins a test-mode command.
    static bool Starts(std::uint8_t byte);
    // True when `command` is a whole command.
    static bool Complete(const Bytes& command);

    BenchAnswer Execute(const Bytes& command);
    // Leaving test mode: adjustments that were not kept are forgotten, the transmitter stops.
    std::vector<std::string> Leave();

private:
    struct Item;
    static const Item* FindItem(std::uint8_t subCode, int& index);
    int Position(const Item& item, int index) const;
    BenchAnswer Adjust(const Bytes& command);

    const RadioSetup& setup_;
    int channel_ = 0;
    int pattern_ = 1;
    bool wide_ = true;
    bool transmitting_ = false;
    int volume_ = 0;
    AlignmentValues set_{};
    AlignmentValues stored_{};
};

}  // namespace sim
