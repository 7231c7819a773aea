#pragma once

#include <array>

#include "core/features/TestFrequency.h"
#include "gui/CFeatureDlg.h"

namespace tarnwick {

// Receive and transmit frequency of the sixteen test channels, each written as it is left.
class CTestFreqDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CTestFreqDlg(CMR5190Doc& doc, QWidget* parent);

    QLineEdit* Edit(int channel, TestHalf half) const {
        return edits_[static_cast<std::size_t>(channel - 1)][half == TestHalf::Tx];
    }
    // OK warns that the test frequencies need a write, then keeps the image.
    void accept() override;

private:
    void Commit(int channel, TestHalf half);
    void ShowAll();

    std::array<std::array<QLineEdit*, 2>, kTestChannels> edits_{};
};

}  // namespace tarnwick
