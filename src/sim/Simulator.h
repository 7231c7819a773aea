#pragma once

#include <csignal>
#include <cstdint>
#include <string>

#include "FaultPlan.h"
#include "FrameLog.h"
#include "PtyLine.h"
#include "VirtualRadio.h"

namespace sim {

// Joins the radio to the line: feeds it what arrives, passes its answers through the fault plan
// to the line and the log, and saves the memory whenever a session ends.
class Simulator {
public:
    Simulator(VirtualRadio& radio, PtyLine& line, FaultPlan& faults, FrameLog& log,
              std::string savePath);

    // Serves sessions until stop is set (by a signal in unblockedMask) or the line is hung up.
    void Run(const volatile std::sig_atomic_t& stop, const sigset_t& unblockedMask);

private:
    void Handle(const std::vector<RadioEvent>& events);
    void Answer(const RadioEvent& event);
    void EndSession();

    VirtualRadio& radio_;
    PtyLine& line_;
    FaultPlan& faults_;
    FrameLog& log_;
    std::string savePath_;
    std::uint64_t frames_ = 0;
    bool hungUp_ = false;
};

}  // namespace sim
