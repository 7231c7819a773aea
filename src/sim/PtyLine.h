#pragma once

#include <chrono>
#include <csignal>
#include <string>

#include "RadioSetup.h"

namespace sim {

// The radio end of the cable: a pseudo-terminal whose slave side the program opens as its serial
// port. We keep a slave descriptor of our own, so the program may close and reopen the port
// between operations without the line hanging up.
class PtyLine {
public:
    using Clock = std::chrono::steady_clock;

    PtyLine() = default;
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;
    ~PtyLine();

    // Each returns an error text, empty on success.
    std::string Open();
    std::string Link(const std::string& linkPath);

    const std::string& Path() const { return path_; }

    // Wire time per byte; zero answers at full speed.
    void SetByteTime(Clock::duration byteTime) { byteTime_ = byteTime; }
    // Waits until the next byte has had its time on the wire (received or sent: the line is
    // half duplex).
    void Pace();
    // Emulates a USB adapter's latency timer on the program's side: what we send is held until
    // kAdapterBuffer bytes are pending or the timer has run since the first of them. Zero
    // delivers at once.
    void SetLatencyTimer(Clock::duration timer) { latencyTimer_ = timer; }
    static constexpr std::size_t kAdapterBuffer = 62;

    enum class ReadResult { Data, Quiet, Interrupted };
    // Waits up to timeout for bytes (signals in unblockedMask may interrupt the wait).
    ReadResult Read(Bytes& bytes, Clock::duration timeout, const sigset_t& unblockedMask);
    // Sends the bytes, each after its wire time. Returns false when the line would not take them.
    bool Send(const Bytes& bytes);
    // Pulls the cable: both ends are closed and the device disappears.
    void Hangup();
    // Pulls the cable and plugs it in again: a new pseudo-terminal behind the same link.
    std::string Replug();

private:
    bool WriteAll(const std::uint8_t* data, std::size_t size);
    bool Deliver(std::uint8_t byte);
    // Hands held bytes over once the timer has run; false when the line would not take them.
    bool ReleaseDue();
    bool ReleaseHeld();

    int master_ = -1;
    int slave_ = -1;
    std::string path_;
    std::string link_;
    Clock::duration byteTime_{};
    Clock::time_point wireFree_{};
    Clock::duration latencyTimer_{};
    Bytes held_;
    Clock::time_point heldSince_{};
};

}  // namespace sim
