/*
 * Routes message boxes and modal dialogs through two program-wide function objects, each a
 * function-local static. When one is set, it answers in place of the real box or of exec(). When
 * it is empty, the real box or dialog runs.
 */
#include "gui/MessageService.h"

#include <QAbstractButton>
#include <QDialog>
#include <QIcon>

#include "core/text/TextIds.h"
#include "gui/Texts.h"

namespace tarnwick {

// Created on first use and kept until the program exits.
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
    // With no runner set, the dialog runs modally as usual.
    return CurrentRunner() ? CurrentRunner()(dialog) : dialog.exec();
}

void MessageService::SetResponder(Responder responder) {
    CurrentResponder() = std::move(responder);
}

QMessageBox::StandardButton MessageService::Show(QWidget* parent, const MessageRequest& request) {
    // A box without a caption of its own carries the program's name, not the executable's.
    MessageRequest shown = request;
    // The caption is filled in before the responder is asked, so a test sees the same caption a
    // person would.
    if (shown.caption.isEmpty()) shown.caption = Tr(txt::ProgramTitle);
    if (CurrentResponder()) return CurrentResponder()(shown);
    QMessageBox box(request.icon, shown.caption, request.text, request.buttons, parent);
    // NoButton leaves the choice of default button to QMessageBox.
    if (request.defaultButton != QMessageBox::NoButton) box.setDefaultButton(request.defaultButton);
    // Some styles put icons on standard buttons only; the program's dialogs have none.
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    if (!request.details.isEmpty()) box.setDetailedText(request.details);
    // exec() returns the standard button that was clicked.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ShowMessage(QWidget* parent, int textId, int captionId, QMessageBox::Icon icon) {
    MessageService::Show(parent,
                         {Tr(textId), Tr(captionId), icon, QMessageBox::Ok, QMessageBox::Ok});
}

bool AskOkCancel(QWidget* parent, const QString& text, int captionId, QMessageBox::Icon icon) {
    // Cancel is the default, so pressing Enter declines.
    return MessageService::Show(parent,
                                {text, Tr(captionId), icon, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel}) == QMessageBox::Ok;
}

}  // namespace tarnwick
