#include "gui/QuickEntry.h"

#include <QCoreApplication>

#include "core/features/QuickEntry.h"
#include "gui/CCopyChannelDlg.h"
#include "gui/CEncodeToneDlg.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/CTxFreqDlg.h"
#include "gui/MessageService.h"

namespace tarnwick {

namespace {

// The cell being edited is stored first, so the dialog starts from what the form shows;
// a warning about it comes before the dialog, not over it.
bool Opens(CMR5190View& view, int row, QuickEntry dialog) {
    view.FinishEditing();
    QCoreApplication::sendPostedEvents(&view, QEvent::MetaCall);
    return QuickEntryAvailable(view.Doc().Image(), row, dialog);
}

// Back to the cell the key was pressed in, so an open tone list opens again; to the
// receive cell when the dialog took the cell away (no transmit frequency, no encode tone).
void ReturnTo(CMR5190View& view, Cell at) {
    view.FocusCell(view.Model().Enabled(at) ? at : Cell{at.row, Column::Rx});
}

// Copies until Cancel, each copy starting from the destination of the one before; a new
// key press starts afresh.
void CopyChannels(CMR5190View& view, int row) {
    const Cell at = view.CurrentCell();
    if (!Opens(view, row, QuickEntry::CopyChannel)) return;
    ChannelPlace last;
    for (;;) {
        CCopyChannelDlg dialog(view.Doc(), row, last, &view);
        if (MessageService::Run(dialog) != QDialog::Accepted) break;
        last = dialog.Destination();
        view.Reload();
    }
    ReturnTo(view, at);
}

// One dialog; after OK the form shows the channel again.
template <class Dialog>
void RunOnce(CMR5190View& view, int row, QuickEntry which) {
    const Cell at = view.CurrentCell();
    if (!Opens(view, row, which)) return;
    Dialog dialog(view.Doc(), row, &view);
    if (MessageService::Run(dialog) == QDialog::Accepted) view.Reload();
    ReturnTo(view, at);
}

}  // namespace

void ConnectQuickEntry(CMR5190View& view) {
    QObject::connect(&view, &CMR5190View::ChannelCopyRequested, &view,
                     [&view](int row) { CopyChannels(view, row); });
    QObject::connect(&view, &CMR5190View::TxFrequencyRequested, &view,
                     [&view](int row) { RunOnce<CTxFreqDlg>(view, row, QuickEntry::TxFrequency); });
    QObject::connect(&view, &CMR5190View::EncodeToneRequested, &view, [&view](int row) {
        RunOnce<CEncodeToneDlg>(view, row, QuickEntry::EncodeTone);
    });
}

}  // namespace tarnwick
