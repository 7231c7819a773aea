/*
 * Filters key events for a dialog and for every widget inside it when the filter is constructed;
 * widgets added later are not filtered. Shift+Insert is swallowed everywhere. Enter clicks OK or
 * Cancel only while that button has the focus. Pairs given to MoveOnEnter send Enter in one field
 * on to another.
 */
#include "gui/RadioDialogKeys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace tarnwick {

RadioDialogKeys::RadioDialogKeys(QDialog& dialog, QPushButton* ok, QPushButton* cancel)
    : QObject(&dialog), ok_(ok), cancel_(cancel) {
    // Without a default button Enter would press whichever button the style picks.
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    dialog.installEventFilter(this);
    for (QWidget* w : dialog.findChildren<QWidget*>()) w->installEventFilter(this);
}

void RadioDialogKeys::MoveOnEnter(QWidget* from, QWidget* to) {
    next_[from] = to;
}

bool RadioDialogKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Accepting ShortcutOverride keeps Shift+Insert from firing a shortcut, so it arrives as a
    // KeyPress, and that KeyPress is swallowed here.
    if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier) {
        event->accept();
        return event->type() == QEvent::KeyPress;
    }
    if (event->type() != QEvent::KeyPress ||
        (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
        return false;
    if (watched == ok_ || watched == cancel_) {
        // No button is the default, so Enter on a focused button clicks it here.
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
    if (const auto it = next_.find(static_cast<QWidget*>(watched)); it != next_.end()) {
        // A disabled field passes Enter on to the field after it.
        QWidget* target = it->second;
        // Disabled targets are skipped along the chain. The hop count is capped by the map's size,
        // so a cycle cannot loop forever. Example: with a→b and b→c, and b disabled, Enter in a
        // focuses c.
        for (std::size_t hops = 0; !target->isEnabled() && hops < next_.size(); ++hops) {
            const auto hop = next_.find(target);
            if (hop == next_.end()) break;
            target = hop->second;
        }
        target->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

}  // namespace tarnwick
