#pragma once

#include <QDialog>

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

private:
    QProgressBar* bar_;
};

}  // namespace tarnwick
