#pragma once

#include "gui/CHiddenPage.h"

namespace tarnwick {

// The horn alert output: its logic and, when continuous, its time.
class CHiddenDtmfDlg : public CHiddenPage {
    Q_OBJECT

public:
    explicit CHiddenDtmfDlg(CHidden& sheet);

    QComboBox* Logic() const { return logic_; }
    SpinEdit* Time() const { return time_; }
    void Refresh() override;

private:
    QComboBox* logic_;
    SpinEdit* time_;
};

}  // namespace tarnwick
