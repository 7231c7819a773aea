#pragma once

#include <QApplication>

namespace tarnwick {

// The application object of the program. Its one addition is the last resort: an exception
// that a slot or an event handler did not catch is reported in a message box, and the
// program goes on with the window and the unsaved configuration as they are, instead of
// ending at once.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the message of the last resort; also used by main for what happens outside the
    // event loop.
    static void ReportUnexpected(const char* what);
};

}  // namespace tarnwick
