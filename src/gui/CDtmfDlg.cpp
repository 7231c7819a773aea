#include "gui/CDtmfDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/features/Dtmf.h"
#include "core/text/TextIds.h"
#include "gui/CAlertTonePage.h"
#include "gui/CDtmfEncDecPage.h"
#include "gui/CDtmfMemoryPage.h"
#include "gui/MessageService.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr int kAlertTab = 2;
}  // namespace

CDtmfDlg::CDtmfDlg(CMR5190Doc& doc, QWidget* parent)
    : CFeatureDlg(doc, txt::DtmfCaption, parent), tabs_(new QTabWidget(this)) {
    TakeSnapshot();
    tabs_->setObjectName("1019");
    encDec_ = new CDtmfEncDecPage(*this);
    memory_ = new CDtmfMemoryPage(*this);
    alert_ = new CAlertTonePage(*this);
    tabs_->addTab(encDec_, Tr(txt::DtmfEncDecTab));
    tabs_->addTab(memory_, Tr(txt::DtmfMemoryTab));
    tabs_->addTab(alert_, Tr(txt::AlertToneTab));
    connect(tabs_, &QTabWidget::currentChanged, this, &CDtmfDlg::OnTabChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    RadioDialogKeys* keys = FinishLayout(layout, encDec_->FieldOrder());
    memory_->ChainEnter(*keys);
    alert_->ChainEnter(*keys);
    encDec_->FieldOrder().front()->setFocus();
}

void CDtmfDlg::OnTabChanged(int index) {
    int back = -1;
    QLineEdit* refused = encDec_->TakeRefusedField();
    if (refused) {
        back = 0;  // leaving the page has just shown why
    } else if (encDec_->CodeTooShort()) {
        ShowMessage(this, txt::CodeTooShort, txt::ErrorCaption, QMessageBox::Critical);
        back = 0;
    } else if (index == kAlertTab && !AlertPageAllowed(Image())) {
        ShowMessage(this, txt::AlertPageRefused, txt::ErrorCaption, QMessageBox::Critical);
        back = shownTab_;
    }
    if (back >= 0 && back != index) {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(back);
        index = back;
    }
    shownTab_ = index;
    if (refused) {
        refused->setFocus();
        refused->selectAll();
    }
}

void CDtmfDlg::accept() {
    OkButton()->setFocus(Qt::OtherFocusReason);
    if (encDec_->TakeRefusedField()) return;
    CFeatureDlg::accept();
}

void CDtmfDlg::done(int result) {
    alert_->StopPlaying();
    CFeatureDlg::done(result);
}

}  // namespace tarnwick
