#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/link/LinkPort.h"
#include "core/link/LinkUi.h"
#include "core/model/BoardDataBlock.h"

namespace tarnwick::link {

namespace board_wire {
constexpr const char* TransferHandshake = "TB402XR,";
constexpr const char* AlignmentHandshake = "TB402XR\x1E";
constexpr const char* StartRead = "02\r\n";
constexpr const char* StartWrite = "03\r\n";
constexpr std::uint8_t Ack = 0x06;
constexpr std::uint8_t End = 'e';
constexpr std::size_t DataFrameSize = 12;
constexpr std::size_t EndFrameSize = 8;
constexpr std::size_t CharsPerFrame = 8;
constexpr std::size_t ChunkChars = 4;
constexpr int MaxReadFrames = 50;
constexpr int DataFrames = 49;
constexpr int WriteChunks = 100;
}  // namespace board_wire

// The pauses and waits of the board conversation; tests shorten them.
struct BoardTiming {
    int replyTimeoutMs = 300;  // a reply must be complete within this
    bool pauses = true;        // the fixed pauses between frames
};

// The program-wide states of the board commands; they last for the program's run.
struct BoardState {
    static constexpr std::size_t kReceiveSize = 396;

    bool readCompleted = false;
    bool writeCompleted = false;
    bool transferAborted = false;  // Cancel in the communication-error prompt
    bool newCodeSet = false;       // by the new access code dialog; never cleared
    // What the reads received; not cleared between reads, so a short read keeps the rest.
    std::string receiveBuffer = std::string(kReceiveSize, '\0');
};

// The new access code dialog's OK: the block carries the code to the board with the next write.
void SetNewAccessCode(BoardDataBlock& block, BoardState& state, const std::string& code);

// The three commands of the trunking board: synchronous, one at a time. Each opens the board
// connection and closes it before returning; the board is sent End whenever the program leaves
// a conversation it began. Questions go through the LinkUi.
class CBoardLink {
public:
    CBoardLink(LinkPort& port, LinkUi& ui, BoardState& state, BoardTiming timing = {});

    // True when the block was read (the done message was shown).
    bool ReadFromBoard(BoardDataBlock& block);
    // True when the board took the whole block (the done message was shown).
    bool WriteToBoard(BoardDataBlock& block);
    // True when the alignment mode ran to its last step.
    bool AlignmentMode(const BoardDataBlock& block);

    BoardState& State() { return state_; }

private:
    enum class Step { Ok, Failed, Aborted };

    bool Open();
    void Leave();
    void Pause(int ms);
    // Waits until `count` bytes are waiting (with `orTwo`, two will do as well); false on time-out.
    // With `settle` the count must also stay as it is for a moment.
    bool WaitFor(std::size_t count, bool orTwo = false, bool settle = false);
    bool WaitForAtLeast(std::size_t count);
    bool Read(std::uint8_t* bytes, std::size_t count) { return port_.Read(bytes, count); }
    void Send(std::string_view frame) { port_.WriteString(frame); }
    // The communication-error prompt: true on Retry; Cancel marks the transfer aborted.
    bool CommError();
    bool AskCode(const BoardDataBlock& block, std::string& code);

    bool TransferHandshake();
    // The code frame and its answer; a read waits 200 ms longer. On refusal: message, End.
    bool SendCode(const std::string& code, bool longPause);
    // One pass from the start command; true when it is to be repeated (Retry). A read repeats
    // within the board's session, a write from the handshake on.
    bool ReadPass(BoardDataBlock& block);
    bool WritePass(const BoardDataBlock& block);

    Step AlignmentHandshake();
    // An alignment reply of `size` bytes whose byte `checked` must be `expected`. A reply that
    // did not arrive in time brings the communication-error prompt; with `readAnyway` the bytes
    // are read all the same, and a late but right reply is taken.
    Step Reply(std::size_t size, std::size_t checked, std::uint8_t expected, bool readAnyway);
    Step AckB() { return Reply(3, 2, 0x93, false); }
    Step SendAndAck(std::initializer_list<std::uint8_t> frame, int pauseMs);
    void SendBytes(std::initializer_list<std::uint8_t> frame) {
        port_.Write(frame.begin(), frame.size());
    }
    // The access part of the alignment; Ok, Failed (go back to the handshake) or Aborted (end).
    Step AlignmentAccess(const BoardDataBlock& block);
    // The three alignment steps; `done` tells whether the last one was acknowledged.
    Step AlignmentSteps(bool& done);

    LinkPort& port_;
    LinkUi& ui_;
    BoardState& state_;
    BoardTiming timing_;
};

}  // namespace tarnwick::link
