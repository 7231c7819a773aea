/*
 * Locks the main window for as long as a guard object exists. The constructor greys the window's
 * enabled actions and installs an application-wide event filter. The filter swallows input aimed
 * at that window. The destructor processes pending events, removes the filter and re-enables the
 * actions it greyed.
 */
#include "gui/TransferGuard.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tarnwick {

TransferGuard::TransferGuard(QWidget& window) : window_(window) {
    // Only actions that are enabled now are greyed and remembered, so actions already greyed stay
    // greyed afterwards.
    for (QAction* action : window_.findChildren<QAction*>())
        if (action->isEnabled()) {
            action->setEnabled(false);
            disabled_.push_back(action);
        }
    qApp->installEventFilter(this);
}

TransferGuard::~TransferGuard() {
    // This runs while the filter is still installed, so input that queued up during the transfer
    // is swallowed, not delivered.
    QCoreApplication::processEvents();  // input held back during the transfer ends here
    qApp->removeEventFilter(this);
    for (QAction* action : disabled_)
        if (action) action->setEnabled(true);
}

bool TransferGuard::eventFilter(QObject* watched, QEvent* event) {
    // Objects that are not widgets, and widgets of other windows such as dialogs, pass through
    // untouched.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &window_)
        return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken here, a key never becomes a shortcut; its key press is dropped below.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
            event->ignore();
            return true;
        default:
            return false;
    }
}

}  // namespace tarnwick
