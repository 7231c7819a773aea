#pragma once

#include "gui/CFeatureDlg.h"

class QTabWidget;

namespace tarnwick {

class CAlertTonePage;
class CDtmfEncDecPage;
class CDtmfMemoryPage;

// DTMF signalling in three tabs: encode and decode settings, the nine code memories and
// the alert tone sequence, which may be shown only when the settings call for it.
class CDtmfDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CDtmfDlg(CMR5190Doc& doc, QWidget* parent);

    QTabWidget* Tabs() const { return tabs_; }
    CDtmfEncDecPage* EncDecPage() const { return encDec_; }
    CDtmfMemoryPage* MemoryPage() const { return memory_; }
    CAlertTonePage* AlertPage() const { return alert_; }

    // For the pages, which edit the same image and commit the same way.
    using CFeatureDlg::CommitOnLeave;
    using CFeatureDlg::Image;

    // A code refused as OK takes the focus keeps the dialog open.
    void accept() override;
    void done(int result) override;

private:
    void OnTabChanged(int index);
    // Back to a refused code's field; false when no code was refused.
    bool ReturnToRefusedField();

    QTabWidget* tabs_;
    CDtmfEncDecPage* encDec_;
    CDtmfMemoryPage* memory_;
    CAlertTonePage* alert_;
    int shownTab_ = 0;
};

}  // namespace tarnwick
