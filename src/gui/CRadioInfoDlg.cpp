/*
 * Shows the identity the connected radio reported: model, band variant and information text as
 * labels in a two-column grid, with a single OK button that closes the dialog.
 */
#include "gui/CRadioInfoDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/app/HelpContexts.h"
#include "core/link/LinkTexts.h"
#include "core/text/TextIds.h"
#include "gui/CTarnwickApp.h"
#include "gui/HelpContext.h"
#include "gui/NamedLabel.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

CRadioInfoDlg::CRadioInfoDlg(const link::RadioInfoView& info, QWidget* parent)
    : QDialog(parent),
      model_(NamedLabel(Qs(info.model), "1211", this)),
      band_(NamedLabel(Qs(info.bandVariant), "1212", this)),
      information_(NamedLabel(QString::fromLatin1(info.information.c_str()), "1213", this)),
      ok_(new QPushButton(Tr(txt::Ok), this)) {
    SetHelpContext(this, help::DialogContext(195));
    setWindowTitle(Tr(link::txt::InfoCaption));
    // Blanks in the information text line up only in a fixed-pitch font.
    information_->setFont(FixedPitchFont());
    // Plain-text format keeps markup-like content in the radio's text from being rendered as rich
    // text.
    information_->setTextFormat(Qt::PlainText);
    auto* grid = new QGridLayout(this);
    grid->addWidget(NamedLabel(Tr(link::txt::InfoModelLabel), "1208", this), 0, 0);
    grid->addWidget(model_, 0, 1);
    grid->addWidget(NamedLabel(Tr(link::txt::InfoBandLabel), "1209", this), 1, 0);
    grid->addWidget(band_, 1, 1);
    grid->addWidget(NamedLabel(Tr(link::txt::InfoTextLabel), "1210", this), 2, 0);
    grid->addWidget(information_, 2, 1);
    grid->addWidget(ok_, 3, 0, 1, 2, Qt::AlignCenter);
    grid->setColumnMinimumWidth(1, 200);
    // No Cancel button is passed to the key helper, as OK is the only button.
    new RadioDialogKeys(*this, ok_, nullptr);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tarnwick
