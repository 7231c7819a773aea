#include <QIcon>
#include <clocale>
#include <exception>

#include "gui/CTarnwickApp.h"
#include "gui/GuardedApplication.h"

int main(int argc, char** argv) {
    tarnwick::GuardedApplication app(argc, argv);
    // The installed menu entry carries this name; the desktop matches windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.meridan.Tarnwick"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/tarnwick.svg")));
    std::setlocale(LC_ALL, "");
    QStringList words = QCoreApplication::arguments();
    words.removeFirst();
    // Faults in slots and event handlers are caught by the application object; this catches
    // what happens before the event loop runs or after it ends.
    try {
        tarnwick::CTarnwickApp tarnwick(words);
        if (!tarnwick.InitInstance()) return tarnwick.ExitCode();
        const int status = QApplication::exec();
        tarnwick.ExitInstance();
        return status;
    } catch (const std::exception& e) {
        tarnwick::GuardedApplication::ReportUnexpected(e.what());
    } catch (...) {
        tarnwick::GuardedApplication::ReportUnexpected(nullptr);
    }
    return 1;
}
