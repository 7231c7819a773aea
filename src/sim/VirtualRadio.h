#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "RadioSetup.h"
#include "TestModeBench.h"

namespace sim {

// One thing the radio noticed on the line: a whole frame it understood (with its answer), or
// bytes it could make nothing of.
struct RadioEvent {
    enum class Kind { Frame, Ignored };
    Kind kind = Kind::Frame;
    Bytes received;
    Bytes reply;              // empty when the radio says nothing
    bool replyIsAck = false;  // the answer is an acknowledgement
    bool sessionEnded = false;
    std::vector<std::string> remarks;  // what changed on the test bench
};

// The radio's side of the programming conversation, fed byte by byte. No I/O and no clock of its
// own: the caller reports quiet spells on the line through Idle().
class VirtualRadio {
public:
    using Duration = std::chrono::steady_clock::duration;

    explicit VirtualRadio(RadioSetup setup);

    std::vector<RadioEvent> Feed(std::uint8_t byte);
    std::vector<RadioEvent> Idle(Duration quiet);
    // True while the radio waits for more bytes before it can decide; the caller should then
    // call Idle() again soon.
    bool Waiting() const { return !pending_.empty() || !ignored_.empty(); }

    const RadioSetup& Setup() const { return setup_; }
    bool InProgrammingMode() const { return programming_; }
    bool InTestMode() const { return testing_; }
    // A memory cell that does not keep what it was given: the byte at `address` gets its
    // lowest bit inverted.
    void CorruptStored(unsigned address);

    // A lone "P" is a version request unless more of "PROGRAM" follows at once.
    static constexpr Duration kVersionGap = std::chrono::milliseconds(3);
    // A command left unfinished this long is dropped.
    static constexpr Duration kFrameTimeout = std::chrono::milliseconds(200);

private:
    void Take(std::uint8_t byte, std::vector<RadioEvent>& events);
    void TakeIdle(std::uint8_t byte, std::vector<RadioEvent>& events);
    void TakeCommand(std::uint8_t byte, std::vector<RadioEvent>& events);
    void Continue(std::uint8_t byte, std::vector<RadioEvent>& events);
    void Complete(Bytes reply, bool ackDue, bool replyIsAck, std::vector<RadioEvent>& events);
    void Ignore(Bytes bytes);
    void FlushIgnored(std::vector<RadioEvent>& events);
    void Enter(bool testMode, std::vector<RadioEvent>& events);
    void Execute(std::vector<RadioEvent>& events);

    Bytes IdentityReply() const;
    Bytes VersionReply() const;
    Bytes InfoReply() const;
    Bytes ReadReply(unsigned address, unsigned length) const;
    void Store(unsigned address, const std::uint8_t* data, unsigned length);

    RadioSetup setup_;
    bool programming_ = false;  // in programming or in test mode
    bool testing_ = false;      // in test mode
    TestModeBench bench_;
    bool ackDue_ = false;  // the last reply carried data, so the program's ACK gets an answer
    std::uint8_t ackAnswer_ = 0x06;
    Bytes pending_;  // a command begun but not finished
    Bytes ignored_;  // bytes that made no sense, reported as one event
};

}  // namespace sim
