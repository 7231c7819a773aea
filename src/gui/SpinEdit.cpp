/*
 * An edit with spin arrows that changes no value itself: each arrow, wheel or Up/Down step hands
 * +1 or -1 to the step callback. Typed text is checked whole against the anchored `allowed`
 * pattern.
 */
#include "gui/SpinEdit.h"

#include <QLineEdit>

namespace tarnwick {

SpinEdit::SpinEdit(const QString& allowed, int maxLength, QWidget* parent)
    : QAbstractSpinBox(parent), allowed_(QRegularExpression::anchoredPattern(allowed)) {
    lineEdit()->setMaxLength(maxLength);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The rule decides each step; no acceleration, no keyboard tracking of its own.
    setAccelerated(false);
}

void SpinEdit::SetText(const QString& text) {
    lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps) {
    // A multi-step scroll collapses to one call of +1 or -1. Without a callback, a step only
    // selects the text.
    if (onStep_) onStep_(steps > 0 ? 1 : -1);
    selectAll();
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
    // Input is never Intermediate, so text that does not itself match is refused as it is typed.
    return allowed_.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

}  // namespace tarnwick
