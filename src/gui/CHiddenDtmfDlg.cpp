/*
 * Horn alert page: a logic list with two entries and a time edit at the horn alert offset, both
 * made by CHiddenPage helpers. Changing the logic writes through the DTMF list functions and
 * refreshes, so the time edit's enabled state follows the new logic.
 */
#include "gui/CHiddenDtmfDlg.h"

#include <QComboBox>
#include <QFormLayout>

#include "core/features/Dtmf.h"
#include "gui/SpinEdit.h"
#include "gui/Texts.h"

namespace tarnwick {

CHiddenDtmfDlg::CHiddenDtmfDlg(CHidden& sheet)
    : CHiddenPage(sheet),
      logic_(NewList("hornAlertLogic", {Tr(txt::HornPulse), Tr(txt::DtmfContinuous)})),
      time_(NewTimeEdit("hornAlertTime", off::HornAlertTime)) {
    auto* form = new QFormLayout(this);
    form->addRow(Tr(txt::HornAlertLogicLabel), logic_);
    form->addRow(Tr(txt::HornAlertTimeLabel), time_);
    order_ = {logic_, time_};
    connect(logic_, &QComboBox::activated, this, [this](int index) {
        // The list index is stored as the entry; Refresh then reruns ShowTime, which decides
        // whether the time can be edited.
        SetDtmfListEntry(Image(), DtmfList::HornAlertLogic, index);
        Refresh();
    });
}

void CHiddenDtmfDlg::Refresh() {
    // Reads the entry back from the image rather than trusting the list's own state.
    logic_->setCurrentIndex(DtmfListEntry(Image(), DtmfList::HornAlertLogic));
    ShowTime(time_, off::HornAlertTime);
}

}  // namespace tarnwick
