#pragma once

#include <QWidget>

namespace tarnwick {

// The program's name and version for five seconds at start; the first key press or
// mouse click anywhere closes it and goes no further.
class CSplashWindow : public QWidget {
    Q_OBJECT

public:
    CSplashWindow();
    static constexpr int kShowMs = 5000;

    // Closes it and stops looking at the program's input.
    void Dismiss();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tarnwick
