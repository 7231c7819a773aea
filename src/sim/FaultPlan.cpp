/*
 * Parses --fault options into a list of faults and spoils the simulator's answers with them. Apply
 * is given each received frame's number, the frame, its intended reply and whether that reply is
 * an ACK. It goes through the faults in the order they were added, and the first one that is armed
 * for this frame number, not yet spent and able to spoil the answer is the one that changes it.
 * Hangup, replug and corrupt are reported as flags in the Outcome for the caller to act on. Name
 * and Help look the kinds up in the same name table that Add uses.
 */
#include "FaultPlan.h"

#include <array>
#include <charconv>
#include <utility>

namespace sim {
namespace {

constexpr std::uint8_t kNak = 0x15;
// The length byte is the fourth byte, index 3.
constexpr std::size_t kLengthByte = 3;  // of a data frame: 'W', address high, address low, length

struct KindName {
    FaultPlan::Kind kind;
    const char* name;
};

constexpr std::array kKinds{
    KindName{FaultPlan::Kind::NoneReply, "none-reply"},
    KindName{FaultPlan::Kind::Short, "short"},
    KindName{FaultPlan::Kind::Extra, "extra"},
    KindName{FaultPlan::Kind::WrongFirst, "wrong-first"},
    KindName{FaultPlan::Kind::WrongLength, "wrong-length"},
    KindName{FaultPlan::Kind::Nak, "nak"},
    KindName{FaultPlan::Kind::Silent, "silent"},
    KindName{FaultPlan::Kind::Hangup, "hangup"},
    KindName{FaultPlan::Kind::Replug, "replug"},
    KindName{FaultPlan::Kind::Corrupt, "corrupt"},
};

// Whether the fault can spoil this answer at all.
bool Fits(FaultPlan::Kind kind, const Bytes& received, const Bytes& reply, bool replyIsAck) {
    switch (kind) {
        case FaultPlan::Kind::Corrupt:
            // A write frame with at least one data byte after its length byte is needed, so its
            // size must be over 4 with 'W' first.
            return received.size() > kLengthByte + 1 && received.front() == 'W';
        case FaultPlan::Kind::Nak:
            // A NAK replaces only an ACK.
            return replyIsAck;
        case FaultPlan::Kind::Silent:
        case FaultPlan::Kind::Hangup:
        case FaultPlan::Kind::Replug:
            // These apply even when the answer is empty.
            return true;
        case FaultPlan::Kind::WrongLength:
            // Only an answer that is a data frame with a length byte qualifies.
            return reply.size() > kLengthByte && reply.front() == 'W';
        default:
            // Every other kind needs an answer that is not empty to change.
            return !reply.empty();
    }
}

void Spoil(FaultPlan::Kind kind, Bytes& reply) {
    switch (kind) {
        case FaultPlan::Kind::NoneReply:
        case FaultPlan::Kind::Silent:
        case FaultPlan::Kind::Hangup:
        case FaultPlan::Kind::Replug:
            // The answer is emptied; for hangup and replug, closing the line is left to the caller
            // through the outcome's flags.
            reply.clear();
            break;
        case FaultPlan::Kind::Short:
            reply.pop_back();
            break;
        case FaultPlan::Kind::Extra:
            reply.push_back(0x00);
            break;
        case FaultPlan::Kind::WrongFirst:
            // Every bit is inverted: 0x06 becomes 0xF9.
            reply.front() ^= 0xFF;
            break;
        case FaultPlan::Kind::WrongLength:
            --reply[kLengthByte];  // the frame keeps its size
            break;
        case FaultPlan::Kind::Nak:
            reply.front() = kNak;
            break;
        case FaultPlan::Kind::Corrupt:
            break;  // the answer stays; the stored data does not
    }
}

}  // namespace

std::string FaultPlan::Add(const std::string& text) {
    const auto at = text.find('@');
    const std::string name = text.substr(0, at);
    // This kind is only a placeholder until the name is found in the table.
    Fault fault{Kind::NoneReply};
    bool known = false;
    for (const auto& entry : kKinds) {
        if (name == entry.name) {
            fault.kind = entry.kind;
            known = true;
        }
    }
    if (!known) return "unknown fault kind '" + name + "'";
    if (at != std::string::npos) {
        const char* first = text.data() + at + 1;
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(first, last, fault.frame);
        // "nak@" and "nak@0" are refused, as is any text after the digits.
        if (error != std::errc{} || end != last || fault.frame == 0 || first == last) {
            return "bad frame number in '" + text + "'";
        }
        // A silent fault with @N stays armed, so it silences every frame from N on; without @N,
        // frame stays 1 and once stays false, so the fault strikes at every frame it fits.
        fault.once = fault.kind != Kind::Silent;
    }
    faults_.push_back(fault);
    return {};
}

FaultPlan::Outcome FaultPlan::Apply(std::uint64_t frame, const Bytes& received, Bytes reply,
                                    bool replyIsAck) {
    Outcome outcome;
    // Only one fault acts per frame: nak@5 on frame 5 whose reply is not an ACK waits for a later
    // ACK, and a fault listed after it may act on frame 5 instead.
    for (auto& fault : faults_) {
        if (fault.spent || frame < fault.frame || !Fits(fault.kind, received, reply, replyIsAck))
            continue;
        Spoil(fault.kind, reply);
        outcome.applied = fault.kind;
        outcome.hangup = fault.kind == Kind::Hangup;
        outcome.replug = fault.kind == Kind::Replug;
        outcome.corrupt = fault.kind == Kind::Corrupt;
        // A fault is marked spent only when it strikes once.
        fault.spent = fault.once;
        break;
    }
    // When no fault fits, the reply is returned unchanged and applied stays empty.
    outcome.reply = std::move(reply);
    return outcome;
}

const char* FaultPlan::Name(Kind kind) {
    for (const auto& entry : kKinds) {
        if (entry.kind == kind) return entry.name;
    }
    // Given for a kind that has no entry in the table.
    return "?";
}

const char* FaultPlan::Help() {
    return "Faults (--fault KIND[@N], repeatable; N counts frames received from the program, from "
           "1,\n"
           "over the whole run; with @N a fault strikes once, at the first frame from N on that\n"
           "it can spoil, without @N at every such frame):\n"
           "  none-reply   the answer is not sent (the radio still acts on the frame)\n"
           "  short        the answer lacks its last byte\n"
           "  extra        the answer carries one extra byte (0x00)\n"
           "  wrong-first  the first byte of the answer is inverted\n"
           "  wrong-length a data frame's length byte one less than the data it carries\n"
           "  nak          a NAK (0x15) instead of an ACK\n"
           "  silent       no answer at all from frame N on\n"
           "  hangup       the line is closed at frame N and the simulator ends\n"
           "  replug       the line is closed at frame N and a new one is linked at the --link\n"
           "               path a moment later; the radio keeps its session, as with a cable\n"
           "               pulled and plugged in again\n"
           "  corrupt      a write frame is acknowledged, but its first data byte is stored with\n"
           "               its lowest bit inverted\n";
}

}  // namespace sim
