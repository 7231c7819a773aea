#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/link/TestMode.h"

class QFrame;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace tarnwick {

// A small lamp, hidden when off: green for receive, red for transmit, yellow for the
// bandwidth.
enum class Lamp { Receive, Transmit, Bandwidth };
QFrame* NewIndicator(const char* name, Lamp kind, QWidget* parent);

// The volume spin and bar of the test-mode and tuning dialogs. Each spin step is one volume
// command; the level lives in the test state, so both dialogs show the same.
class VolumeControl : public QWidget {
    Q_OBJECT

public:
    VolumeControl(link::CTestMode& mode, QWidget* parent);

    QSpinBox* Spin() const { return spin_; }
    QProgressBar* Bar() const { return bar_; }
    // Shows the level of the test state.
    void Refresh();

signals:
    void Failed();

private:
    void Step(int wanted);

    link::CTestMode& mode_;
    QSpinBox* spin_;
    QProgressBar* bar_;
};

// The push-like PTT box: keys and unkeys the transmitter, swaps the receive and transmit
// lamps and locks the volume while transmitting.
class PttControl : public QObject {
    Q_OBJECT

public:
    PttControl(link::CTestMode& mode, QPushButton& button, std::vector<QFrame*> receive,
               std::vector<QFrame*> transmit, VolumeControl& volume);

    // Switches the transmitter off when it is on; false when the radio did not take it.
    bool Off();
    // Shows the transmitter state of the test state.
    void Refresh();

signals:
    void Failed();

private:
    void Toggle(bool on);

    link::CTestMode& mode_;
    QPushButton& button_;
    std::vector<QFrame*> receive_;
    std::vector<QFrame*> transmit_;
    VolumeControl& volume_;
};

}  // namespace tarnwick
