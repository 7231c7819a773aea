/*
 * Edits the radio's Telvar fleet, ID, data transmit delay and baud rate in the configuration
 * image. Each edit commits on leave through its Telvar function, and then Refresh rereads all four
 * fields from the image, so an entry that was changed on commit shows as stored.
 */
#include "gui/CTelvarDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/features/Telvar.h"
#include "gui/HelpContext.h"
#include "gui/RadioDialogKeys.h"
#include "gui/SpinEdit.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
std::string Digits(const QString& text) {
    return text.toStdString();
}
}  // namespace

CTelvarDlg::CTelvarDlg(CMR5190Doc& doc, QWidget* parent)
    : CFeatureDlg(doc, txt::TelvarCaption, parent),
      fleet_(DigitEdit(3, this)),
      id_(DigitEdit(4, this)),
      delay_(new SpinEdit("[0-9]*", 4, this)),
      baud_(new QComboBox(this)) {
    SetHelpContext(this, help::ctx::Telvar);
    TakeSnapshot();
    fleet_->setObjectName("fleet");
    id_->setObjectName("id");
    delay_->setObjectName("delay");
    baud_->setObjectName("baud");
    // The two rates are literals of the radio, not language texts.
    baud_->addItems({"1200", "2400"});

    auto* form = new QFormLayout;
    form->addRow(Tr(txt::TelvarFleetLabel), fleet_);
    form->addRow(Tr(txt::TelvarIdLabel), id_);
    form->addRow(Tr(txt::TelvarDelayLabel), delay_);
    form->addRow(Tr(txt::TelvarBaudLabel), baud_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // Enter on the baud list wraps round to the fleet edit.
    FinishLayout(layout, {fleet_, id_, delay_, baud_})->MoveOnEnter(baud_, fleet_);
    Refresh();

    CommitOnLeave(fleet_, [this] {
        CommitTelvarFleet(Image(), Digits(fleet_->text()));
        Refresh();
    });
    CommitOnLeave(id_, [this] {
        CommitTelvarId(Image(), Digits(id_->text()));
        Refresh();
    });
    CommitOnLeave(delay_, [this] {
        CommitTelvarDelay(Image(), Digits(delay_->Text()));
        Refresh();
    });
    delay_->SetOnStep([this](int step) {
        // The step is applied to the shown text, then the refresh displays the stored result.
        StepTelvarDelay(Image(), Digits(delay_->Text()), step);
        Refresh();
    });
    // The combo index goes straight to SetTelvarBaud: 0 for 1200, 1 for 2400.
    connect(baud_, &QComboBox::activated, this, [this](int i) { SetTelvarBaud(Image(), i); });
}

void CTelvarDlg::Refresh() {
    const ConfigImage& image = Image();
    fleet_->setText(Qs(TelvarFleetText(image)));
    id_->setText(Qs(TelvarIdText(image)));
    delay_->SetText(QString::number(TelvarDelay(image)));
    // Any baud text other than "2400" selects the 1200 item.
    baud_->setCurrentIndex(TelvarBaudText(image) == "2400" ? 1 : 0);
}

}  // namespace tarnwick
