#pragma once

#include <functional>
#include <string_view>

#include "core/model/ConfigImage.h"
#include "gui/CFeatureDlg.h"

namespace tarnwick {

// Types the channel's transmit frequency, starting from its receive frequency; OK stores it.
class CTxFreqDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CTxFreqDlg(CMR5190Doc& doc, int channel, QWidget* parent);
    // Any record: `commit` stores the typed text and says whether it was out of band.
    using Commit = std::function<bool(std::string_view)>;
    CTxFreqDlg(CMR5190Doc& doc, const ChannelRecord& record, Commit commit, QWidget* parent);

    QLineEdit* Frequency() const { return frequency_; }

    void accept() override;

private:
    Commit commit_;
    QLineEdit* frequency_;
};

}  // namespace tarnwick
