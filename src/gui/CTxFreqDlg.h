#pragma once

#include "gui/CFeatureDlg.h"

namespace tarnwick {

// Types the channel's transmit frequency, starting from its receive frequency; OK stores it.
class CTxFreqDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CTxFreqDlg(CMR5190Doc& doc, int channel, QWidget* parent);

    QLineEdit* Frequency() const { return frequency_; }

    void accept() override;

private:
    int channel_;
    QLineEdit* frequency_;
};

}  // namespace tarnwick
