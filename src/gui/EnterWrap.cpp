/*
 * WrapOnEnter hangs an event filter on `last`, owned by it so it goes with it. Return or Enter
 * there moves the focus to `first`.
 */
#include "gui/EnterWrap.h"

#include <QKeyEvent>
#include <QWidget>

namespace tarnwick {

namespace {
class EnterWrapFilter : public QObject {
public:
    EnterWrapFilter(QWidget* last, QWidget* first) : QObject(last), first_(first) {
        last->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        first_->setFocus(Qt::TabFocusReason);
        // Consuming the key keeps it from `last` and from the dialog, so no default button fires.
        return true;
    }

private:
    QWidget* first_;
};
}  // namespace

void WrapOnEnter(QWidget* last, QWidget* first) {
    new EnterWrapFilter(last, first);
}

}  // namespace tarnwick
