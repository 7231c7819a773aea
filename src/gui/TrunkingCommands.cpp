// The trunking commands of the form: the function port.
#include "gui/CFunctionPortDlg.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/MessageService.h"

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

}  // namespace tarnwick
