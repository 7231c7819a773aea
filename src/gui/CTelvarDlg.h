#pragma once

#include "gui/CFeatureDlg.h"

class QComboBox;

namespace tarnwick {

class SpinEdit;

// The radio's own Telvar fleet and ID, the data transmit delay and the baud rate; each
// field is written to the image when it is left.
class CTelvarDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CTelvarDlg(CMR5190Doc& doc, QWidget* parent);

    QLineEdit* Fleet() const { return fleet_; }
    QLineEdit* Id() const { return id_; }
    SpinEdit* Delay() const { return delay_; }
    QComboBox* Baud() const { return baud_; }

private:
    void Refresh();

    QLineEdit* fleet_;
    QLineEdit* id_;
    SpinEdit* delay_;
    QComboBox* baud_;
};

}  // namespace tarnwick
