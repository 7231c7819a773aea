#pragma once

#include "core/features/QuickEntry.h"
#include "gui/CFeatureDlg.h"

namespace tarnwick {

// Copies the whole channel to another channel; OK writes the copy.
class CCopyChannelDlg : public CFeatureDlg {
    Q_OBJECT

public:
    // `last` is the destination of the copy before, filled in while the user goes on copying.
    CCopyChannelDlg(CMR5190Doc& doc, int channel, const ChannelPlace& last, QWidget* parent);

    QLineEdit* Group() const { return group_; }
    QLineEdit* Channel() const { return channel_; }
    // The destination as the edits hold it.
    ChannelPlace Destination() const;

    void accept() override;

private:
    int source_;
    QLineEdit* group_;
    QLineEdit* channel_;
};

}  // namespace tarnwick
