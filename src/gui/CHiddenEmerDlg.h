#pragma once

#include "gui/CHiddenPage.h"

namespace tarnwick {

// The emergency microphone and the horn and light outputs with their times.
class CHiddenEmerDlg : public CHiddenPage {
    Q_OBJECT

public:
    explicit CHiddenEmerDlg(CHidden& sheet);

    QComboBox* Mic() const { return mic_; }
    QComboBox* HornLogic() const { return hornLogic_; }
    QComboBox* LightLogic() const { return lightLogic_; }
    SpinEdit* HornTime() const { return hornTime_; }
    SpinEdit* LightTime() const { return lightTime_; }
    void Refresh() override;

private:
    QComboBox* mic_;
    QComboBox* hornLogic_;
    QComboBox* lightLogic_;
    SpinEdit* hornTime_;
    SpinEdit* lightTime_;
};

}  // namespace tarnwick
