/*
 * Edits one trunking group as a fixed-size table over TrunkTableModel, with TrunkDelegate
 * supplying the cell editors. The constructor takes a snapshot of the image before any cell is
 * written. Each keyboard action follows the same order. It reads the 1-based current row, closes
 * the open editor through FinishEditing, and calls a table function on the image with the group
 * and row. It then reloads the model and puts the focus back on that row's Rx cell. Out-of-band
 * commits from the model surface as a warning message.
 */
#include "gui/CTrunkTableDlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/text/TextIds.h"
#include "core/view/ChannelForm.h"
#include "gui/CEncodeToneDlg.h"
#include "gui/CMR5190Doc.h"
#include "gui/CTrunkCopyDlg.h"
#include "gui/CTxFreqDlg.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"
#include "gui/TrunkDelegate.h"
#include "gui/TrunkTableModel.h"

namespace tarnwick {

namespace {
// Message id passed to ShowMessage when the model reports an out-of-band commit.
constexpr int kOutOfBand = 3003043;
// One width per trunk column in column order. Columns 0–1 and 2–3 also size the two captions above
// the table.
const int kColumnWidths[kTrunkColumns] = {84, 84, 72, 72, 64, 76, 80};
}  // namespace

CTrunkTableDlg::CTrunkTableDlg(CMR5190Doc& doc, int group, bool restrictedVariant, QWidget* parent)
    : CFeatureDlg(doc, txt::TrunkGroupLabel, parent),
      model_(new TrunkTableModel(doc.Image(), group, restrictedVariant, this)),
      delegate_(new TrunkDelegate(*model_, this)),
      table_(new QTableView(this)) {
    SetHelpContext(this, help::ctx::TrunkTable);
    TakeSnapshot();
    setWindowTitle(Qs(TrunkTableCaption(group)));
    table_->setObjectName("table");
    table_->setModel(model_);
    table_->setItemDelegate(delegate_);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::AnyKeyPressed);
    // Rows are fixed at 22 pixels so the minimum height below fits every entry exactly.
    table_->verticalHeader()->setDefaultSectionSize(22);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum width sums the vertical header, both frames, 4 pixels and every column; the
    // columns alone add 84+84+72+72+64+76+80 = 532.
    int width = table_->verticalHeader()->sizeHint().width() + 2 * table_->frameWidth() + 4;
    for (int c = 0; c < kTrunkColumns; ++c) {
        table_->setColumnWidth(c, kColumnWidths[c]);
        width += kColumnWidths[c];
    }
    // Both scroll bars are off below, so the minimum size must hold the header plus kTrunkEntries
    // rows of 22 pixels.
    table_->setMinimumSize(width, table_->horizontalHeader()->sizeHint().height() +
                                      kTrunkEntries * 22 + 2 * table_->frameWidth());
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The captions over the frequency pair and the tone pair.
    auto* captions = new QHBoxLayout;
    captions->setSpacing(0);
    // The leading space matches the vertical header plus one frame, so each caption starts over
    // its first column. Frequency spans columns 0 and 1 (84+84 = 168 pixels) and Tone spans
    // columns 2 and 3 (72+72 = 144).
    captions->addSpacing(table_->verticalHeader()->sizeHint().width() + table_->frameWidth());
    for (const auto& [textId, first] :
         {std::pair{txt::FrequencyCaption, 0}, std::pair{txt::ToneCaption, 2}}) {
        auto* label = new QLabel(Tr(textId), this);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedWidth(kColumnWidths[first] + kColumnWidths[first + 1]);
        captions->addWidget(label);
    }
    captions->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(captions);
    layout->addWidget(table_);
    FinishLayout(layout, {table_});
    // Queued, so the message box opens from the event loop after the model's commit has returned
    // rather than inside the signal emission.
    connect(
        model_, &TrunkTableModel::OutOfBand, this,
        [this] { ShowMessage(this, kOutOfBand, txt::WarningCaption, QMessageBox::Warning); },
        Qt::QueuedConnection);

    // Each action has a Ctrl key and a Shift+function key.
    AddKey(QKeySequence("Ctrl+D"), &CTrunkTableDlg::DeleteRow);
    AddKey(QKeySequence("Shift+F10"), &CTrunkTableDlg::DeleteRow);
    AddKey(QKeySequence("Ctrl+I"), &CTrunkTableDlg::InsertRow);
    AddKey(QKeySequence("Shift+F9"), &CTrunkTableDlg::InsertRow);
    AddKey(QKeySequence("Ctrl+E"), &CTrunkTableDlg::CopyRow);
    AddKey(QKeySequence("Shift+F3"), &CTrunkTableDlg::CopyRow);
    AddKey(QKeySequence("Ctrl+F"), &CTrunkTableDlg::TxFrequency);
    AddKey(QKeySequence("Shift+F4"), &CTrunkTableDlg::TxFrequency);
    AddKey(QKeySequence("Ctrl+Q"), &CTrunkTableDlg::EncodeTone);
    AddKey(QKeySequence("Shift+F5"), &CTrunkTableDlg::EncodeTone);
    AddKey(QKeySequence("Ctrl+G"), &CTrunkTableDlg::CopyGroup);
    AddKey(QKeySequence("Shift+F8"), &CTrunkTableDlg::CopyGroup);
    // Rows are 1-based for IndexOf, so the table opens on the first row's Rx cell.
    table_->setCurrentIndex(model_->IndexOf({1, TrunkColumn::Rx}));
}

void CTrunkTableDlg::AddKey(const QKeySequence& key, void (CTrunkTableDlg::*action)()) {
    // WidgetWithChildrenShortcut keeps the keys live while a cell editor, a child of the table,
    // has the focus.
    auto* shortcut = new QShortcut(key, table_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
}

int CTrunkTableDlg::CurrentRow() const {
    const QModelIndex current = table_->currentIndex();
    // View row 4 gives 5, and 0 means no cell is current; the table functions receive this number.
    return current.isValid() ? current.row() + 1 : 0;
}

void CTrunkTableDlg::FocusRx(int row) {
    table_->setFocus(Qt::OtherFocusReason);
    const QModelIndex index = model_->IndexOf({row, TrunkColumn::Rx});
    // Setting the same index again would not fire the CurrentChanged edit trigger, so the editor
    // is opened directly instead.
    if (table_->currentIndex() == index) {
        table_->edit(index);
        return;
    }
    table_->setCurrentIndex(index);
}

void CTrunkTableDlg::DeleteRow() {
    const int row = CurrentRow();
    // The row is read before the open cell is finished. A refused delete returns without reloading
    // or moving the focus.
    delegate_->FinishEditing();
    if (!DeleteTrunkRow(Image(), model_->Group(), row)) return;
    model_->Reload();
    FocusRx(row);
}

void CTrunkTableDlg::InsertRow() {
    const int row = CurrentRow();
    delegate_->FinishEditing();
    if (!InsertTrunkRow(Image(), model_->Group(), row)) return;
    model_->Reload();
    FocusRx(row);
}

void CTrunkTableDlg::CopyRow() {
    const int row = CurrentRow();
    delegate_->FinishEditing();
    // Only a row with a receive frequency is copied. Reloading after each copy shows the result
    // before the next target is asked for.
    if (row == 0 || !Image().TrunkEntry(model_->Group(), row).RxSet()) return;
    for (;;) {
        CTrunkCopyDlg dialog(doc_, CTrunkCopyDlg::Kind::Row, model_->Group(), row, this);
        if (MessageService::Run(dialog) != QDialog::Accepted) break;
        CopyTrunkRow(Image(), model_->Group(), row, TrunkCopyTarget(dialog.TypedTarget()));
        model_->Reload();
    }
    FocusRx(row);
}

void CTrunkTableDlg::CopyGroup() {
    const int row = CurrentRow();
    delegate_->FinishEditing();
    // A group copy is offered only when TrunkGroupCopyOffered allows it, and the dialog is asked
    // once.
    if (!TrunkGroupCopyOffered(Image(), model_->Group())) return;
    CTrunkCopyDlg dialog(doc_, CTrunkCopyDlg::Kind::Group, model_->Group(), row, this);
    if (MessageService::Run(dialog) != QDialog::Accepted) return;
    CopyTrunkGroup(Image(), model_->Group(), TrunkGroupCopyTarget(Image(), dialog.TypedTarget()));
    model_->Reload();
    // With no current cell the focus lands on row 1.
    FocusRx(row == 0 ? 1 : row);
}

void CTrunkTableDlg::TxFrequency() {
    const int row = CurrentRow();
    delegate_->FinishEditing();
    const int group = model_->Group();
    if (row == 0 || !Image().TrunkEntry(group, row).RxSet()) return;
    CTxFreqDlg dialog(
        doc_, Image().TrunkEntry(group, row),
        [this, group, row](std::string_view text) {
            return CommitTrunkFrequency(Image(), group, {row, TrunkColumn::Tx}, text,
                                        model_->RestrictedVariant(), true);
        },
        this);
    MessageService::Run(dialog);
    // The model is reloaded whether the dialog was accepted or cancelled.
    model_->Reload();
    FocusRx(row);
}

void CTrunkTableDlg::EncodeTone() {
    const int row = CurrentRow();
    delegate_->FinishEditing();
    const int group = model_->Group();
    // Row 0 is looked up as row 1 so the read gets a valid row; the guard below still returns for
    // row 0. Encoding needs both Rx and Tx set.
    const ChannelRecord rec = Image().TrunkEntry(group, row == 0 ? 1 : row);
    if (row == 0 || !rec.RxSet() || !rec.TxSet()) return;
    CEncodeToneDlg dialog(
        doc_, rec,
        [this, group, row](std::string_view text) {
            CommitTrunkTone(Image(), group, {row, TrunkColumn::Encode}, text, false);
        },
        this);
    MessageService::Run(dialog);
    model_->Reload();
    FocusRx(row);
}

void CTrunkTableDlg::accept() {
    // The cell being typed is finished before the base dialog closes, so no editor is left open
    // over the image.
    delegate_->FinishEditing();
    CFeatureDlg::accept();
}

void CTrunkTableDlg::reject() {
    delegate_->FinishEditing();
    CFeatureDlg::reject();
}

}  // namespace tarnwick
