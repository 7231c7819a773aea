// The read and write transfers, the password read and the information request.
#include <algorithm>

#include "core/link/CRadioTransfer.h"
#include "core/link/LinkTexts.h"
#include "core/model/DataFile.h"
#include "core/model/Snapshot.h"

namespace tarnwick::link {

namespace {
// The password field is 10 bytes at this address, read with its own request before the memory
// blocks.
constexpr std::size_t kPasswordAddress = 0x0D0;
constexpr std::size_t kPasswordSize = 10;
// Both message lines together, read in one request; the second line starts off::MessageLineSize
// bytes in.
constexpr std::size_t kMessageSize = 64;
// In the image sent, a 10-byte field here that is all unset gets its first byte set to 0x00.
constexpr std::size_t kPasswordFillAddress = 0x1D0;
constexpr std::size_t kSkippedFrom = 0x340;  // 0x340..0x37F is never written
constexpr std::size_t kSkippedTo = 0x380;
constexpr std::size_t kReservedBlock = 0x3E0;  // never written; a short radio ends here
// 0x3E0 in decimal. A short radio's write stops here, and this is also the short write's progress
// total.
constexpr int kShortWriteEnd = 992;

// A text taken from radio bytes up to the first 0xFF.
std::string UpToUnset(const std::uint8_t* bytes, std::size_t size) {
    const auto end = std::find(bytes, bytes + size, 0xFF);
    return std::string(bytes, end);
}

}  // namespace

// A four-byte request: code, address high byte, address low byte, byte count. The data frames
// received in reply carry a four-byte header before the bytes.
void CRadioTransfer::SendReadRequest(std::uint8_t high, std::uint8_t low, std::uint8_t length) {
    const std::uint8_t frame[] = {wire::ReadRequest, high, low, length};
    port_.Write(frame, sizeof frame);
}

// Opens the port and enters programming mode. While no reply is ready and a retry was asked for,
// the port is opened again before the next try. True does not mean the radio answered: callers
// check replyReady.
bool CRadioTransfer::StartProgramming() {
    if (!OpenAndSettle()) return false;
    for (;;) {
        EnterProgramming();
        if (status_.replyReady || !status_.retryRequested) return true;
        // Before programming mode a retry starts from the port again.
        status_.retryRequested = false;
        if (!OpenAndSettle()) return false;
    }
}

void CRadioTransfer::ReadPassword() {
    std::uint8_t frame[4 + kMessageSize];
    // A failed receive jumps to the loop test, so the request is repeated only when a retry was
    // asked for.
    do {
        status_.retryRequested = false;
        SendReadRequest(0x00, kPasswordAddress, kPasswordSize);
        if (!ReceiveFrame(frame, 4 + kPasswordSize, wire::DataFrame)) continue;
        password_ = UpToUnset(frame + 4, kPasswordSize);
        // The password counts as set when its first byte is not unset; its text is the bytes up to
        // the first 0xFF.
        status_.passwordSet = frame[4] != 0xFF;
        SendAckAndRead();
    } while (status_.retryRequested);

    // Only a set password needs the message lines, which the password dialog shows.
    if (status_.replyReady && status_.passwordSet) {
        do {
            status_.retryRequested = false;
            SendReadRequest(off::MessageLine1 >> 8, off::MessageLine1 & 0xFF, kMessageSize);
            if (ReceiveFrame(frame, sizeof frame, wire::DataFrame)) {
                messageLine1_ = MessageLine(frame + 4);
                messageLine2_ = MessageLine(frame + 4 + off::MessageLineSize);
                SendAckAndRead();
                if (status_.replyReady) {
                    // Only an exact match is accepted; a wrong entry shows an error and returns
                    // false to the dialog.
                    const auto accept = [this](const std::string& typed) {
                        if (typed == password_) return true;
                        ui_.Ask(
                            {txt::WrongPassword, 0, txt::ErrorCaption, Icon::Error, Buttons::Ok});
                        return false;
                    };
                    // A dialog that ends without acceptance clears replyReady, which ends the
                    // conversation below.
                    if (!ui_.AskPassword(accept, messageLine1_, messageLine2_))
                        status_.replyReady = false;
                }
            }
        } while (status_.retryRequested);
    }

    // Any failure here ends the conversation: the End byte is sent, reading is cleared and the
    // port is closed.
    if (!status_.replyReady) {
        port_.WriteByte(wire::End);
        status_.reading = false;
        port_.SetOpen(false);
    }
}

// Requests 4 blocks, or 8 with large memory, each as 16 requests with offsets 0x00 to 0xF0.
// Example: block 1, offset 0x30 sends high byte 1, low byte 0x30. The replies fill readData_ in
// request order. The progress value is the byte count so far.
void CRadioTransfer::ReadBlocks() {
    std::size_t index = 0;
    const int lastBlock = status_.largeMemory ? 7 : 3;
    std::uint8_t frame[wire::BlockFrameSize];
    for (int b = 0; b <= lastBlock; ++b) {
        for (int o = 0x00; o <= 0xF0; o += 0x10) {
            SendReadRequest(static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(o),
                            wire::BlockSize);
            if (!ReceiveFrame(frame, sizeof frame, wire::DataFrame)) return;
            std::copy_n(frame + 4, wire::BlockSize,
                        readData_.begin() + static_cast<std::ptrdiff_t>(index));
            index += wire::BlockSize;
            ui_.ProgressSet(static_cast<int>(index));
            SendAckAndRead();
            // A failure returns without the End byte; only a complete read sends it.
            if (!status_.replyReady || status_.timedOut) return;
        }
    }
    port_.WriteByte(wire::End);
}

void CRadioTransfer::WriteBlocks(ConfigImage& image) {
    // Sending changes the image: an all-unset password fill field gets 0x00 in its first byte,
    // before the copy kept in sentData_.
    if (std::all_of(image.Raw().begin() + kPasswordFillAddress,
                    image.Raw().begin() + kPasswordFillAddress + 10,
                    [](std::uint8_t v) { return v == 0xFF; }))
        image[kPasswordFillAddress] = 0x00;
    // The image may change after the write (references cleared); keep what the radio got.
    sentData_ = image.Raw();
    sentBlocks_.clear();
    // Block 0 starts at offset 0x20, so its first 32 bytes are not written.
    const std::size_t lastBlock = status_.largeMemory ? 7 : 3;
    std::uint8_t frame[wire::BlockFrameSize];
    for (std::size_t b = 0; b <= lastBlock; ++b) {
        for (std::size_t o = b == 0 ? 0x20 : 0x00; o <= 0xF0; o += 0x10) {
            std::size_t a = 256 * b + o;
            // At 0x340 the address jumps to 0x380 and o follows it, so the loop goes on with 0x390
            // next.
            if (a == kSkippedFrom) {
                a = kSkippedTo;
                o = a & 0xFF;
            }
            // A short radio ends at 0x3E0 with the End byte. A large one skips that 16-byte row
            // and goes on at 0x3F0.
            if (a == kReservedBlock) {
                if (!status_.largeMemory) {
                    ui_.ProgressSet(kShortWriteEnd);
                    Pause(timing_.endPauseMs);
                    port_.WriteByte(wire::End);
                    return;
                }
                a += 0x10;
                o = a & 0xFF;
            }
            frame[0] = wire::DataFrame;
            frame[1] = static_cast<std::uint8_t>(a >> 8);
            frame[2] = static_cast<std::uint8_t>(a & 0xFF);
            frame[3] = wire::BlockSize;
            std::copy_n(image.Raw().begin() + static_cast<std::ptrdiff_t>(a), wire::BlockSize,
                        frame + 4);
            port_.Write(frame, sizeof frame);
            // Each address sent is kept in order in sentBlocks_, which is cleared at the start of
            // each call.
            sentBlocks_.push_back(a);
            // Progress is the end address of the row just sent, so a short write ends at 992.
            ui_.ProgressSet(static_cast<int>(a + wire::BlockSize));
            // No purge here: Write already cleared the input, and the acknowledgement may
            // be in by now from a quick device.
            ReadAck();
            if (!status_.replyReady || status_.timedOut) return;
        }
    }
    port_.WriteByte(wire::End);
}

bool CRadioTransfer::ReadTransfer() {
    ForgetEarlierRefusal();
    // Bytes the read does not reach stay 0xFF in readData_.
    readData_.fill(0xFF);
    status_.retryRequested = false;
    // reading stays set on return; callers clear it.
    status_.reading = true;
    if (!StartProgramming()) return false;
    if (status_.replyReady) {
        do {
            status_.retryRequested = false;
            ReadIdentity();
            // An aborted identity returns at once, since that conversation is already over.
            if (status_.transferAborted) return false;
            status_.userCancelled = false;
            if (status_.replyReady) {
                ReadPassword();
                // ReadPassword has already closed the port when it cleared replyReady.
                if (!status_.replyReady) return false;
                // The progress total is the memory size, 2048 or 1024 bytes.
                ProgressBegin(txt::ReadProgressCaption, status_.largeMemory ? 2048 : 1024);
                ReadBlocks();
            }
        } while (status_.retryRequested);
    }
    Pause(timing_.endPauseMs);
    ProgressEnd();
    port_.SetOpen(false);
    // Success needs a working port, no abort, a reply on the last exchange and no timeout.
    return !status_.portFailed && !status_.transferAborted && status_.replyReady &&
           !status_.timedOut;
}

bool CRadioTransfer::WriteTransfer(ConfigImage& image, bool announce) {
    ForgetEarlierRefusal();
    status_.retryRequested = false;
    status_.writing = true;
    if (!StartProgramming()) {
        status_.writing = false;
        return false;
    }
    ImageSnapshot snapshot;
    bool snapshotTaken = false;
    if (status_.replyReady) {
        do {
            status_.retryRequested = false;
            ReadIdentity(&image);
            if (status_.transferAborted) return false;
            // A user cancel during the identity step sends the End byte and closes the port;
            // nothing is written.
            if (status_.userCancelled) {
                port_.WriteByte(wire::End);
                port_.SetOpen(false);
                status_.writing = false;
                return false;
            }
            // A short variant-0 radio gets the image as it is; afterwards references to
            // empty channels are cleared in the image.
            if (status_.replyReady && !status_.largeMemory && status_.variantZero &&
                image.VariantCode() == 0) {
                snapshot.Take(image);
                snapshotTaken = true;
            }
            if (status_.replyReady) {
                // The short total of 992 matches where WriteBlocks stops on a short radio.
                ProgressBegin(txt::WriteProgressCaption, status_.largeMemory ? 2048 : 992);
                WriteBlocks(image);
            }
        } while (status_.retryRequested);
    }
    status_.writing = false;
    ProgressEnd();
    port_.SetOpen(false);
    // The snapshot is taken before WriteBlocks changes the image. It is restored after the port
    // closes, whatever the write's outcome.
    if (snapshotTaken) snapshot.Restore(image);
    if (!status_.replyReady || status_.timedOut) return false;
    // With announce false the caller shows its own message, as WriteRadio does after verifying.
    if (announce) ui_.Ask({txt::WriteDone, 0, 0, Icon::Information, Buttons::Ok});
    return true;
}

// Asks the radio for its 25-byte information frame. The text is text.size() bytes from byte 1, and
// the identity is bytes 17 to 24.
bool CRadioTransfer::RadioInformation(RadioInfoReply& reply) {
    ForgetEarlierRefusal();
    if (!OpenAndSettle()) return false;
    std::uint8_t frame[25];
    for (;;) {
        status_.retryRequested = false;
        EnterProgramming();
        if (status_.replyReady) ReadIdentity();
        // A refused identity has ended the conversation and closed the port already.
        if (status_.transferAborted) return false;
        if (status_.replyReady) {
            SendInfoRequest();
            // Cleared before the receive, so a failed receive leaves identity empty.
            reply.identity.clear();
            if (ReceiveFrame(frame, sizeof frame, wire::InfoReply)) {
                SendAckAndRead();
                std::copy_n(frame + 1, reply.text.size(), reply.text.begin());
                reply.identity.assign(frame + 17, frame + 25);
            }
        }
        // A reply ends the loop. Without one, only a retry request goes round again; otherwise the
        // port closes and the result is false.
        if (status_.replyReady) break;
        if (!status_.retryRequested) {
            port_.SetOpen(false);
            return false;
        }
    }
    port_.WriteByte(wire::End);
    port_.SetOpen(false);
    return true;
}

}  // namespace tarnwick::link
