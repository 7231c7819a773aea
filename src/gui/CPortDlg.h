#pragma once

#include <QDialog>
#include <array>

#include "core/link/CCommPort.h"

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace tarnwick {

// The Port dialog: COM1..COM20, each enabled only when it could be opened just now; on
// systems that name serial devices by path, also any device path (a USB cable, the
// simulator's pseudo-terminal). OK hands the choice to the radio port.
class CPortDlg : public QDialog {
    Q_OBJECT

public:
    CPortDlg(link::CCommPort& port, QWidget* parent);

    QRadioButton* PortButton(int n) const { return ports_[n - 1]; }
    // Null where ports go by number only.
    QRadioButton* PathButton() const { return pathButton_; }
    QComboBox* PathField() const { return path_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    void accept() override;

private:
    void AddPathChoice(QWidget* group);

    link::CCommPort& port_;
    QButtonGroup* buttons_;
    std::array<QRadioButton*, link::CCommPort::kHighestOfferedPort> ports_{};
    QRadioButton* pathButton_ = nullptr;
    QComboBox* path_ = nullptr;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tarnwick
