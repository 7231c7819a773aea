// The trunking commands of the form: the function port, the SmarTrunk settings and the
// trunking groups' channel tables.
#include "core/app/ProgramState.h"
#include "core/text/TextIds.h"
#include "core/trunking/BoardFields.h"
#include "core/trunking/TrunkTable.h"
#include "gui/CFunctionPortDlg.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/CSmarTrunkDlg.h"
#include "gui/CTrunkTableDlg.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"

namespace tarnwick {

void CMR5190View::OnFunctionPort() {
    FinishEditing();
    CFunctionPortDlg dialog(doc_, this);
    connect(&dialog, &CFunctionPortDlg::DeviceTypeChanged, this, &CMR5190View::MenusChanged);
    MessageService::Run(dialog);
    // Cancel may have brought another device type back.
    emit MenusChanged();
    Reload();
}

void CMR5190View::OnSmarTrunkSettings() {
    FinishEditing();
    if (!doc_.Image().TrunkingBoardFitted()) return;
    if (!AskOkCancel(this, Tr(txt::SmarTrunkQuestion), txt::WarningCaption, QMessageBox::Warning))
        return;
    CSmarTrunkDlg dialog(doc_, this);
    MessageService::Run(dialog);
}

void CMR5190View::OnTrunkTable(int group) {
    FinishEditing();
    if (!TrunkGroupInUse(doc_.Image(), group)) return;
    lastTrunkGroup_ = group;
    CTrunkTableDlg dialog(doc_, group, State().restrictedVariant, this);
    MessageService::Run(dialog);
    Reload();
}

}  // namespace tarnwick
