/*
 * Builds the arrow pair and moves its position. Both arrow clicks and the Up and Down keys in the
 * buddy edit go through Step, which wraps past either end and emits Moved.
 */
#include "gui/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

// Held arrows repeat, and they never take focus, so typing stays in the edit.
QToolButton* Arrow(Qt::ArrowType type, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return b;
}

}  // namespace

UpDown::UpDown(QLineEdit* buddy, int maximum, int step, QWidget* parent)
    : QWidget(parent), maximum_(maximum), step_(step) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QToolButton* up = Arrow(Qt::UpArrow, this);
    QToolButton* down = Arrow(Qt::DownArrow, this);
    column->addWidget(up);
    column->addWidget(down);
    const int height = buddy->sizeHint().height();
    // A 24-pixel edit gives two 18 by 12 buttons, which together are as tall as the edit.
    for (QToolButton* b : {up, down}) b->setFixedSize(height * 3 / 4, height / 2);
    connect(up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
    buddy->installEventFilter(this);
}

void UpDown::Step(int direction) {
    int next = position_ + direction * step_;
    // The remainder is not carried over: with maximum 100 and step 5, going up from 98 gives 103,
    // which becomes 0; going down from 0 gives -5, which becomes 100.
    if (next > maximum_) next = 0;
    if (next < 0) next = maximum_;
    position_ = next;
    emit Moved(position_);
}

bool UpDown::eventFilter(QObject*, QEvent* event) {
    // Returning false lets the edit handle the event, so a disabled pair passes the arrow keys
    // through.
    if (event->type() != QEvent::KeyPress || !isEnabled()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    Step(key == Qt::Key_Up ? 1 : -1);
    return true;
}

}  // namespace tarnwick
