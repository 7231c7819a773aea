/*
 * Drives the virtual radio from the pseudo-terminal. Run reads bytes, paces each one as wire time,
 * and feeds it to the radio, or reports the silence so far when nothing arrives. Handle logs each
 * answered frame and passes it to Answer, where the fault plan may change the reply, corrupt
 * stored memory, hang up or replug the line. When a session ends, EndSession saves the memory.
 * Once hungUp_ is set, all three stop working.
 */
#include "Simulator.h"

#include <fmt/format.h>

#include <utility>

#include "ImageFile.h"

namespace sim {

Simulator::Simulator(VirtualRadio& radio, PtyLine& line, FaultPlan& faults, FrameLog& log,
                     std::string savePath)
    : radio_(radio), line_(line), faults_(faults), log_(log), savePath_(std::move(savePath)) {}

void Simulator::Run(const volatile std::sig_atomic_t& stop, const sigset_t& unblockedMask) {
    using namespace std::chrono_literals;
    // Starts at loop entry, so the first quiet report measures from when Run began.
    auto lastByte = PtyLine::Clock::now();
    Bytes bytes;
    while (!stop && !hungUp_) {
        // Poll briefly while the radio has an undecided command, so that quiet is noticed.
        const auto timeout = radio_.Waiting() ? PtyLine::Clock::duration(1ms) : 250ms;
        const auto result = line_.Read(bytes, timeout, unblockedMask);
        // A signal in unblockedMask lands here; the loop condition then re-reads stop.
        if (result == PtyLine::ReadResult::Interrupted) continue;
        if (result == PtyLine::ReadResult::Quiet) {
            Handle(radio_.Idle(PtyLine::Clock::now() - lastByte));
            continue;
        }
        for (const auto byte : bytes) {
            // Received bytes also take their wire time, because sending and receiving share
            // wireFree_ on a half-duplex line.
            line_.Pace();
            Handle(radio_.Feed(byte));
            lastByte = PtyLine::Clock::now();
            // Leaves at once, so the rest of this read is never fed to a closed line.
            if (hungUp_) return;
        }
    }
}

void Simulator::Handle(const std::vector<RadioEvent>& events) {
    for (const auto& event : events) {
        if (hungUp_) return;
        if (event.kind == RadioEvent::Kind::Ignored) {
            log_.Remark(fmt::format("ignored {}", FrameLog::Hex(event.received)));
            continue;
        }
        // Ignored events do not count, so the fault plan's frame numbers refer to answered frames
        // only.
        ++frames_;
        log_.Frame('<', event.received);
        Answer(event);
        for (const auto& remark : event.remarks) log_.Remark(remark);
        if (event.sessionEnded) EndSession();
    }
}

void Simulator::Answer(const RadioEvent& event) {
    auto outcome = faults_.Apply(frames_, event.received, event.reply, event.replyIsAck);
    // The address comes from bytes 1 and 2 of the received frame, high byte first: 0x01, 0x80
    // gives 0x0180.
    if (outcome.corrupt) radio_.CorruptStored((event.received[1] << 8) | event.received[2]);
    if (outcome.applied) {
        log_.Remark(
            fmt::format("fault {} at frame {}", FaultPlan::Name(*outcome.applied), frames_));
    }
    if (outcome.hangup) {
        log_.Remark("line hung up");
        line_.Hangup();
        hungUp_ = true;
        return;
    }
    // The reply to this frame is dropped. A failed replug counts as a hang-up, so Run ends.
    if (outcome.replug) {
        const std::string error = line_.Replug();
        log_.Remark(error.empty() ? "line replugged at " + line_.Path() : "replug failed: " + error);
        if (!error.empty()) hungUp_ = true;
        return;
    }
    if (outcome.reply.empty()) return;
    log_.Frame('>', outcome.reply);
    // A refused answer is only logged, and the session goes on.
    if (!line_.Send(outcome.reply)) log_.Remark("answer not taken by the line");
}

void Simulator::EndSession() {
    if (savePath_.empty()) {
        log_.Remark("session ended");
        return;
    }
    // Only the configuration memory is written, not info or alignment values.
    const auto error = SaveImageFile(savePath_, radio_.Setup().memory);
    if (error.empty()) {
        log_.Remark(fmt::format("session ended, memory saved to {}", savePath_));
    } else {
        log_.Remark(fmt::format("session ended, save failed: {}", error));
        fmt::print(stderr, "tarnwick-sim: {}\n", error);
    }
}

}  // namespace sim
