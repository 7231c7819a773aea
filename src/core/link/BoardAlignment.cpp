// The trunking board's alignment mode.
#include "core/link/CBoardLink.h"
#include "core/link/LinkTexts.h"

namespace tarnwick::link {

namespace {
constexpr std::uint8_t kAlignmentStart = 0x1E;
constexpr std::uint8_t kDigitOffset = 0x20;  // "0".."9" go out as 0x10..0x19
}  // namespace

CBoardLink::Step CBoardLink::AlignmentHandshake() {
    // Keeps greeting until an Ack byte arrives. When CommError returns false the greeting ends as
    // Aborted, and there is no retry limit here.
    for (;;) {
        Send(board_wire::AlignmentHandshake);
        Pause(100);
        std::uint8_t ack[2] = {};
        if (WaitFor(2) && Read(ack, 2) && ack[0] == board_wire::Ack) return Step::Ok;
        if (!CommError()) return Step::Aborted;
    }
}

CBoardLink::Step CBoardLink::Reply(std::size_t size, std::size_t checked, std::uint8_t expected,
                                   bool readAnyway) {
    // The buffer holds eight bytes, so size and checked must stay below that.
    std::uint8_t reply[8] = {};
    // With `size` bytes waiting, the byte at `checked` decides the result. Otherwise, with
    // readAnyway, bytes read after the wait can still match. When neither succeeds, CommError
    // chooses between Failed and Aborted.
    if (WaitFor(size, true))
        return Read(reply, size) && reply[checked] == expected ? Step::Ok : Step::Failed;
    if (readAnyway && Read(reply, size) && reply[checked] == expected) return Step::Ok;
    return CommError() ? Step::Failed : Step::Aborted;
}

CBoardLink::Step CBoardLink::SendAndAck(std::initializer_list<std::uint8_t> frame, int pauseMs) {
    SendBytes(frame);
    Pause(pauseMs);
    return AckB();
}

CBoardLink::Step CBoardLink::AlignmentAccess(const BoardDataBlock& block) {
    Pause(220);
    SendBytes({'A', '4', '3', 0x00});
    std::string code;
    if (!AskCode(block, code)) return Step::Aborted;
    Step s = Step::Ok;
    for (const char digit : code)
        if (s == Step::Ok)
            s = SendAndAck({static_cast<std::uint8_t>(digit - kDigitOffset), 0}, 200);
    if (s == Step::Ok) s = SendAndAck({kAlignmentStart}, 200);
    if (s == Step::Ok) s = SendAndAck({0x00}, 200);
    // Any step that is not Ok ends access as Aborted. Only Failed shows the code-refused message.
    if (s != Step::Ok) {
        if (s == Step::Failed)
            ui_.Ask({txt::AlignmentCodeRefused, 0, txt::ErrorCaption, Icon::Error, Buttons::Ok});
        return Step::Aborted;
    }
    Pause(100);
    return SendAndAck({0x11, 0x00}, 200);
}

CBoardLink::Step CBoardLink::AlignmentSteps(bool& done) {
    Step s = SendAndAck({0x17, 0x00}, 220);
    if (s == Step::Ok) s = SendAndAck({kAlignmentStart}, 220);
    if (s == Step::Ok) {
        SendBytes({0x00});
        Pause(220);
        // The board answers with five bytes, and the last of them must be 0x95.
        s = Reply(5, 4, 0x95, true);
    }
    if (s != Step::Ok) return s;
    // The operator must confirm step one, and Cancel aborts the mode.
    if (ui_.Ask({txt::AlignmentStep1Done, 0, txt::WarningCaption, Icon::Warning,
                 Buttons::OkCancel}) != Answer::Ok)
        return Step::Aborted;
    // Input is purged before each later step, so stale bytes cannot satisfy the next Reply.
    port_.PurgeInput();
    SendBytes({0x32});
    Pause(220);
    SendBytes({0x19});
    s = Reply(1, 0, 0xA9, true);
    if (s != Step::Ok) return s;
    ui_.Ask({txt::AlignmentStep2Done, 0, txt::AlignmentCaption, Icon::Information, Buttons::Ok});
    port_.PurgeInput();
    SendBytes({0x00, 0x33});
    Pause(100);
    // done is true only when the final two-byte reply starts with 0x93. Ok is returned either way,
    // so AlignmentMode stops retrying.
    done = Reply(2, 0, 0x93, true) == Step::Ok;
    return Step::Ok;
}

bool CBoardLink::AlignmentMode(const BoardDataBlock& block) {
    state_.transferAborted = false;
    bool done = false;
    Step s = Open() ? AlignmentHandshake() : Step::Aborted;
    // Only Failed from access or from the steps leads to a new greeting and another try.
    // AlignmentHandshake returns only Ok or Aborted, so after it the loop either retries access or
    // ends.
    while (s != Step::Aborted) {
        s = AlignmentAccess(block);
        if (s == Step::Ok) s = AlignmentSteps(done);
        if (s != Step::Failed) break;
        // A failed step: the board is greeted again and asked for the code again.
        s = AlignmentHandshake();
    }
    // Leave runs on every path, including when Open fails.
    Leave();
    return done;
}

}  // namespace tarnwick::link
