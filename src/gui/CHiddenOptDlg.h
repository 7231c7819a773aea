#pragma once

#include "gui/CHiddenPage.h"

namespace tarnwick {

// The data channel, chosen from the channels in use.
class CHiddenOptDlg : public CHiddenPage {
    Q_OBJECT

public:
    explicit CHiddenOptDlg(CHidden& sheet);

    QComboBox* DataChannel() const { return channel_; }
    void Refresh() override;

private:
    QComboBox* channel_;
};

}  // namespace tarnwick
