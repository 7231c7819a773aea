/*
 * Runs the virtual board on the line. Each loop pass waits for bytes, feeds them one at a time to
 * the board and handles the events they produce. Each event's first reply goes out at once, and
 * the rest wait in stream_, leaving one at a time each frameGap_ apart. Send counts every answer
 * so the silent fault can suppress from a given count, and a stored memory is written to
 * savePath_.
 */
#include "BoardSimulator.h"

#include <fmt/format.h>

#include <utility>

#include "ImageFile.h"

namespace sim {

BoardSimulator::BoardSimulator(VirtualBoard& board, PtyLine& line, FrameLog& log,
                               std::string savePath, PtyLine::Clock::duration frameGap)
    : board_(board), line_(line), log_(log), savePath_(std::move(savePath)), frameGap_(frameGap) {}

void BoardSimulator::Run(const volatile std::sig_atomic_t& stop, const sigset_t& unblockedMask) {
    using namespace std::chrono_literals;
    Bytes bytes;
    while (!stop) {
        const auto now = PtyLine::Clock::now();
        // With nothing queued, the read waits at most 250 ms, so stop is checked often; otherwise
        // it waits only until the next answer is due, never a negative time.
        const auto timeout = stream_.empty() ? PtyLine::Clock::duration(250ms)
                                             : std::max(nextDue_ - now, PtyLine::Clock::duration{});
        if (line_.Read(bytes, timeout, unblockedMask) == PtyLine::ReadResult::Data) {
            for (const auto byte : bytes) {
                line_.Pace();
                for (const auto& event : board_.Feed(byte)) Handle(event);
            }
        }
        // At most one queued answer leaves per pass, and the gap is restarted from when it was
        // sent.
        if (!stream_.empty() && PtyLine::Clock::now() >= nextDue_) {
            Send(stream_.front());
            stream_.pop_front();
            nextDue_ = PtyLine::Clock::now() + frameGap_;
        }
    }
}

void BoardSimulator::Handle(const BoardEvent& event) {
    log_.Frame('<', event.received);
    if (!event.remark.empty()) log_.Remark(event.remark);
    // Queued answers are dropped before this event's replies are queued.
    if (event.stopsStream) stream_.clear();
    if (!event.replies.empty()) {
        Send(event.replies.front());
        stream_.insert(stream_.end(), event.replies.begin() + 1, event.replies.end());
        nextDue_ = PtyLine::Clock::now() + frameGap_;
    }
    if (event.memoryStored) Save();
}

void BoardSimulator::Send(const Bytes& answer) {
    // Suppressed answers are counted too: with silentFrom 3, answers 1 and 2 go out, and from the
    // third on only a remark is logged.
    ++answers_;
    const std::uint64_t silentFrom = board_.Setup().faults.silentFrom;
    if (silentFrom != 0 && answers_ >= silentFrom) {
        log_.Remark(fmt::format("fault silent at answer {}", answers_));
        return;
    }
    log_.Frame('>', answer);
    if (!line_.Send(answer)) log_.Remark("answer not taken by the line");
}

void BoardSimulator::Save() {
    // Without a save path the memory stays only in the board.
    if (savePath_.empty()) return;
    const auto error = SaveBoardMemory(savePath_, board_.Setup().memory);
    if (error.empty()) {
        log_.Remark(fmt::format("memory saved to {}", savePath_));
    } else {
        log_.Remark(fmt::format("save failed: {}", error));
        fmt::print(stderr, "tarnwick-sim: {}\n", error);
    }
}

}  // namespace sim
