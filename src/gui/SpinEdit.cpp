#include "gui/SpinEdit.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tarnwick {

SpinEdit::SpinEdit(int maxLength, QWidget* parent) : QAbstractSpinBox(parent) {
    lineEdit()->setMaxLength(maxLength);
    lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), lineEdit()));
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWrapping(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QString SpinEdit::Text() const {
    return lineEdit()->text();
}

void SpinEdit::SetText(const QString& text) {
    lineEdit()->setText(text);
}

}  // namespace tarnwick
