#pragma once

#include "gui/CFeatureDlg.h"

namespace tarnwick {

// Asks where a trunking row or a whole trunking group is copied to: the source is shown,
// the target typed as digits. The table makes the copy.
class CTrunkCopyDlg : public CFeatureDlg {
    Q_OBJECT

public:
    enum class Kind { Row, Group };
    CTrunkCopyDlg(CMR5190Doc& doc, Kind kind, int group, int row, QWidget* parent);

    QLineEdit* Target() const { return target_; }
    int TypedTarget() const;

private:
    QLineEdit* target_;
};

}  // namespace tarnwick
