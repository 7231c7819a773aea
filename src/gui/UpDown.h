#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tarnwick {

// The small arrow pair beside a number edit: it keeps a position, steps it on a click or
// on the arrow keys in the edit, wraps at the ends and reports each move. The edit's text
// is the dialog's to write, since the stored value decides what it shows.
class UpDown : public QWidget {
    Q_OBJECT

public:
    UpDown(QLineEdit* buddy, int maximum, int step, QWidget* parent);

    int Position() const { return position_; }
    // Follows the stored value; reports nothing.
    void SetPosition(int position) { position_ = position; }
    void Step(int direction);

signals:
    void Moved(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int maximum_;
    int step_;
    int position_ = 0;
};

}  // namespace tarnwick
