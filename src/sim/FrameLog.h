#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "RadioSetup.h"

namespace sim {

// The frame log: "< " and the hex bytes of each frame from the program, "> " and the hex bytes of
// each answer as actually sent, "# " for remarks (ignored bytes, faults, sessions). Every line is
// flushed at once so that a test can read it while the simulator runs.
class FrameLog {
public:
    FrameLog() = default;
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;
    ~FrameLog();

    // Returns an error text, empty on success.
    std::string Open(const std::string& path);
    void Frame(char direction, const Bytes& bytes);
    void Remark(std::string_view text);

    static std::string Hex(const Bytes& bytes);

private:
    void Line(std::string_view text);
    std::FILE* file_ = nullptr;
};

}  // namespace sim
