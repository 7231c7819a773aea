#pragma once

#include "gui/CFeatureDlg.h"

namespace tarnwick {

// The two lines of free text kept in the radio; written only when OK is pressed.
class CEmbeddedMsgDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CEmbeddedMsgDlg(CMR5190Doc& doc, QWidget* parent);

    QLineEdit* LineEdit(int line) const { return lines_[line - 1]; }
    void accept() override;

private:
    QLineEdit* lines_[2];
};

}  // namespace tarnwick
