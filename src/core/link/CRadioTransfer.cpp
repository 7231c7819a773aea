/*
 * Runs the low-level half of the radio programming conversation over a LinkPort: opening the port,
 * waiting for a reply of an exact byte count, the acknowledgement handshake, the
 * communication-error dialog, and the identity and version exchange. Results travel through the
 * shared `status_` flags rather than return values. WaitForBytes sets `replyReady` or `timedOut`,
 * and any failed step clears `replyReady` and runs CommError, whose answer sets `retryRequested`
 * or `commCancelled`. A transfer opens the port, enters programming mode and then calls
 * ReadIdentity, checking `replyReady` after each step.
 */
#include "core/link/CRadioTransfer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/link/LinkTexts.h"
#include "core/model/ModelTable.h"

namespace tarnwick::link {

namespace {
// A model passes when the model table knows it (index not negative) or it is a blank radio code.
bool Accepted(const std::string& model) {
    return ModelIndex(model) >= 0 || IsBlankRadioCode(model);
}

// A data frame's length byte must count the data it carries: a wrong one would shift the
// rest of the image. The address is not compared.
bool FrameFits(const std::uint8_t* frame, std::size_t size, std::optional<std::uint8_t> type) {
    // Without an expected type only the size counts, and WaitForBytes has already matched that.
    if (!type) return true;
    if (frame[0] != *type) return false;
    // A block frame of 20 bytes (BlockFrameSize) must carry 16 in byte 3, its size less the 4
    // header bytes. Other frame types pass once the first byte matches.
    return *type != wire::DataFrame || frame[3] == size - 4;
}
}  // namespace

CRadioTransfer::CRadioTransfer(LinkPort& port, LinkUi& ui, LinkTiming timing)
    : port_(port), ui_(ui), timing_(timing) {
    // The header says bytes 0x400..0x7FF stay 0xFF after reading a 1024-byte radio, and this fill
    // is what supplies that value.
    readData_.fill(0xFF);
}

bool OpenOrReport(LinkPort& port, LinkUi& ui) {
    if (port.SetOpen(true)) return true;
    // A failed open is followed by a close, so later calls start from a closed port.
    port.SetOpen(false);
    // A permission refusal gets its own text. The device name is sent as the message's detail
    // line.
    const int text = port.OpenRefusedByPermission() ? txt::PortPermission : txt::PortOpenFailed;
    ui.Ask({text, 0, txt::ErrorCaption, Icon::Error, Buttons::Ok, false, port.DeviceName()});
    return false;
}

void CRadioTransfer::OpenLink() {
    status_.portFailed = !OpenOrReport(port_, ui_);
}

bool CRadioTransfer::OpenAndSettle() {
    OpenLink();
    // The pause runs even when the open failed.
    Pause(timing_.openPauseMs);
    return !status_.portFailed;
}

void CRadioTransfer::Pause(int ms) {
    // A zero or negative time skips the sleep, as shortened test timings need.
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void CRadioTransfer::WaitForBytes(std::size_t count) {
    using Clock = std::chrono::steady_clock;
    status_.replyReady = false;
    status_.timedOut = false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timing_.replyTimeoutMs);
    for (;;) {
        const int waiting = port_.BytesWaiting();
        // The count must match exactly. If 9 bytes wait for an 8-byte reply, the loop runs until
        // the deadline and reports a timeout. The -1 of a never-opened port also ends in a
        // timeout.
        if (waiting == static_cast<int>(count)) {
            status_.replyReady = true;
            return;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            status_.timedOut = true;
            return;
        }
        // Too many bytes never become the right count; the rest of the burst is let in
        // until the deadline, so the next command starts on a quiet line.
        port_.WaitForInput(static_cast<int>(std::min<long long>(left, 20)));
        ui_.Idle();
    }
}

bool CRadioTransfer::ReadReply(std::uint8_t* bytes, std::size_t count) {
    if (port_.Read(bytes, count)) return true;
    // Only the flag is cleared; the caller decides whether to report the failure.
    status_.replyReady = false;
    return false;
}

bool CRadioTransfer::ReceiveFrame(std::uint8_t* frame, std::size_t size,
                                  std::optional<std::uint8_t> type) {
    WaitForBytes(size);
    // The checks run in order: timeout, then the read, then the contents. Each failure ends in the
    // same dialog.
    if (!status_.timedOut && ReadReply(frame, size) && FrameFits(frame, size, type)) return true;
    // WaitForBytes may have set the flag before the read or the content check failed.
    status_.replyReady = false;
    CommError();
    return false;
}

void CRadioTransfer::ReadAck() {
    WaitForBytes(1);
    bool accepted = false;
    std::uint8_t ack = 0;
    if (status_.replyReady && ReadReply(&ack, 1)) {
        // NAK counts as success only while `nakAccepted` is set; any other byte clears
        // `replyReady`.
        accepted = ack == wire::Ack || (ack == wire::Nak && status_.nakAccepted);
        if (!accepted) status_.replyReady = false;
    }
    if (!accepted) CommError();
}

void CRadioTransfer::SendAckAndRead() {
    // Bytes beyond the frame just taken mean the reply was longer than expected; they are
    // not purged away unseen. One still on the wire arrives with the acknowledgement and
    // spoils it, with the same outcome.
    if (port_.BytesWaiting() > 0) {
        status_.replyReady = false;
        CommError();
        return;
    }
    port_.WriteByte(wire::Ack);
    ReadAck();
}

void CRadioTransfer::CommError() {
    // Cleared first so that the flag reflects only this dialog's answer.
    status_.commCancelled = false;
    ProgressEnd();
    // Both windows come down before the modal dialog. The shown-flags make this harmless when
    // neither window is open.
    WaitEnd();
    const Answer a =
        ui_.Ask({txt::CommError, 0, txt::ErrorCaption, Icon::Error, Buttons::RetryCancel});
    if (a == Answer::Retry) {
        status_.retryRequested = true;
        // A dead handle fails again however often it is tried; the device may be back.
        if (port_.LineLost()) {
            port_.SetOpen(false);
            port_.SetOpen(true);
        }
        return;
    }
    status_.retryRequested = false;
    status_.commCancelled = true;
    // On Cancel the radio is told End and then Abort.
    port_.WriteByte(wire::End);
    port_.WriteByte(wire::Abort);
}

void CRadioTransfer::SendProgram() {
    port_.WriteString(wire::Program);
}

void CRadioTransfer::SendTuning() {
    port_.WriteString(wire::Tuning);
}

void CRadioTransfer::SendInfoRequest() {
    port_.WriteString(wire::InfoRequest);
}

void CRadioTransfer::SendStx() {
    port_.WriteByte(wire::Stx);
}

void CRadioTransfer::EnterProgramming() {
    SendProgram();
    ReadAck();
}

void CRadioTransfer::Refuse() {
    // `transferAborted` tells callers that the port is already closed and must not be used
    // further.
    status_.writing = status_.reading = status_.testMode = false;
    port_.WriteByte(wire::End);
    port_.SetOpen(false);
    status_.linkRefused = true;
    status_.transferAborted = true;
}

void CRadioTransfer::ForgetEarlierRefusal() {
    status_.linkRefused = false;
    status_.transferAborted = false;
}

void CRadioTransfer::ReadIdentity(const ConfigImage* image) {
    ForgetEarlierRefusal();
    SendStx();
    for (;;) {
        // The 8-byte identity frame carries no type byte to check.
        if (!ReceiveFrame(identity_.data(), identity_.size())) return;
        SendAckAndRead();
        // After a communication error the caller's retry point takes over.
        if (!status_.replyReady) return;

        const std::string model(identity_.begin(), identity_.begin() + 5);
        // The low nibble of byte 5 picks the variant, so 0x31 gives 1 and sets `variantOne`.
        status_.variantZero = (identity_[5] & 0x0F) == 0;
        status_.variantOne = (identity_[5] & 0x0F) == 1;
        bool refused = !Accepted(model);
        if (!refused && status_.reading) {
            QueryVersion();
            if (!status_.replyReady) return;
            status_.blankIdentity = IsBlankRadioCode(model);
            // Reading needs bit 0x40 of identity byte 6 unless service mode is on.
            if (!(identity_[6] & 0x40) && !serviceMode_) {
                ui_.Ask({txt::ReadNotAllowed, 0, txt::ErrorCaption, Icon::Error, Buttons::Ok});
                Refuse();
                return;
            }
        } else if (!refused && status_.writing) {
            QueryVersion();
            if (!status_.replyReady) return;
            // Here `linkRefused` can come only from QueryVersion, because it was cleared at the
            // start. It refuses only for a second-generation image.
            refused = image && IsSecondGeneration(*image) && status_.linkRefused;
            // May itself Refuse, or set `userCancelled` and return normally.
            if (!refused && image) CheckWriteIdentity(*image);
        }
        // Transfers that are neither reading nor writing skip the version query and return here.
        if (!refused) return;

        const Answer a = ui_.Ask(
            {txt::ModelNotAccepted, 0, txt::ErrorCaption, Icon::Error, Buttons::RetryCancel});
        if (a != Answer::Retry) {
            Refuse();
            return;
        }
        // Retry sends STX again and repeats the whole identity exchange.
        SendStx();
    }
}

void CRadioTransfer::QueryVersion() {
    status_.largeMemory = false;
    port_.WriteByte(wire::Version);
    std::array<std::uint8_t, 10> version{};
    WaitForBytes(version.size());
    // A timeout fails a write. On a read the radio counts as a 1024-byte one and the exchange
    // continues as good.
    if (status_.timedOut) {
        if (status_.writing) {
            CommError();
            return;
        }
        // A radio that does not answer is a 1024-byte radio; the identity exchange stands.
        status_.timedOut = false;
        status_.replyReady = true;
        return;
    }
    if (!ReadReply(version.data(), version.size())) {
        CommError();
        return;
    }
    SendAckAndRead();
    // Version byte 1 equal to '3' marks a 2048-byte radio; anything else leaves `largeMemory`
    // false.
    status_.largeMemory = version[1] == '3';
    if (status_.writing && version[6] == 0xFF && status_.variantOne) status_.linkRefused = true;
}

void CRadioTransfer::CheckWriteIdentity(const ConfigImage& image) {
    status_.userCancelled = false;
    // Cancel is the default here. Declining sets only `userCancelled` and does not end the
    // conversation with Refuse.
    if (!status_.largeMemory && ui_.Ask({txt::SmallMemoryWrite, 0, txt::ErrorCaption, Icon::Error,
                                         Buttons::OkCancel, true}) != Answer::Ok) {
        status_.userCancelled = true;
        return;
    }
    // Compares the first six identity bytes, variant byte included, with the image's model code. A
    // match needs no question.
    if (std::equal(identity_.begin(), identity_.begin() + 6, image.Raw().begin() + off::ModelCode))
        return;
    if (ui_.Ask({txt::IdentityDiffers, 0, txt::ConfirmCaption, Icon::Warning, Buttons::OkCancel,
                 true}) != Answer::Ok)
        Refuse();
}

void CRadioTransfer::ProgressBegin(int captionId, int maximum) {
    ui_.ProgressBegin(captionId, maximum);
    // The shown-flags let ProgressEnd and WaitEnd close only windows that are actually open.
    progressShown_ = true;
}

void CRadioTransfer::WaitBegin() {
    ui_.WaitBegin(txt::TestModeCaption, txt::TestModeWait);
    waitShown_ = true;
}

void CRadioTransfer::WaitEnd() {
    if (!waitShown_) return;
    waitShown_ = false;
    ui_.WaitEnd();
}

void CRadioTransfer::ProgressEnd() {
    if (!progressShown_) return;
    progressShown_ = false;
    ui_.ProgressEnd();
}

}  // namespace tarnwick::link
