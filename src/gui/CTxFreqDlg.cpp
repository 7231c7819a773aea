/*
 * Edits a transmit frequency, starting from a record's receive frequency. The typing rule lives in
 * TypeTxFrequencyKey, which the private edit consults before each printable key. The store lives
 * in a Commit callback, so the same dialog serves plain channels through CommitFrequency and trunk
 * rows through a caller's function. On OK the callback's result decides whether an out-of-band
 * warning appears before the dialog closes.
 */
#include "gui/CTxFreqDlg.h"

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/app/ProgramState.h"
#include "core/features/QuickEntry.h"
#include "core/model/Frequency.h"
#include "core/view/ChannelForm.h"
#include "gui/CMR5190Doc.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {

// Digits and one point after the MHz digits; a refused key beeps and changes nothing.
class TxFrequencyEdit : public QLineEdit {
public:
    explicit TxFrequencyEdit(QWidget* parent) : QLineEdit(parent) {
        setMaxLength(static_cast<int>(kFrequencyFieldLength));
        setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // A pasted text would pass by the rule below.
        if (event->matches(QKeySequence::Paste)) return QApplication::beep();
        const QString t = event->text();
        // Keys that are not one printable character, or that carry Ctrl, go to QLineEdit
        // unchecked, so movement and deletion keep working.
        if (t.size() != 1 || !t[0].isPrint() || event->modifiers() & Qt::ControlModifier)
            return QLineEdit::keyPressEvent(event);
        // The check gets the text, where the key lands and how much it replaces. With no selection
        // these are the cursor and 0, e.g. cursor 3 gives from 3, length 0.
        const auto from =
            static_cast<std::size_t>(hasSelectedText() ? selectionStart() : cursorPosition());
        const auto length = static_cast<std::size_t>(selectedText().size());
        if (!TypeTxFrequencyKey(text().toStdString(), from, length, t[0].toLatin1()))
            return QApplication::beep();
        QLineEdit::keyPressEvent(event);
    }
};

}  // namespace

CTxFreqDlg::CTxFreqDlg(CMR5190Doc& doc, int channel, QWidget* parent)
    : CTxFreqDlg(
          doc, doc.Image().Channel(channel),
          [&doc, channel](std::string_view text) {
              return CommitFrequency(doc.Image(), {channel, Column::Tx}, text,
                                     State().restrictedVariant, true)
                  .outOfBand;
          },
          parent) {
    // Set after the delegated constructor, so it overrides the trunk help context set there.
    SetHelpContext(this, help::ctx::TransmitFrequency);
}

CTxFreqDlg::CTxFreqDlg(CMR5190Doc& doc, const ChannelRecord& record, Commit commit, QWidget* parent)
    : CFeatureDlg(doc, txt::TxFrequencyCaption, parent),
      commit_(std::move(commit)),
      frequency_(new TxFrequencyEdit(this)) {
    SetHelpContext(this, help::ctx::TrunkTransmitFrequency);
    const QString rx = Qs(FormatRxFrequency(record));
    auto* shownRx = new QLabel(rx, this);
    shownRx->setObjectName("1210");
    frequency_->setObjectName("1005");
    // The field starts as the receive text and is fully selected below, so the first accepted key
    // replaces it all.
    frequency_->setText(rx);
    // Room for the nine characters the field takes, with a little to spare.
    const QString widest(static_cast<int>(kFrequencyFieldLength) + 2, QChar('0'));
    frequency_->setMinimumWidth(frequency_->fontMetrics().horizontalAdvance(widest));

    auto* form = new QFormLayout;
    form->addRow(Tr(txt::TxFrequencyRxLabel), shownRx);
    form->addRow(Tr(txt::TxFrequencyLabel), frequency_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    FinishLayout(layout, {frequency_})->MoveOnEnter(frequency_, OkButton());
    frequency_->setFocus(Qt::TabFocusReason);
    frequency_->selectAll();
}

void CTxFreqDlg::accept() {
    // The value is stored either way; out of band only adds the warning before the dialog is
    // accepted.
    if (commit_(frequency_->text().toStdString()))
        ShowMessage(this, txt::FrequencyOutOfBand, txt::WarningCaption, QMessageBox::Warning);
    CFeatureDlg::accept();
}

}  // namespace tarnwick
