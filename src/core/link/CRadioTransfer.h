#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/link/LinkPort.h"
#include "core/link/LinkStatus.h"
#include "core/link/LinkUi.h"
#include "core/model/ConfigImage.h"

namespace tarnwick::link {

namespace wire {
constexpr std::uint8_t Stx = 0x02;
constexpr std::uint8_t Enq = 0x05;
constexpr std::uint8_t Ack = 0x06;
constexpr std::uint8_t Nak = 0x15;
constexpr std::uint8_t Version = 'P';
constexpr std::uint8_t ReadRequest = 'R';
constexpr std::uint8_t DataFrame = 'W';
constexpr std::uint8_t End = 'E';
constexpr std::uint8_t Abort = 'e';
constexpr std::uint8_t InfoReply = 'N';
constexpr const char* Program = "PROGRAM";
constexpr const char* Tuning = "TUNING ";
constexpr const char* InfoRequest = "NRK";
constexpr std::size_t BlockSize = 16;
constexpr std::size_t BlockFrameSize = 4 + BlockSize;
}  // namespace wire

// The pauses and waits of the conversation; tests shorten them.
struct LinkTiming {
    int openPauseMs = 200;     // after opening the port, before the first command
    int endPauseMs = 250;      // before closing after a read, before the last "E" of a short write
    int replyTimeoutMs = 300;  // a reply must be complete within this
    int retryPauseMs = 1000;   // after the two "E" that clear a test mode left hanging
};

// Answer to the information request: the 16 bytes of the radio's information text and
// the 8 characters of its identity text.
struct RadioInfoReply {
    std::array<std::uint8_t, 16> text{};
    std::string identity;
};

// Opens the port; when it fails, closes it again and says so, naming the port.
bool OpenOrReport(LinkPort& port, LinkUi& ui);

// The programming conversation with the radio: synchronous, one transfer at a time.
// Results travel in the link status; questions go through the LinkUi.
class CRadioTransfer {
public:
    CRadioTransfer(LinkPort& port, LinkUi& ui, LinkTiming timing = {});

    LinkStatus& Status() { return status_; }
    const LinkStatus& Status() const { return status_; }
    LinkUi& Ui() { return ui_; }
    LinkPort& Port() { return port_; }
    const LinkTiming& Timing() const { return timing_; }
    // With service mode on, radios without the capability bit may be read.
    void SetServiceMode(bool on) { serviceMode_ = on; }
    bool ServiceMode() const { return serviceMode_; }

    // Building blocks, shared with the other radio operations.
    void OpenLink();
    // Opens the link and pauses before the first command; false when the port failed.
    bool OpenAndSettle();
    void Pause(int ms);
    void WaitForBytes(std::size_t count);
    void ReadAck();
    void CommError();
    void SendProgram();
    void SendTuning();
    void SendInfoRequest();
    void SendStx();
    void EnterProgramming();
    // A refusal ends one conversation only; the next starts clean.
    void ForgetEarlierRefusal();
    // The identity exchange after programming mode was entered. On a write, `image` is
    // the image about to be written (its identity is checked against the radio's).
    void ReadIdentity(const ConfigImage* image = nullptr);
    // The identity reply of the last exchange.
    const std::array<std::uint8_t, 8>& Identity() const { return identity_; }
    // Waits for a reply of exactly `size` bytes (first byte `type` when given) and reads it;
    // otherwise the communication-error dialog runs and false is returned.
    bool ReceiveFrame(std::uint8_t* frame, std::size_t size,
                      std::optional<std::uint8_t> type = std::nullopt);
    // Acknowledges a reply just taken and reads the radio's acknowledgement.
    void SendAckAndRead();
    // The test-mode wait window; a communication error takes it down as well.
    void WaitBegin();
    void WaitEnd();

    // Read: true when the whole memory arrived; ReadData() then holds it
    // (0x400..0x7FF stay 0xFF on a 1024-byte radio).
    bool ReadTransfer();
    const ConfigImage::Bytes& ReadData() const { return readData_; }
    // Write: true when the radio took every block (the done message was shown, unless
    // `announce` is false). SentData() and SentBlocks() then tell what went out.
    bool WriteTransfer(ConfigImage& image, bool announce = true);
    const ConfigImage::Bytes& SentData() const { return sentData_; }
    // Start addresses of the 16-byte blocks the last write sent.
    const std::vector<std::size_t>& SentBlocks() const { return sentBlocks_; }
    // Radio information; true when the reply arrived (the dialog is to be shown).
    bool RadioInformation(RadioInfoReply& reply);

    // The steps of a read and a write; public for the tests.
    void ReadPassword();
    void ReadBlocks();
    void WriteBlocks(ConfigImage& image);

private:
    bool StartProgramming();
    void QueryVersion();
    void CheckWriteIdentity(const ConfigImage& image);
    void Refuse();
    void ProgressBegin(int captionId, int maximum);
    void ProgressEnd();
    bool ReadReply(std::uint8_t* bytes, std::size_t count);
    void SendReadRequest(std::uint8_t high, std::uint8_t low, std::uint8_t length);

    LinkPort& port_;
    LinkUi& ui_;
    LinkTiming timing_;
    LinkStatus status_;
    bool serviceMode_ = false;
    bool progressShown_ = false;
    bool waitShown_ = false;
    std::array<std::uint8_t, 8> identity_{};
    ConfigImage::Bytes readData_{};
    ConfigImage::Bytes sentData_{};
    std::vector<std::size_t> sentBlocks_;
    std::string password_;
    std::string messageLine1_;
    std::string messageLine2_;
};

}  // namespace tarnwick::link
