// Reads and writes the trunking board's block through tarnwick-sim --board at 9600 baud and
// compares the time taken with what the wire, the prescribed pauses and the board's own gaps
// between its read frames allow.
#include <fmt/core.h>

#include <chrono>
#include <cstdio>

#include "BenchSupport.h"
#include "core/link/CBoardLink.h"
#include "core/link/CCommPort.h"

using namespace tarnwick;
using namespace tarnwick::link;

namespace {

constexpr int kFrameGapMs = 20;
constexpr int kTimeoutMs = 300;  // the end of a read and of a write is noticed by a time-out

class BoardUi : public bench::QuietUi {
public:
    bool AskAccessCode(const std::string&, std::string& code) override {
        code = "12345";
        return true;
    }
};

}  // namespace

int main() {
    const bench::Sim sim(
        {"--board", "--code", "12345", "--frame-gap", std::to_string(kFrameGapMs)});
    if (sim.pty.empty()) {
        std::fprintf(stderr, "tarnwick-sim did not start\n");
        return 1;
    }
    CCommPort serial;
    serial.SetDevicePath(sim.pty);
    bench::CountingPort port(serial);
    BoardUi ui;
    BoardState state;
    CBoardLink link(port, ui, state);
    BoardDataBlock block;
    using Clock = std::chrono::steady_clock;
    int status = 0;

    auto start = Clock::now();
    if (link.ReadFromBoard(block)) {
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        // Handshake 50 ms, code 200 + 100 ms, the end frame's time-out, a gap before each of the
        // 49 frames after the first.
        bench::Report("board read", s, port.bytes,
                      50 + 300 + kTimeoutMs + board_wire::DataFrames * kFrameGapMs);
    } else {
        status = 1, std::fprintf(stderr, "board read failed\n");
    }

    port.bytes = 0;
    start = Clock::now();
    if (link.WriteToBoard(block)) {
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        // Handshake 50 ms, code 100 ms, start 25 ms, 10 ms after each chunk, the write end's
        // time-out. A chunk and its acknowledgement (8 bytes, 9.2 ms) cross the wire within the
        // 10 ms after it, so only the other bytes add their wire time.
        const std::size_t chunkBytes = board_wire::WriteChunks * (board_wire::ChunkChars + 2 + 2);
        bench::Report("board write", s, port.bytes - chunkBytes,
                      50 + 100 + 25 + board_wire::WriteChunks * 10 + kTimeoutMs);
    } else {
        status = 1, std::fprintf(stderr, "board write failed\n");
    }
    if (ui.errors) fmt::print("communication errors: {}\n", ui.errors);
    return status;
}
