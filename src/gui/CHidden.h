#pragma once

#include <vector>

#include "gui/CFeatureDlg.h"

class QTabWidget;

namespace tarnwick {

class CHiddenPage;
class CMR5190View;

// The service sheet: function port lines, scrambler codes, data channel, channel and
// programmable keys, emergency outputs and horn alert, on six pages that write the image as
// each field is committed. Cancel brings the whole image back.
class CHidden : public CFeatureDlg {
    Q_OBJECT

public:
    CHidden(CMR5190Doc& doc, QWidget* parent);

    QTabWidget* Tabs() const { return tabs_; }
    CHiddenPage* Page(int tab) const { return pages_.at(tab); }

    // For the pages, which edit the same image and commit the same way.
    using CFeatureDlg::CommitOnLeave;
    using CFeatureDlg::Image;

private:
    QTabWidget* tabs_;
    std::vector<CHiddenPage*> pages_;
};

// The service settings command: only in service mode while the image allows it.
void RunServiceSettings(CMR5190View& view);

}  // namespace tarnwick
