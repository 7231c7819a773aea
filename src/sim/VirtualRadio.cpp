/*
 * Plays the radio's half of the programming conversation, one byte at a time, and turns what it
 * hears into RadioEvents. Take routes each byte by state: TakeIdle outside programming mode,
 * TakeCommand when no command is begun, and Continue while one is partly received. Complete closes
 * a command into a frame event and decides whether the program's next ACK is answered. Bytes that
 * fit nothing collect in ignored_ and are reported as one Ignored event, either just before the
 * next frame or after a quiet spell. Idle stands in for a clock, settling a lone "P" and dropping
 * stalled commands. In test mode TestModeBench decides where a command ends and what it answers.
 */
#include "VirtualRadio.h"

#include <string_view>
#include <utility>

namespace sim {
namespace {

constexpr std::uint8_t kStx = 0x02;
constexpr std::uint8_t kAck = 0x06;
constexpr std::string_view kProgram = "PROGRAM";
constexpr std::string_view kTuning = "TUNING ";
constexpr std::string_view kInfoRequest = "NRK";
constexpr std::size_t kFrameHeader = 4;  // "R"/"W", address high, address low, length

// True when `byte` is the next character of `word` after what is pending: with "PRO" pending, 'G'
// extends "PROGRAM" because word[3] is 'G'. Once the whole word is pending, nothing extends it.
bool Extends(const Bytes& pending, std::uint8_t byte, std::string_view word) {
    return pending.size() < word.size() && static_cast<std::uint8_t>(word[pending.size()]) == byte;
}

// The word that a command beginning with `first` can only be, if any.
std::string_view EntryWord(std::uint8_t first) {
    // An empty view means `first` opens no entry word. "TUNING " keeps its trailing blank, so
    // entering test mode takes seven bytes.
    return first == 'P' ? kProgram : first == 'T' ? kTuning : std::string_view{};
}

}  // namespace

// setup_ is declared before bench_, so the bench is built from the setup that has already been
// moved in, not from the emptied argument.
VirtualRadio::VirtualRadio(RadioSetup setup) : setup_(std::move(setup)), bench_(setup_) {}

std::vector<RadioEvent> VirtualRadio::Feed(std::uint8_t byte) {
    std::vector<RadioEvent> events;
    Take(byte, events);
    return events;
}

std::vector<RadioEvent> VirtualRadio::Idle(Duration quiet) {
    std::vector<RadioEvent> events;
    // A lone "P" is a version request only in programming mode outside test mode. In idle mode it
    // may still grow into "PROGRAM", so it waits for the frame timeout instead.
    if (programming_ && !testing_ && pending_ == Bytes{'P'} && quiet >= kVersionGap) {
        Complete(VersionReply(), true, false, events);
    } else if (!pending_.empty() && quiet >= kFrameTimeout) {
        // kFrameTimeout exceeds kVersionGap, so these dropped bytes are reported by the flush just
        // below, in this same call.
        Ignore(std::exchange(pending_, {}));
    }
    if (quiet >= kVersionGap) FlushIgnored(events);
    return events;
}

void VirtualRadio::Take(std::uint8_t byte, std::vector<RadioEvent>& events) {
    if (!programming_) {
        TakeIdle(byte, events);
    } else if (pending_.empty()) {
        TakeCommand(byte, events);
    } else {
        Continue(byte, events);
    }
}

// Out of programming mode the radio listens for nothing but "PROGRAM" and "TUNING ".
void VirtualRadio::TakeIdle(std::uint8_t byte, std::vector<RadioEvent>& events) {
    // The word is fixed by the first pending byte, or by this byte when nothing is pending. With
    // "PRO" pending, an 'X' gets "PRO" ignored and then is ignored itself, while a 'T' would start
    // "TUNING " afresh.
    const std::string_view word = EntryWord(pending_.empty() ? byte : pending_.front());
    if (!word.empty() && Extends(pending_, byte, word)) {
        pending_.push_back(byte);
        if (pending_.size() == word.size()) Enter(word == kTuning, events);
        return;
    }
    Ignore(std::exchange(pending_, {}));
    if (!EntryWord(byte).empty()) {
        pending_.push_back(byte);
    } else if (byte == 'e') {
        pending_.push_back(byte);  // the abort that follows "E"; nothing to answer
        Complete({}, false, false, events);
    } else {
        Ignore({byte});
    }
}

void VirtualRadio::TakeCommand(std::uint8_t byte, std::vector<RadioEvent>& events) {
    switch (byte) {
        case kStx:
            pending_.push_back(byte);
            Complete(IdentityReply(), true, false, events);
            return;
        case kAck:
            // An ACK is answered only after a reply that carried data. Otherwise it falls through
            // and is handled like any other byte.
            if (!ackDue_) break;
            pending_.push_back(byte);
            // The braces copy ackAnswer_ before Complete resets it. Passing ackDue false means a
            // repeated ACK goes unanswered.
            Complete({ackAnswer_}, false, true, events);
            return;
        case 'E':
            pending_.push_back(byte);
            Complete({}, false, false, events);
            // events.back() is the event Complete just pushed. Bench remarks are collected only
            // when test mode is being left.
            if (testing_) events.back().remarks = bench_.Leave();
            programming_ = testing_ = false;
            events.back().sessionEnded = true;
            return;
        default:
            break;
    }
    if (testing_) {
        // In test mode only a byte the bench accepts as a start opens a command, and the bench may
        // judge that command complete at once.
        if (!TestModeBench::Starts(byte)) {
            Ignore({byte});
            return;
        }
        pending_.push_back(byte);
        if (TestModeBench::Complete(pending_)) Execute(events);
        return;
    }
    // These letters open commands of several bytes; nothing is answered until Continue has the
    // rest.
    switch (byte) {
        case 'P':
        case 'R':
        case 'W':
        case 'N':
            pending_.push_back(byte);
            return;
        default:
            break;
    }
    Ignore({byte});
}

void VirtualRadio::Continue(std::uint8_t byte, std::vector<RadioEvent>& events) {
    if (testing_) {
        pending_.push_back(byte);
        if (TestModeBench::Complete(pending_)) Execute(events);
        return;
    }
    const std::uint8_t command = pending_.front();
    // "P" may grow into "PROGRAM" and "N" into "NRK". A complete "PROGRAM" re-enters programming
    // mode, and a complete "NRK" gets the information reply.
    if (command == 'P' || command == 'N') {
        const std::string_view word = command == 'P' ? kProgram : kInfoRequest;
        if (Extends(pending_, byte, word)) {
            pending_.push_back(byte);
            if (pending_.size() < word.size()) return;
            if (command == 'P') {
                Enter(false, events);
            } else {
                Complete(InfoReply(), true, false, events);
            }
            return;
        }
        // "P" followed by STX answers the version request, then takes the STX anew as an identity
        // request. A longer broken prefix, such as "PR" followed by 'X', is ignored instead.
        if (pending_.size() == 1 && command == 'P') {
            // A version request, and the program did not wait for its answer.
            Complete(VersionReply(), true, false, events);
        } else {
            Ignore(std::exchange(pending_, {}));
        }
        Take(byte, events);
        return;
    }

    pending_.push_back(byte);
    // The header holds the letter, the address high and low bytes and a one-byte length. For
    // example, 'R', 0x03, 0xC0, 0x10 reads 16 bytes from 0x3C0.
    if (pending_.size() < kFrameHeader) return;
    const unsigned address = (pending_[1] << 8) | pending_[2];
    const unsigned length = pending_[3];
    // A read is answered as soon as its header is in. A write waits for `length` data bytes, so a
    // write of length 0 is stored and acknowledged at the header.
    if (command == 'R') {
        Complete(ReadReply(address, length), true, false, events);
    } else if (pending_.size() == kFrameHeader + length) {
        Store(address, pending_.data() + kFrameHeader, length);
        Complete({kAck}, false, true, events);
    }
}

void VirtualRadio::Complete(Bytes reply, bool ackDue, bool replyIsAck,
                            std::vector<RadioEvent>& events) {
    // Flushing first keeps ignored bytes ahead of this frame in the event order.
    FlushIgnored(events);
    RadioEvent event;
    event.received = std::exchange(pending_, {});
    event.reply = std::move(reply);
    event.replyIsAck = replyIsAck;
    events.push_back(std::move(event));
    ackDue_ = ackDue;
    // Every completion resets the ACK answer. Execute therefore sets the bench's own answer only
    // after calling Complete.
    ackAnswer_ = kAck;
}

void VirtualRadio::Execute(std::vector<RadioEvent>& events) {
    BenchAnswer answer = bench_.Execute(pending_);
    Complete(std::move(answer.reply), answer.ackDue, answer.replyIsAck, events);
    ackAnswer_ = answer.ackAnswer;
    events.back().remarks = std::move(answer.remarks);
}

void VirtualRadio::Ignore(Bytes bytes) {
    ignored_.insert(ignored_.end(), bytes.begin(), bytes.end());
}

void VirtualRadio::FlushIgnored(std::vector<RadioEvent>& events) {
    if (ignored_.empty()) return;
    RadioEvent event;
    event.kind = RadioEvent::Kind::Ignored;
    event.received = std::exchange(ignored_, {});
    events.push_back(std::move(event));
}

// Also taken while already in programming mode: the program sends "PROGRAM" again when our first
// ACK went astray, and a new session may start after one that never sent "E".
void VirtualRadio::Enter(bool testMode, std::vector<RadioEvent>& events) {
    programming_ = true;
    testing_ = testMode;
    // The ACK to an entry word carries no data, so the program's next ACK is not answered.
    Complete({kAck}, false, true, events);
}

Bytes VirtualRadio::IdentityReply() const {
    const auto* identity = setup_.memory.data() + kIdentityOffset;
    return Bytes(identity, identity + kIdentitySize);
}

Bytes VirtualRadio::VersionReply() const {
    // The second byte is '3' when the memory size equals kImageSize, otherwise '1'. Byte 6 is 0xFF
    // for an incompatible setup, otherwise '0'.
    const std::uint8_t size = setup_.memorySize == kImageSize ? '3' : '1';
    const std::uint8_t mark = setup_.incompatible ? 0xFF : '0';
    return {'V', size, '.', '0', '0', ' ', mark, ' ', ' ', ' '};
}

Bytes VirtualRadio::InfoReply() const {
    Bytes reply(setup_.info.begin(), setup_.info.end());
    reply.insert(reply.begin(), 'N');
    const Bytes identity = IdentityReply();
    reply.insert(reply.end(), identity.begin(), identity.end());
    return reply;
}

// Addresses past the end of the memory read as 0xFF and ignore writes.
Bytes VirtualRadio::ReadReply(unsigned address, unsigned length) const {
    // The reply echoes the four header bytes with the letter turned to 'W', followed by the data.
    // For example, reading 4 bytes from 0x3FE on a 1024-byte memory gives two stored bytes and two
    // 0xFF.
    Bytes reply(pending_.begin(), pending_.begin() + kFrameHeader);
    reply[0] = 'W';
    for (unsigned i = 0; i < length; ++i) {
        const unsigned at = address + i;
        reply.push_back(at < setup_.memorySize ? setup_.memory[at] : 0xFF);
    }
    return reply;
}

void VirtualRadio::Store(unsigned address, const std::uint8_t* data, unsigned length) {
    for (unsigned i = 0; i < length; ++i) {
        // Bytes at or beyond memorySize are dropped without notice, just as ReadReply reads them
        // as 0xFF.
        if (address + i < setup_.memorySize) setup_.memory[address + i] = data[i];
    }
}

void VirtualRadio::CorruptStored(unsigned address) {
    // Applying this twice restores the byte; an address outside the memory changes nothing.
    if (address < setup_.memorySize) setup_.memory[address] ^= 0x01;
}

}  // namespace sim
