/*
 * Carries the radio link's dialogue over into Qt. Link messages become message-box requests
 * through BoxRequest, and answers map back to Ok, Retry or Cancel. Password and access-code
 * prompts run as modal dialogs. The progress and wait windows are modeless, and each Begin closes
 * any window of its kind still open; Idle then repaints without taking input. The destructor
 * closes whatever is still shown.
 */
#include "gui/GuiLinkUi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/CAccessCodeDlg.h"
#include "gui/CPasswordDlg.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
QMessageBox::Icon BoxIcon(link::Icon icon) {
    switch (icon) {
        case link::Icon::Error:
            return QMessageBox::Critical;
        case link::Icon::Warning:
            return QMessageBox::Warning;
        case link::Icon::Information:
            return QMessageBox::Information;
        case link::Icon::Question:
            return QMessageBox::Question;
    }
    // Reached only for a value outside the four listed icons.
    return QMessageBox::NoIcon;
}

MessageRequest BoxRequest(const link::Message& m) {
    MessageRequest r;
    // The second text is joined straight on, with no separator.
    r.text = Tr(m.textId) + (m.secondTextId ? Tr(m.secondTextId) : QString());
    if (!m.detail.empty()) r.text += '\n' + Qs(m.detail);
    r.caption = m.captionId ? Tr(m.captionId) : QString();
    r.icon = BoxIcon(m.icon);
    switch (m.buttons) {
        case link::Buttons::Ok:
            r.buttons = QMessageBox::Ok;
            r.defaultButton = QMessageBox::Ok;
            break;
        case link::Buttons::OkCancel:
            r.buttons = QMessageBox::Ok | QMessageBox::Cancel;
            // With defaultCancel set, Enter presses Cancel rather than OK.
            r.defaultButton = m.defaultCancel ? QMessageBox::Cancel : QMessageBox::Ok;
            break;
        case link::Buttons::RetryCancel:
            r.buttons = QMessageBox::Retry | QMessageBox::Cancel;
            r.defaultButton = m.defaultCancel ? QMessageBox::Cancel : QMessageBox::Retry;
            break;
    }
    return r;
}
}  // namespace

GuiLinkUi::~GuiLinkUi() {
    // Windows still open when the object goes are closed with it.
    ProgressEnd();
    WaitEnd();
}

link::Answer GuiLinkUi::Ask(const link::Message& m) {
    // Any result other than OK or Retry, a closed box included, reads as Cancel.
    switch (MessageService::Show(parent_, BoxRequest(m))) {
        case QMessageBox::Ok:
            return link::Answer::Ok;
        case QMessageBox::Retry:
            return link::Answer::Retry;
        default:
            return link::Answer::Cancel;
    }
}

void GuiLinkUi::Report(const link::Message& m, const std::vector<std::string>& lines) {
    MessageRequest r = BoxRequest(m);
    QStringList list;
    for (const auto& line : lines) list << QString::fromStdString(line);
    // The lines go into the box's details area, one per line.
    r.details = list.join('\n');
    MessageService::Show(parent_, r);
}

bool GuiLinkUi::AskPassword(const std::function<bool(const std::string&)>& accept,
                            const std::string& line1, const std::string& line2) {
    CPasswordDlg dialog(accept, line1, line2, parent_);
    return MessageService::Run(dialog) == QDialog::Accepted;
}

bool GuiLinkUi::AskAccessCode(const std::string& prefill, std::string& code) {
    CAccessCodeDlg dialog(Qs(prefill), parent_);
    if (MessageService::Run(dialog) != QDialog::Accepted) return false;
    code = dialog.Code().toStdString();
    return true;
}

void GuiLinkUi::ProgressBegin(int captionId, int maximum) {
    // A progress window still open is replaced, not stacked.
    ProgressEnd();
    progress_ = new CProgressDlg(captionId, maximum, parent_);
    progress_->show();
    // Lets the new window paint before the transfer goes on.
    Idle();
}

void GuiLinkUi::ProgressSet(int position) {
    if (progress_) progress_->SetPosition(position);
}

void GuiLinkUi::ProgressEnd() {
    // Deleting through the QPointer does nothing when it is already null, and it reads null
    // afterwards.
    delete progress_;
}

void GuiLinkUi::WaitBegin(int captionId, int textId) {
    WaitEnd();
    auto* window = new QDialog(parent_);
    window->setObjectName("165");
    window->setWindowTitle(Tr(captionId));
    auto* text = new QLabel(Tr(textId), window);
    text->setObjectName("1047");
    (new QVBoxLayout(window))->addWidget(text);
    // The window has parent_ as its parent too; wait_ turns null if the parent deletes it first.
    wait_ = window;
    window->show();
    Idle();
}

void GuiLinkUi::WaitEnd() {
    delete wait_;
}

void GuiLinkUi::Idle() {
    // Input stays queued; the transfer's guard throws it away before the program goes on.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tarnwick
