#pragma once

#include <QPointer>

#include "core/link/LinkUi.h"
#include "gui/CProgressDlg.h"

class QWidget;

namespace tarnwick {

// The radio conversation's questions as message boxes, the password prompt as a dialog,
// and the modeless progress window; while the radio is awaited, windows are repainted but
// no input is taken.
class GuiLinkUi : public link::LinkUi {
public:
    explicit GuiLinkUi(QWidget* parent) : parent_(parent) {}
    ~GuiLinkUi() override;

    link::Answer Ask(const link::Message& message) override;
    void Report(const link::Message& message, const std::vector<std::string>& lines) override;
    bool AskPassword(const std::function<bool(const std::string&)>& accept,
                     const std::string& line1, const std::string& line2) override;
    bool AskAccessCode(const std::string& prefill, std::string& code) override;
    void ProgressBegin(int captionId, int maximum) override;
    void ProgressSet(int position) override;
    void ProgressEnd() override;
    void WaitBegin(int captionId, int textId) override;
    void WaitEnd() override;
    void Idle() override;

    // The progress window while a transfer shows one.
    CProgressDlg* Progress() const { return progress_; }

private:
    QWidget* parent_;
    QPointer<CProgressDlg> progress_;
    QPointer<QWidget> wait_;
};

}  // namespace tarnwick
