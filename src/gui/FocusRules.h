#pragma once

#include <QApplication>
#include <QFocusEvent>

namespace tarnwick {

// Opening a menu, a context menu or a list's drop-down takes the keyboard from a field
// without leaving it: nothing is committed until the focus really moves on.
inline bool LeavesForReal(const QFocusEvent& event) {
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::MenuBarFocusReason &&
           !QApplication::activePopupWidget();
}

}  // namespace tarnwick
