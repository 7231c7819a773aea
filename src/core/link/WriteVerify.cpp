/*
 * Checks a finished write by reading the radio back over the same port, timing and service mode,
 * then listing each byte of the written blocks that came back different. ReadBackUi wraps the
 * person's interface so the read-back answers its own password prompt from the sent data.
 * CompareWritten does the byte comparison, and DescribeMismatch turns one result into a text line.
 */
#include "core/link/WriteVerify.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/features/OptionalFeatures.h"
#include "core/model/ConfigImage.h"

namespace tarnwick::link {

namespace {

// Passes everything to the person's interface except the password prompt: the password is
// the one just written, so nobody needs to type it.
class ReadBackUi : public LinkUi {
public:
    ReadBackUi(LinkUi& inner, std::string password)
        : inner_(inner), password_(std::move(password)) {}

    Answer Ask(const Message& m) override { return inner_.Ask(m); }
    bool AskPassword(const std::function<bool(const std::string&)>& accept, const std::string&,
                     const std::string&) override {
        // The prompt texts are ignored; the stored password is offered once, and the result is
        // whatever accept returns.
        return accept(password_);
    }
    void ProgressBegin(int captionId, int maximum) override {
        inner_.ProgressBegin(captionId, maximum);
    }
    void ProgressSet(int position) override { inner_.ProgressSet(position); }
    void ProgressEnd() override { inner_.ProgressEnd(); }
    void Idle() override { inner_.Idle(); }

private:
    LinkUi& inner_;
    std::string password_;
};

}  // namespace

std::vector<VerifyMismatch> CompareWritten(const ConfigImage::Bytes& sent,
                                           const std::vector<std::size_t>& blocks,
                                           const ConfigImage::Bytes& read) {
    // Sorting the block starts puts the mismatches in offset order.
    std::vector<std::size_t> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    std::vector<VerifyMismatch> found;
    // Each block covers wire::BlockSize bytes from its start, cut off at the image end.
    for (const std::size_t start : sorted)
        for (std::size_t a = start; a < start + wire::BlockSize && a < kImageSize; ++a)
            if (sent[a] != read[a]) found.push_back({a, sent[a], read[a], SettingAt(a)});
    return found;
}

VerifyReport VerifyWrite(CRadioTransfer& link) {
    const auto& sent = link.SentData();
    const auto* password = sent.data() + off::Password;
    ReadBackUi ui(link.Ui(),
                  std::string(password, std::find(password, password + off::PasswordLength, 0xFF)));
    CRadioTransfer reader(link.Port(), ui, link.Timing());
    reader.SetServiceMode(link.ServiceMode());
    VerifyReport report;
    report.readBack = reader.ReadTransfer();
    // Comparison happens only after a full read-back. Otherwise readBack is false with no
    // mismatches, and Passed returns false.
    if (report.readBack)
        report.mismatches = CompareWritten(sent, link.SentBlocks(), reader.ReadData());
    return report;
}

std::string DescribeMismatch(const VerifyMismatch& m) {
    // The offset is shown as three hex digits, such as 0x1A3. The setting name and a space come
    // before it only when a setting keeps the byte.
    const std::string place = fmt::format("0x{:03X}", m.offset);
    return fmt::format("{}{}: 0x{:02X} -> 0x{:02X}",
                       m.setting ? std::string(m.setting->name) + " " : std::string(), place,
                       m.written, m.read);
}

}  // namespace tarnwick::link
