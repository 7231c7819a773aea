/*
 * Simulates the trunking board's side of the serial link as a state machine fed one byte at a
 * time. Feed watches the last eight bytes for the identity greeting. The greeting's last byte
 * starts either transfer mode (an access-code frame, then read or write commands) or alignment
 * mode (a fixed script of frames). An 'e' returns the board to Idle from any mode. Outside Idle,
 * bytes collect in frame_ until the current mode's FrameLength, and TakeFrame passes them to that
 * mode's handler, which fills the event and may change mode_. The memory and access code in setup_
 * are kept in agreement by the constructor and by each completed write.
 */
#include "VirtualBoard.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sim {
namespace {

// These must be the first seven of the last eight bytes received; the eighth picks the mode.
constexpr std::string_view kIdentity = "TB402XR";
constexpr std::uint8_t kTransferMark = ',';
constexpr std::uint8_t kAlignmentMark = 0x1E;
constexpr std::uint8_t kEnd = 'e';
constexpr std::size_t kHandshakeSize = 8;
constexpr std::size_t kCodeFrameSize = 7;  // five digits, CR LF
constexpr std::size_t kCommandSize = 4;    // "02" or "03", CR LF
constexpr std::size_t kChunkSize = 6;      // four characters, CR LF
constexpr std::size_t kCharsPerFrame = 8;
// 49 frames of 8 characters cover characters 0 to 391; the end frame adds the next six.
constexpr int kDataFrames = 49;

const Bytes kHandshakeAck{0x06, '\r'};
const Bytes kCodeAccepted{'2', '0', '\n', '\r'};
const Bytes kCodeRefused{'1', '0', '\n', '\r'};
const Bytes kChunkAck{'\n', '\r'};
const Bytes kWriteEnd{'\n', '\r', '\n', '\r'};
const Bytes kAckB{'B', 0x00, 0x93};
const Bytes kRefusedB{'B', 0x00, 0x15};
const Bytes kReplyC{'C', 0x00, 0x00, 0x00, 0x95};
const Bytes kReplyD{0xA9};
const Bytes kReplyE{0x93, '\r'};

// The alignment mode after its handshake: what the program sends, in order, and the answers.
// Code digits come as digit - 0x20 and 0x00; the code is judged at the frame after 0x1E.
struct AlignmentFrame {
    Bytes frame;  // empty: a code digit
    const Bytes* reply;
};
// Steps 1 to 5 take the code digits and step 7 is where the code is judged. A null reply means the
// step is taken without an answer, as at steps 0 and 12.
const std::array<AlignmentFrame, 15> kAlignment{{
    {{'A', '4', '3', 0x00}, nullptr},
    {{}, &kAckB},
    {{}, &kAckB},
    {{}, &kAckB},
    {{}, &kAckB},
    {{}, &kAckB},
    {{kAlignmentMark}, &kAckB},
    {{0x00}, &kAckB},  // answered kRefusedB when the code was wrong
    {{0x11, 0x00}, &kAckB},
    {{0x17, 0x00}, &kAckB},
    {{kAlignmentMark}, &kAckB},
    {{0x00}, &kReplyC},
    {{0x32}, nullptr},
    {{0x19}, &kReplyD},
    {{0x00, 0x33}, &kReplyE},
}};
constexpr std::size_t kFirstDigit = 1;
constexpr std::size_t kCodeJudged = 7;

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

constexpr std::size_t kCodeField = 0x44;  // "00", then "0" and a digit for each of five
constexpr std::size_t kCodeDigits = 5;

}  // namespace

// Writes the code into memory so that a read returns it: code 12345 makes the field 000102030405,
// at 0x44 to 0x4F.
VirtualBoard::VirtualBoard(BoardSetup setup) : setup_(std::move(setup)) {
    std::string field = "00";
    for (const char digit : setup_.code) field += {'0', digit};
    setup_.memory.replace(kCodeField, field.size(), field);
}

std::string VirtualBoard::CodeIn(const std::string& memory) {
    std::string code;
    // Takes every second character from 0x47, so 000102030405 yields 12345.
    for (std::size_t i = 0; i < kCodeDigits; ++i) code += memory[kCodeField + 3 + 2 * i];
    const bool digits =
        std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Any non-digit gives an empty result, and the caller then keeps the old code.
    return digits ? code : std::string{};
}

std::size_t VirtualBoard::FrameLength() const {
    switch (mode_) {
        case Mode::Code:
            return kCodeFrameSize;
        case Mode::Ready:
            return kCommandSize;
        case Mode::Writing:
            return kChunkSize;
        case Mode::Aligning:
            // Idle never collects frames, so its handshake length only closes the switch.
            return kAlignment[alignStep_].frame.empty() ? 2 : kAlignment[alignStep_].frame.size();
        case Mode::Idle:
            break;
    }
    return kHandshakeSize;
}

std::vector<BoardEvent> VirtualBoard::Feed(std::uint8_t byte) {
    std::vector<BoardEvent> events;
    recent_.push_back(byte);
    // Kept in every mode, so a greeting is recognised even part-way through a frame, and the
    // partial frame is dropped.
    if (recent_.size() > kHandshakeSize) recent_.erase(recent_.begin());
    const bool greeted = recent_.size() == kHandshakeSize &&
                         std::equal(kIdentity.begin(), kIdentity.end(), recent_.begin()) &&
                         (byte == kTransferMark || byte == kAlignmentMark);
    // A greeting or End starts over whatever the board was doing.
    if (greeted) {
        BoardEvent e{recent_,
                     {kHandshakeAck},
                     true,
                     false,
                     byte == kTransferMark ? "transfer handshake" : "alignment handshake"};
        mode_ = byte == kTransferMark ? Mode::Code : Mode::Aligning;
        alignStep_ = 0;
        alignCode_.clear();
        frame_.clear();
        events.push_back(std::move(e));
        return events;
    }
    // Checked before the byte joins a frame, so 'e' ends any mode. Chunk characters are uppercase
    // hex and are never this byte.
    if (byte == kEnd) {
        BoardEvent e{{byte}, {}, true, false, "end"};
        mode_ = Mode::Idle;
        frame_.clear();
        events.push_back(std::move(e));
        return events;
    }
    if (mode_ == Mode::Idle) return events;  // the identity word is watched in `recent_`
    frame_.push_back(byte);
    // A frame is handed over exactly at its mode's length, so bytes never pile up past it.
    if (frame_.size() == FrameLength()) TakeFrame(events);
    return events;
}

void VirtualBoard::TakeFrame(std::vector<BoardEvent>& events) {
    BoardEvent event{frame_, {}, false, false, {}};
    // Cleared before the handler runs, so a mode it switches to starts with an empty frame and its
    // own length.
    frame_.clear();
    switch (mode_) {
        case Mode::Code:
            TakeCode(event);
            break;
        case Mode::Ready:
            TakeCommand(event);
            break;
        case Mode::Writing:
            TakeChunk(event);
            break;
        case Mode::Aligning:
            TakeAlignment(event);
            break;
        case Mode::Idle:
            break;
    }
    events.push_back(std::move(event));
}

void VirtualBoard::TakeCode(BoardEvent& event) {
    const std::string code(event.received.begin(), event.received.begin() + 5);
    const bool framed = event.received[5] == '\r' && event.received[6] == '\n';
    // A wrong code, a missing CR LF or the wrongCode fault refuses the code and drops to Idle, so
    // the program has to greet again.
    const bool right = framed && code == setup_.code && !setup_.faults.wrongCode;
    event.replies = {right ? kCodeAccepted : kCodeRefused};
    event.remark = right ? "access code accepted" : "access code refused";
    mode_ = right ? Mode::Ready : Mode::Idle;
}

// A read leaves the board in Ready. An unknown command gets no reply and also stays in Ready.
void VirtualBoard::TakeCommand(BoardEvent& event) {
    const std::string command(event.received.begin(), event.received.end());
    if (command == "02\r\n") {
        event.replies = ReadStream();
        event.stopsStream = true;
        event.remark = "read";
    } else if (command == "03\r\n") {
        mode_ = Mode::Writing;
        incoming_.clear();
        event.remark = "write";
    } else {
        event.remark = "unknown command";
    }
}

std::vector<Bytes> VirtualBoard::ReadStream() const {
    std::vector<Bytes> frames;
    const std::string& m = setup_.memory;
    // Each frame is four characters, LF CR, four characters, LF CR. Frame f starts at character
    // 8f, so frame 3 carries characters 24 to 31.
    for (int f = 0; f < kDataFrames; ++f) {
        // missingFrame counts from 1; a value of 0 skips no frame.
        if (f + 1 == setup_.faults.missingFrame) continue;
        const std::size_t at = kCharsPerFrame * static_cast<std::size_t>(f);
        Bytes frame(m.begin() + at, m.begin() + at + 4);
        frame.insert(frame.end(), {'\n', '\r'});
        frame.insert(frame.end(), m.begin() + at + 4, m.begin() + at + 8);
        frame.insert(frame.end(), {'\n', '\r'});
        frames.push_back(std::move(frame));
    }
    // The end frame carries the memory's next characters, which the program does not take.
    Bytes end(m.begin() + kDataFrames * kCharsPerFrame,
              m.begin() + kDataFrames * kCharsPerFrame + 6);
    end.insert(end.end(), {'\n', '\r'});
    // Overwrites the end frame's LF CR with two '0' characters.
    if (setup_.faults.brokenEnd) end[6] = end[7] = '0';
    frames.push_back(std::move(end));
    return frames;
}

void VirtualBoard::TakeChunk(BoardEvent& event) {
    const Bytes& f = event.received;
    const bool fits = f[4] == '\r' && f[5] == '\n' && std::all_of(f.begin(), f.begin() + 4, IsHex);
    // A broken chunk is neither stored nor answered, and the mode stays Writing, so a resent chunk
    // is taken.
    if (!fits) {
        event.remark = "broken chunk";
        return;  // no acknowledgement
    }
    incoming_.append(f.begin(), f.begin() + 4);
    if (incoming_.size() < kBoardMemorySize) {
        event.replies = {kChunkAck};
        return;
    }
    // Only a complete block replaces the memory; until then the old memory is still what a read
    // returns.
    setup_.memory = incoming_;
    // The access code travels in the block.
    if (const std::string code = CodeIn(incoming_); !code.empty()) setup_.code = code;
    event.replies = {kWriteEnd};
    event.memoryStored = true;
    event.remark = "memory written, access code " + setup_.code;
    // Back to Ready, so a read or another write can follow without a new code.
    mode_ = Mode::Ready;
}

void VirtualBoard::TakeAlignment(BoardEvent& event) {
    const AlignmentFrame& step = kAlignment[alignStep_];
    const Bytes& f = event.received;
    if (step.frame.empty()) {
        // A digit arrives as the digit minus 0x20, then 0x00: 0x13, 0x00 adds '3'. Anything else
        // drops the board to Idle without a reply.
        if (f[1] != 0x00 || f[0] < 0x10 || f[0] > 0x19) {
            event.remark = "broken code digit";
            mode_ = Mode::Idle;
            return;
        }
        alignCode_ += static_cast<char>(f[0] + 0x20);
    } else if (f != step.frame) {
        event.remark = "unexpected alignment frame";
        mode_ = Mode::Idle;
        return;
    }
    const bool refused =
        alignStep_ == kCodeJudged && (alignCode_ != setup_.code || setup_.faults.wrongCode);
    if (step.reply) event.replies = {refused ? kRefusedB : *step.reply};
    event.remark =
        refused ? "alignment code refused" : "alignment step " + std::to_string(alignStep_);
    ++alignStep_;
    // A refusal or the end of the 15 steps needs a new greeting.
    if (refused || alignStep_ == kAlignment.size()) mode_ = Mode::Idle;
    // Cleared once step 0 is passed, so only the digits of steps 1 to 5 make up the code.
    if (alignStep_ == kFirstDigit) alignCode_.clear();
}

}  // namespace sim
