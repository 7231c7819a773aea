#pragma once

#include "gui/CFeatureDlg.h"

class QCheckBox;
class QComboBox;

namespace tarnwick {

class SpinEdit;

// The four scan settings: revert channel, dropout delay, dwell time, off-hook scan.
class CScanDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CScanDlg(CMR5190Doc& doc, QWidget* parent);

    QComboBox* RevertList() const { return revert_; }
    SpinEdit* DropoutEdit() const { return times_[0].edit; }
    SpinEdit* DwellEdit() const { return times_[1].edit; }
    QCheckBox* OffHookBox() const { return offHook_; }

private:
    struct TimeField {
        SpinEdit* edit = nullptr;
        std::size_t offset = 0;
        int position = 0;  // the pending half steps of the arrows
    };
    void SetUpTime(TimeField& field);

    QComboBox* revert_;
    TimeField times_[2];
    QCheckBox* offHook_;
};

}  // namespace tarnwick
