#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RadioSetup.h"

namespace sim {

// Faults a cable or a tired radio produces, each armed at a received frame number (counted from
// 1 over the simulator's whole run). With "@N" a reply fault strikes once, at the first frame from
// N on whose answer it can spoil; without it, it strikes every such frame.
class FaultPlan {
public:
    enum class Kind {
        NoneReply,
        Short,
        Extra,
        WrongFirst,
        WrongLength,
        Nak,
        Silent,
        Hangup,
        Replug,
        Corrupt
    };

    struct Fault {
        Kind kind;
        std::uint64_t frame = 1;
        bool once = false;
        bool spent = false;
    };

    // What becomes of one frame's answer.
    struct Outcome {
        Bytes reply;
        std::optional<Kind> applied;  // the fault that changed the answer, if any
        bool hangup = false;          // close the line instead of answering
        bool replug = false;          // close it and open a new one instead of answering
        bool corrupt = false;         // spoil the first byte the write frame stored
    };

    // Parses "kind" or "kind@N"; returns an error text, empty on success.
    std::string Add(const std::string& text);
    Outcome Apply(std::uint64_t frame, const Bytes& received, Bytes reply, bool replyIsAck);
    bool Empty() const { return faults_.empty(); }

    static const char* Name(Kind kind);
    static const char* Help();

private:
    std::vector<Fault> faults_;
};

}  // namespace sim
