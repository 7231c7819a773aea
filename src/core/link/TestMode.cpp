/*
 * Drives the radio's test mode through the transfer class's port and status. Run opens the port,
 * enters test mode and compares the radio's test records with the image. It then hands itself to a
 * session callback, which calls the command methods and leaves test mode. Each command sends a few
 * bytes and waits for an acknowledgement or a data frame, changing TestState only on success.
 * Repetition after a failure rests on the status's retryRequested flag, which both Run's loop and
 * the commands test.
 */
#include "core/link/TestMode.h"

#include <algorithm>

#include "core/link/LinkTexts.h"
#include "core/model/Frequency.h"

namespace tarnwick::link {

CTestMode::CTestMode(CRadioTransfer& link) : link_(link) {}

bool CTestMode::Run(const ConfigImage* image, const std::function<void(CTestMode&)>& session) {
    LinkStatus& st = link_.Status();
    LinkPort& port = link_.Port();
    link_.ForgetEarlierRefusal();
    bool ran = false;
    for (;;) {
        if (st.retryRequested) {
            // The radio may still be in test mode from the attempt that failed.
            port.WriteByte(wire::End);
            port.WriteByte(wire::End);
            link_.Pause(link_.Timing().retryPauseMs);
        }
        st.retryRequested = false;
        st.testMode = true;
        st.dataMismatch = false;
        if (!link_.OpenAndSettle()) break;
        if (Enter()) {
            // The 128 record bytes read at entry must equal the image's test area; without an
            // image there is nothing to compare.
            st.dataMismatch = image && !std::equal(records_.begin(), records_.end(),
                                                   image->Raw().begin() + off::TestArea);
            if (st.dataMismatch) {
                port.WriteByte(wire::End);
                // On a mismatch the radio is told to end and the session does not run.
                link_.WaitEnd();
                link_.Ui().Ask(
                    {txt::TestRecordsDiffer, 0, txt::ErrorCaption, Icon::Error, Buttons::Ok});
            } else {
                link_.WaitEnd();
                ran = true;
                session(*this);
            }
        }
        // A refused identity has closed the port and ended the conversation.
        if (st.transferAborted || !st.retryRequested) break;
    }
    st.testMode = false;
    port.SetOpen(false);
    return ran;
}

// "TUNING ", identity, alignment values and the sixteen test records.
bool CTestMode::Enter() {
    LinkStatus& st = link_.Status();
    link_.SendTuning();
    link_.ReadAck();
    if (!st.replyReady) return false;
    link_.ReadIdentity();
    if (st.linkRefused || !st.replyReady) return false;
    link_.WaitBegin();
    if (!ReadAlignment(false)) return false;
    return ReadTestRecords();
}

bool CTestMode::ReadTestRecords() {
    LinkStatus& st = link_.Status();
    // A radio may answer NAK for a record it holds no frequency for.
    st.nakAccepted = true;
    bool ok = true;
    // Record n lands at byte 8 × (n − 1), so record 3 takes bytes 16 to 23. The first failure
    // stops the loop.
    for (int n = 1; ok && n <= kTestChannels; ++n) {
        ok = Request({wire::TestChannel, static_cast<std::uint8_t>(n)},
                     records_.data() + kTestRecordSize * (n - 1), kTestRecordSize, false);
    }
    // Reset whether or not every record was read.
    st.nakAccepted = false;
    return ok;
}

bool CTestMode::Request(std::initializer_list<std::uint8_t> bytes, std::uint8_t* reply,
                        std::size_t size, bool retry) {
    LinkStatus& st = link_.Status();
    do {
        st.retryRequested = false;
        link_.Port().Write(bytes.begin(), bytes.size());
        // A failed receive goes to the loop test; the request repeats only with retry and a retry
        // request.
        if (!link_.ReceiveFrame(reply, size)) continue;
        link_.SendAckAndRead();
        // Success needs a reply after the acknowledgement.
        if (st.replyReady) return true;
    } while (retry && st.retryRequested);
    return false;
}

bool CTestMode::Command(std::initializer_list<std::uint8_t> bytes, bool retry) {
    LinkStatus& st = link_.Status();
    do {
        st.retryRequested = false;
        link_.Port().Write(bytes.begin(), bytes.size());
        link_.ReadAck();
        if (st.replyReady) return true;
    } while (retry && st.retryRequested);
    return false;
}

bool CTestMode::SelectChannel(int n, bool retry) {
    TestRecord record{};
    if (!Request({wire::TestChannel, static_cast<std::uint8_t>(n)}, record.data(), record.size(),
                 retry))
        return false;
    // State changes only after the radio answered.
    state_.channel = n;
    state_.record = record;
    return true;
}

bool CTestMode::SelectPattern(int s, bool retry) {
    if (!Command({wire::Signalling, static_cast<std::uint8_t>(s)}, retry)) return false;
    state_.pattern = s;
    return true;
}

bool CTestMode::SetBandwidth(bool wide) {
    if (!Command({wide ? wire::Wide : wire::Narrow}, true)) return false;
    state_.wide = wide;
    return true;
}

bool CTestMode::SetTransmitter(bool on) {
    if (!Command({wire::Transmitter, on ? wire::Begin : wire::Finish}, true)) return false;
    state_.ptt = on;
    return true;
}

bool CTestMode::TransmitterOff() {
    // When already off, no command is sent and the result is true.
    return !state_.ptt || SetTransmitter(false);
}

bool CTestMode::StepVolume(bool up) {
    if (!Command({wire::Volume, up ? wire::VolumeUp : wire::VolumeDown}, true)) return false;
    // The count is kept within 0 to 31 even though the command is sent at a limit: at 31 a step up
    // stays 31.
    state_.volume = std::clamp(state_.volume + (up ? 1 : -1), 0, kMaxVolume);
    return true;
}

bool CTestMode::ReadAlignment(bool retry) {
    AlignmentValues values{};
    if (!Request({wire::Enq}, values.data(), values.size(), retry)) return false;
    // Both copies are replaced by the values just read.
    state_.asRead = values;
    state_.working = values;
    return true;
}

bool CTestMode::StartAdjusting(std::uint8_t code, bool retry) {
    // Adjusting a code is framed by {code, Begin} and {code, Finish}, with {code, SetValue, value}
    // sent between them.
    return Command({code, wire::Begin}, retry);
}

bool CTestMode::SetAlignment(std::uint8_t code, std::uint8_t value, bool retry) {
    return Command({code, wire::SetValue, value}, retry);
}

bool CTestMode::EndAdjusting(std::uint8_t code, bool retry) {
    return Command({code, wire::Finish}, retry);
}

void CTestMode::Leave() {
    link_.Port().WriteByte(wire::End);
}

std::string TestRecordFrequency(const std::uint8_t* bytes) {
    const auto units = DecodeFrequency(bytes);
    // Empty when DecodeFrequency finds no frequency.
    return units ? FormatFrequency(*units) + "MHz" : std::string();
}

std::vector<int> FilledTestChannels(const ConfigImage& image) {
    std::vector<int> channels;
    for (int n = 1; n <= kTestChannels; ++n)
        if (image[off::TestArea + kTestRecordSize * (n - 1)] != 0xFF) channels.push_back(n);
    return channels;
}

}  // namespace tarnwick::link
