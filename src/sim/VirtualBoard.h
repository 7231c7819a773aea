#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BoardSetup.h"
#include "RadioSetup.h"

namespace sim {

// What the board did with one frame from the program.
struct BoardEvent {
    Bytes received;
    std::vector<Bytes> replies;  // the first at once, each further one after the frame gap
    bool stopsStream = false;    // replies still being streamed are dropped first
    bool memoryStored = false;   // a write has ended; the memory holds the new block
    std::string remark;          // for the log; empty when there is nothing to say
};

// The trunking board's side of its conversation, fed byte by byte: the handshakes, the access
// code, the 49 data frames and the end frame of a read, the acknowledged chunks of a write and
// the replies of the alignment mode. No I/O and no clock of its own.
class VirtualBoard {
public:
    // The memory carries the board's access code in its characters 0x44..0x4F.
    explicit VirtualBoard(BoardSetup setup);
    // The code a memory carries; empty when those characters are no digits.
    static std::string CodeIn(const std::string& memory);

    // An event once the byte completes a frame (or ends the conversation).
    std::vector<BoardEvent> Feed(std::uint8_t byte);
    const BoardSetup& Setup() const { return setup_; }

private:
    enum class Mode { Idle, Code, Ready, Writing, Aligning };

    void TakeFrame(std::vector<BoardEvent>& events);
    void TakeCode(BoardEvent& event);
    void TakeCommand(BoardEvent& event);
    void TakeChunk(BoardEvent& event);
    void TakeAlignment(BoardEvent& event);
    // Bytes the board waits for in the current mode before it acts.
    std::size_t FrameLength() const;
    std::vector<Bytes> ReadStream() const;

    BoardSetup setup_;
    Mode mode_ = Mode::Idle;
    Bytes frame_;           // the frame being received
    Bytes recent_;          // the last bytes, where a handshake is looked for in every mode
    std::string incoming_;  // the block a write is bringing
    std::size_t alignStep_ = 0;
    std::string alignCode_;
};

}  // namespace sim
