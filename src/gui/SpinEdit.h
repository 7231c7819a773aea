#pragma once

#include <QAbstractSpinBox>
#include <QRegularExpression>
#include <functional>

namespace tarnwick {

// An edit with up and down arrows whose steps a core rule decides: the arrows, the
// wheel and the Up/Down keys call `onStep` with +1 or -1; typing goes through `allowed`.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    SpinEdit(const QString& allowed, int maxLength, QWidget* parent);

    QString Text() const { return text(); }
    void SetText(const QString& text);
    void SetOnStep(std::function<void(int)> onStep) { onStep_ = std::move(onStep); }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    QRegularExpression allowed_;
    std::function<void(int)> onStep_;
};

}  // namespace tarnwick
