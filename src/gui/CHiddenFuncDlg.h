#pragma once

#include <array>

#include "core/trunking/FunctionPort.h"
#include "gui/CHiddenPage.h"

namespace tarnwick {

// The eight function port lines, each free to take any function no other line holds,
// whatever device is declared.
class CHiddenFuncDlg : public CHiddenPage {
    Q_OBJECT

public:
    explicit CHiddenFuncDlg(CHidden& sheet);

    QComboBox* Port(int port) const { return ports_[port - 1]; }
    void Refresh() override;

private:
    std::array<QComboBox*, kFunctionPorts> ports_{};
};

}  // namespace tarnwick
