#include "gui/GuardedApplication.h"

#include <cstdio>
#include <exception>

#include "core/text/TextIds.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// No language file holds a text for a fault the program did not foresee, so this one is
// written here; the reason that follows is the system's or the library's own words.
constexpr char kUnexpectedError[] =
    "An unexpected error stopped the last action. The configuration stays open as it is.";
}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ReportUnexpected(e.what());
    } catch (...) {
        ReportUnexpected(nullptr);
    }
    return false;
}

void GuardedApplication::ReportUnexpected(const char* what) {
    std::fprintf(stderr, "tarnwick: unexpected error: %s\n", what ? what : "unknown");
    // A fault while the message itself is up is only written to stderr: no stack of boxes.
    static bool reporting = false;
    if (reporting) return;
    reporting = true;
    try {
        QString text = QString::fromLatin1(kUnexpectedError);
        if (what && *what) text += "\n\n" + QString::fromLocal8Bit(what);
        MessageService::Show(
            QApplication::activeWindow(),
            {text, Tr(txt::ErrorCaption), QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok});
    } catch (...) {
    }
    reporting = false;
}

}  // namespace tarnwick
