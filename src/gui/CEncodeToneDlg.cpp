/*
 * Edits a channel's encode tone in a ToneEditor placed next to the decode tone, which is shown as
 * a read-only label. OK hands the typed text to a commit callback. The channel constructor
 * supplies a callback that stores the tone through CommitTone into the channel's Encode column.
 * The record constructor lets the caller decide where the tone goes.
 */
#include "gui/CEncodeToneDlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/features/QuickEntry.h"
#include "core/model/Tone.h"
#include "core/view/ChannelForm.h"
#include "gui/CMR5190Doc.h"
#include "gui/ChannelEditors.h"
#include "gui/HelpContext.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

// The commit lambda holds `doc` by reference, so the document must outlive the dialog.
CEncodeToneDlg::CEncodeToneDlg(CMR5190Doc& doc, int channel, QWidget* parent)
    : CEncodeToneDlg(
          doc, doc.Image().Channel(channel),
          [&doc, channel](std::string_view text) {
              CommitTone(doc.Image(), {channel, Column::Encode}, text, false);
          },
          parent) {
    // This runs after the delegated constructor, so it replaces the trunk help context that
    // constructor set.
    SetHelpContext(this, help::ctx::EncodeTone);
}

CEncodeToneDlg::CEncodeToneDlg(CMR5190Doc& doc, const ChannelRecord& rec, Commit commit,
                               QWidget* parent)
    : CFeatureDlg(doc, txt::EncodeToneCaption, parent),
      commit_(std::move(commit)),
      tone_(new ToneEditor(this, EncodeToneInputCharacter)) {
    SetHelpContext(this, help::ctx::TrunkEncodeTone);
    // The decode tone beside it, as the frequency dialog shows the receive frequency.
    auto* decode = new QLabel(Qs(FormatTone(rec, ToneSlot::Decode)), this);
    decode->setObjectName("decode");
    tone_->setObjectName("1002");
    tone_->ShowText(Qs(FormatTone(rec, ToneSlot::Encode)));

    auto* form = new QFormLayout;
    form->addRow(Tr(txt::EncodeToneDecodeLabel), decode);
    form->addRow(Tr(txt::EncodeToneLabel), tone_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // Enter in the tone editor moves focus to OK.
    FinishLayout(layout, {tone_})->MoveOnEnter(tone_, OkButton());
    tone_->setFocus(Qt::TabFocusReason);
}

void CEncodeToneDlg::accept() {
    // Whatever text the editor currently holds is committed first, before the base accept closes
    // the dialog.
    commit_(tone_->currentText().toStdString());
    CFeatureDlg::accept();
}

}  // namespace tarnwick
