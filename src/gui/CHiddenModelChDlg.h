#pragma once

#include <array>

#include "core/model/ConfigImage.h"
#include "gui/CHiddenPage.h"

class QCheckBox;

namespace tarnwick {

// The voice scrambler of each channel: its code 1 to 16 and whether it is on.
class CHiddenModelChDlg : public CHiddenPage {
    Q_OBJECT

public:
    explicit CHiddenModelChDlg(CHidden& sheet);

    SpinEdit* Code(int channel) const { return codes_[channel - 1]; }
    QCheckBox* Scrambler(int channel) const { return boxes_[channel - 1]; }
    void Refresh() override;

private:
    std::array<SpinEdit*, kChannelCount> codes_{};
    std::array<QCheckBox*, kChannelCount> boxes_{};
};

}  // namespace tarnwick
