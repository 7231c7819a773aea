#pragma once

#include <csignal>
#include <cstdint>
#include <deque>
#include <string>

#include "FrameLog.h"
#include "PtyLine.h"
#include "VirtualBoard.h"

namespace sim {

// Joins the virtual trunking board to the line: feeds it what arrives, sends its answers (a
// read's frames one after another with a gap between them), logs both, applies the silence
// fault and saves the memory whenever a write has ended.
class BoardSimulator {
public:
    BoardSimulator(VirtualBoard& board, PtyLine& line, FrameLog& log, std::string savePath,
                   PtyLine::Clock::duration frameGap);

    // Serves until stop is set (by a signal in unblockedMask).
    void Run(const volatile std::sig_atomic_t& stop, const sigset_t& unblockedMask);

private:
    void Handle(const BoardEvent& event);
    void Send(const Bytes& answer);
    void Save();

    VirtualBoard& board_;
    PtyLine& line_;
    FrameLog& log_;
    std::string savePath_;
    PtyLine::Clock::duration frameGap_;
    std::deque<Bytes> stream_;  // answers still to come, each a gap after the one before
    PtyLine::Clock::time_point nextDue_{};
    std::uint64_t answers_ = 0;
};

}  // namespace sim
