#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace tarnwick {

// The modeless progress window of a radio transfer. No event loop runs while blocks go
// over the wire, so a new position is painted at once.
class CProgressDlg : public QDialog {
    Q_OBJECT

public:
    CProgressDlg(int captionId, int maximum, QWidget* parent);

    void SetPosition(int position);
    QProgressBar* Bar() const { return bar_; }
    QLabel* Line() const { return line_; }

private:
    QLabel* line_;  // what is going on, in the window as well as its title
    QProgressBar* bar_;
};

}  // namespace tarnwick
