#include "gui/MessageService.h"

#include <QDialog>

#include "gui/Texts.h"

namespace tarnwick {

MessageService::Responder& MessageService::CurrentResponder() {
    static Responder responder;
    return responder;
}

MessageService::DialogRunner& MessageService::CurrentRunner() {
    static DialogRunner runner;
    return runner;
}

void MessageService::SetDialogRunner(DialogRunner runner) {
    CurrentRunner() = std::move(runner);
}

int MessageService::Run(QDialog& dialog) {
    return CurrentRunner() ? CurrentRunner()(dialog) : dialog.exec();
}

void MessageService::SetResponder(Responder responder) {
    CurrentResponder() = std::move(responder);
}

QMessageBox::StandardButton MessageService::Show(QWidget* parent, const MessageRequest& request) {
    if (CurrentResponder()) return CurrentResponder()(request);
    QMessageBox box(request.icon, request.caption, request.text, request.buttons, parent);
    if (request.defaultButton != QMessageBox::NoButton) box.setDefaultButton(request.defaultButton);
    if (!request.details.isEmpty()) box.setDetailedText(request.details);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ShowMessage(QWidget* parent, int textId, int captionId, QMessageBox::Icon icon) {
    MessageService::Show(parent,
                         {Tr(textId), Tr(captionId), icon, QMessageBox::Ok, QMessageBox::Ok});
}

bool AskOkCancel(QWidget* parent, const QString& text, int captionId, QMessageBox::Icon icon) {
    return MessageService::Show(parent,
                                {text, Tr(captionId), icon, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel}) == QMessageBox::Ok;
}

}  // namespace tarnwick
