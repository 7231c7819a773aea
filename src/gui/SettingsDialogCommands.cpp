// The feature commands of the form for scan, DTMF, emergency, test frequency and the message.
#include "gui/CDtmfDlg.h"
#include "gui/CEmbeddedMsgDlg.h"
#include "gui/CEmerDlg.h"
#include "gui/CMR5190View.h"
#include "gui/CScanDlg.h"
#include "gui/CTestFreqDlg.h"
#include "gui/MessageService.h"

namespace tarnwick {

namespace {
// The cell being typed in is committed first; the dialog's effects show in the form after.
template <typename Dialog>
void RunDialog(CMR5190View& view) {
    view.FinishEditing();
    Dialog dialog(view.Doc(), &view);
    MessageService::Run(dialog);
    view.Reload();
}
}  // namespace

void CMR5190View::OnScan() {
    RunDialog<CScanDlg>(*this);
}

void CMR5190View::OnDtmf() {
    RunDialog<CDtmfDlg>(*this);
}

void CMR5190View::OnEmergency() {
    RunDialog<CEmerDlg>(*this);
}

void CMR5190View::OnTestFrequency() {
    RunDialog<CTestFreqDlg>(*this);
}

void CMR5190View::OnEmbeddedMessage() {
    RunDialog<CEmbeddedMsgDlg>(*this);
}

}  // namespace tarnwick
