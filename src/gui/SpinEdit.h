#pragma once

#include <QAbstractSpinBox>

class QLineEdit;

namespace tarnwick {

// A digit edit with up-down arrows whose steps the dialog decides: the text stays as typed
// (the dialog's rule reads it when the field is left), and each arrow click or Up/Down key
// reports a step.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    SpinEdit(int maxLength, QWidget* parent);

    QLineEdit* Edit() const { return lineEdit(); }
    QString Text() const;
    void SetText(const QString& text);
    void stepBy(int steps) override { emit Stepped(steps); }

signals:
    void Stepped(int steps);

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

}  // namespace tarnwick
