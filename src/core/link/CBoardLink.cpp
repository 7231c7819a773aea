// The board conversation's building blocks and the two transfers.
#include "core/link/CBoardLink.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/link/CRadioTransfer.h"
#include "core/link/LinkTexts.h"
#include "core/trunking/BoardFields.h"

namespace tarnwick::link {

namespace {
constexpr int kReadProgressEnd = 390;
constexpr int kWriteProgressEnd = 396;

bool IsHex(std::uint8_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Bytes 4 and 5 end the first half; both halves must be block characters.
bool DataFrameFits(const std::uint8_t* f) {
    return f[4] == '\n' && f[5] == '\r' && std::all_of(f, f + 4, IsHex) &&
           std::all_of(f + 6, f + 10, IsHex);
}
}  // namespace

void SetNewAccessCode(BoardDataBlock& block, BoardState& state, const std::string& code) {
    StoreAccessCode(block, code);
    state.newCodeSet = true;
}

CBoardLink::CBoardLink(LinkPort& port, LinkUi& ui, BoardState& state, BoardTiming timing)
    : port_(port), ui_(ui), state_(state), timing_(timing) {}

bool CBoardLink::Open() {
    return OpenOrReport(port_, ui_);
}

void CBoardLink::Leave() {
    if (!port_.IsOpen()) return;
    port_.WriteByte(board_wire::End);
    port_.SetOpen(false);
}

void CBoardLink::Pause(int ms) {
    if (timing_.pauses) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace {
// After the last chunk a count is only taken once the line stays quiet this long (two bytes'
// time at 9600 baud): the first two bytes of the four-byte write end must not pass for a chunk
// acknowledgement.
constexpr int kSettleMs = 2;

template <typename Done>
bool WaitUntil(LinkPort& port, LinkUi& ui, int timeoutMs, int settleMs, Done done) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (done(port.BytesWaiting()) && (settleMs == 0 || !port.WaitForInput(settleMs)))
            return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        port.WaitForInput(static_cast<int>(std::min<long long>(left, 20)));
        ui.Idle();
    }
}
}  // namespace

bool CBoardLink::WaitFor(std::size_t count, bool orTwo, bool settle) {
    const int n = static_cast<int>(count);
    return WaitUntil(port_, ui_, timing_.replyTimeoutMs, settle ? kSettleMs : 0,
                     [&](int waiting) { return waiting == n || (orTwo && waiting == 2); });
}

bool CBoardLink::WaitForAtLeast(std::size_t count) {
    const int n = static_cast<int>(count);
    return WaitUntil(port_, ui_, timing_.replyTimeoutMs, 0,
                     [&](int waiting) { return waiting >= n; });
}

bool CBoardLink::CommError() {
    if (ui_.Ask({txt::CommError, 0, txt::ErrorCaption, Icon::Error, Buttons::RetryCancel}) ==
        Answer::Retry)
        return true;
    state_.transferAborted = true;
    return false;
}

bool CBoardLink::AskCode(const BoardDataBlock& block, std::string& code) {
    const std::string prefill = state_.newCodeSet ? AccessCode(block) : std::string();
    if (ui_.AskAccessCode(prefill, code) && IsAccessCode(code)) return true;
    Leave();
    return false;
}

bool CBoardLink::TransferHandshake() {
    for (;;) {
        Send(board_wire::TransferHandshake);
        Pause(50);
        std::uint8_t ack[2] = {};
        const bool both = WaitFor(2);
        if (Read(ack, both ? 2 : 1) && ack[0] == board_wire::Ack) return true;
        if (!CommError()) {
            Leave();
            return false;
        }
    }
}

// The board's four-byte answer is complete well before the wait begins, so the wait ends as soon
// as three are in rather than only at exactly three.
bool CBoardLink::SendCode(const std::string& code, bool longPause) {
    Send(code + "\r\n");
    if (longPause) Pause(200);
    Pause(100);
    std::uint8_t reply[4] = {};
    if (WaitForAtLeast(3) && Read(reply, 4) &&
        (reply[0] == '2' || reply[1] == '\n' || reply[2] == '\r'))
        return true;
    ui_.Ask({txt::AccessCodeRefused, 0, txt::ErrorCaption, Icon::Error, Buttons::Ok});
    Leave();
    return false;
}

bool CBoardLink::ReadPass(BoardDataBlock& block) {
    using namespace board_wire;
    Send(StartRead);
    ui_.ProgressBegin(txt::BoardReadQuestion, kReadProgressEnd);
    std::size_t position = 0;
    int frames = 0;
    bool retry = false;
    bool waited = true;
    for (int i = 0; i < MaxReadFrames && waited && !state_.transferAborted; ++i) {
        std::uint8_t f[DataFrameSize] = {};
        waited = WaitFor(DataFrameSize);
        if (waited) {
            if (Read(f, DataFrameSize) && DataFrameFits(f)) {
                std::string& buffer = state_.receiveBuffer;
                const std::uint8_t data[CharsPerFrame] = {f[0], f[1], f[2], f[3],
                                                          f[6], f[7], f[8], f[9]};
                for (std::uint8_t c : data)
                    if (position < buffer.size()) buffer[position++] = static_cast<char>(c);
                ++frames;
                ui_.ProgressSet(static_cast<int>(frames * CharsPerFrame));
                port_.PurgeInput();
                continue;
            }
        } else if (Read(f, EndFrameSize) && f[6] == '\n' && f[7] == '\r' && !retry &&
                   frames == DataFrames) {
            Leave();
            state_.readCompleted = true;
            // A character no read ever received keeps the block's own.
            for (std::size_t c = 0; c < BoardState::kReceiveSize; ++c)
                if (state_.receiveBuffer[c] != '\0') block.Chars()[c] = state_.receiveBuffer[c];
            break;
        }
        // Once Retry is chosen the rest of the pass only runs out, so the board's stream ends
        // before it is asked again; nothing of that pass is taken.
        if (!retry) retry = CommError();
    }
    // A board that sends more frames than a block holds never ends the pass by itself.
    if (waited && !state_.readCompleted && !retry && !state_.transferAborted) retry = CommError();
    ui_.ProgressEnd();
    return retry && !state_.transferAborted;
}

bool CBoardLink::ReadFromBoard(BoardDataBlock& block) {
    state_.transferAborted = false;
    if (ui_.Ask({txt::BoardReadQuestion, 0, 0, Icon::Question, Buttons::OkCancel}) != Answer::Ok)
        return false;
    std::string code;
    if (!AskCode(block, code)) return false;
    if (Open() && TransferHandshake() && SendCode(code, true)) {
        while (ReadPass(block)) {
        }
    }
    Leave();
    if (!state_.readCompleted) return false;
    state_.readCompleted = false;
    ui_.Ask({txt::BoardReadDone, 0, txt::BoardCaption, Icon::Information, Buttons::Ok});
    return true;
}

bool CBoardLink::WritePass(const BoardDataBlock& block) {
    using namespace board_wire;
    Send(StartWrite);
    Pause(25);
    ui_.ProgressBegin(txt::BoardWriteQuestion, kWriteProgressEnd);
    std::size_t position = 0;
    bool retry = false;
    for (int i = 0; i < WriteChunks; ++i) {
        Send(block.Chars().substr(position, ChunkChars) + "\r\n");
        position += ChunkChars;
        ui_.ProgressSet(static_cast<int>(position));
        Pause(10);
        if (WaitFor(2, false, i == WriteChunks - 1)) {
            std::uint8_t ack[2] = {};
            if (Read(ack, 2) && (ack[0] == '\n' || ack[1] == '\r')) continue;
        } else {
            std::uint8_t end[4] = {};
            // The board ends with the last chunk; an end before it leaves the board part written.
            if (Read(end, 4) && std::equal(end, end + 4, "\n\r\n\r") && i == WriteChunks - 1) {
                Leave();
                state_.writeCompleted = true;
                break;
            }
        }
        // The board's session is over after End: a retry begins again with the handshake.
        port_.WriteByte(End);
        retry = CommError();
        if (!retry) port_.SetOpen(false);
        break;
    }
    ui_.ProgressEnd();
    return retry;
}

bool CBoardLink::WriteToBoard(BoardDataBlock& block) {
    state_.transferAborted = false;
    if (ui_.Ask({txt::BoardWriteQuestion, 0, 0, Icon::Question, Buttons::OkCancel}) != Answer::Ok)
        return false;
    std::string code;
    if (AskCode(block, code)) {
        // A new code set earlier travels in the block; otherwise the board keeps the typed one.
        if (!state_.newCodeSet) StoreAccessCode(block, code);
        bool again = Open();
        while (again && TransferHandshake() && SendCode(code, false)) again = WritePass(block);
    }
    Leave();
    if (!state_.writeCompleted) return false;
    state_.writeCompleted = false;
    ui_.Ask({txt::BoardWriteDone, 0, txt::BoardCaption, Icon::Information, Buttons::Ok});
    return true;
}

}  // namespace tarnwick::link
