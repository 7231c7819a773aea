#pragma once

#include <QDialog>
#include <array>

#include "core/link/CCommPort.h"

class QButtonGroup;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tarnwick {

// The Port dialog. Where serial ports go by number: COM1..COM20, each enabled only when it
// could be opened just now. Where they go by path: the serial devices present, and a field
// for any other path (the simulator's pseudo-terminal). OK hands the choice to the radio port.
class CPortDlg : public QDialog {
    Q_OBJECT

public:
    CPortDlg(link::CCommPort& port, QWidget* parent);

    // Null where ports go by path.
    QRadioButton* PortButton(int n) const { return ports_[n - 1]; }
    // Null where ports go by number.
    QListWidget* DeviceList() const { return devices_; }
    QLineEdit* PathField() const { return path_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    void accept() override;

private:
    void AddNumberedPorts(QGridLayout* grid, QWidget* group);
    void AddDevicePaths(QGridLayout* grid, QWidget* group);
    void AcceptPath();

    link::CCommPort& port_;
    std::array<QRadioButton*, link::CCommPort::kHighestOfferedPort> ports_{};
    QButtonGroup* buttons_ = nullptr;
    QListWidget* devices_ = nullptr;
    QLineEdit* path_ = nullptr;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tarnwick
