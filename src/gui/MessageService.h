#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace tarnwick {

// One message box as the program asks for it.
struct MessageRequest {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString details = {};  // a list behind the box's details button; none when empty
};

// Every message box of the program goes through here, so tests can answer them.
class MessageService {
public:
    using Responder = std::function<QMessageBox::StandardButton(const MessageRequest&)>;

    static QMessageBox::StandardButton Show(QWidget* parent, const MessageRequest& request);
    // A test answers instead of a person; an empty responder brings the real boxes back.
    static void SetResponder(Responder responder);

    // Modal dialogs too, so tests can work them and close them.
    using DialogRunner = std::function<int(QDialog&)>;
    static int Run(QDialog& dialog);
    static void SetDialogRunner(DialogRunner runner);

private:
    static Responder& CurrentResponder();
    static DialogRunner& CurrentRunner();
};

// Shorthands for the common forms: a text and caption by id with OK only.
void ShowMessage(QWidget* parent, int textId, int captionId, QMessageBox::Icon icon);
// OK/Cancel with Cancel as default; true when OK was chosen.
bool AskOkCancel(QWidget* parent, const QString& text, int captionId, QMessageBox::Icon icon);

}  // namespace tarnwick
