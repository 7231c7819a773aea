#pragma once

#include <array>

#include "core/trunking/FunctionPort.h"
#include "gui/CFeatureDlg.h"

class QCheckBox;
class QComboBox;

namespace tarnwick {

// The external device on the function port, the eight lines and the ignition sense. A
// device fixes the lines; without one each line takes a function no other line holds.
class CFunctionPortDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CFunctionPortDlg(CMR5190Doc& doc, QWidget* parent);

    QComboBox* Device() const { return device_; }
    QComboBox* Port(int port) const { return ports_[port - 1]; }
    QCheckBox* Ignition() const { return ignition_; }

    void accept() override;

signals:
    // The main window's menus follow the device type at once.
    void DeviceTypeChanged();

private:
    void Refresh();

    QComboBox* device_;
    std::array<QComboBox*, kFunctionPorts> ports_{};
    QCheckBox* ignition_;
};

}  // namespace tarnwick
