/*
 * Hosts three DTMF pages that edit one image: encode and decode, code memories, and alert tones.
 * The constructor wires Enter moves within each page and one Tab chain through all of them.
 * OnTabChanged can send the user back: to the first page when a code was refused or is too short,
 * or to the previous tab when the alert page is not allowed. accept stays open while a code is
 * refused, and done stops alert playback on every close.
 */
#include "gui/CDtmfDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/features/Dtmf.h"
#include "core/text/TextIds.h"
#include "gui/CAlertTonePage.h"
#include "gui/CDtmfEncDecPage.h"
#include "gui/CDtmfMemoryPage.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// Position of the alert page, the third tab added.
constexpr int kAlertTab = 2;
}  // namespace

CDtmfDlg::CDtmfDlg(CMR5190Doc& doc, QWidget* parent)
    : CFeatureDlg(doc, txt::DtmfCaption, parent), tabs_(new QTabWidget(this)) {
    SetHelpContext(this, help::ctx::Dtmf);
    TakeSnapshot();
    tabs_->setObjectName("1019");
    encDec_ = new CDtmfEncDecPage(*this);
    memory_ = new CDtmfMemoryPage(*this);
    alert_ = new CAlertTonePage(*this);
    tabs_->addTab(encDec_, Tr(txt::DtmfEncDecTab));
    tabs_->addTab(memory_, Tr(txt::DtmfMemoryTab));
    tabs_->addTab(alert_, Tr(txt::AlertToneTab));
    SetTabHelpContexts(tabs_, help::ctx::DtmfTabs);
    connect(tabs_, &QTabWidget::currentChanged, this, &CDtmfDlg::OnTabChanged);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    RadioDialogKeys* keys = FinishLayout(layout, encDec_->FieldOrder());
    // Enter runs through each page's fields, the memories in a circle.
    const std::vector<QWidget*> memories = memory_->FieldOrder();
    // The modulo wraps the last memory back to the first: with n fields, field n - 1 moves to
    // field 0.
    for (std::size_t i = 0; i < memories.size(); ++i)
        keys->MoveOnEnter(memories[i], memories[(i + 1) % memories.size()]);
    const std::vector<QWidget*> alert = alert_->FieldOrder();
    // The alert fields stop at the last one, which gets no Enter move.
    for (std::size_t i = 0; i + 1 < alert.size(); ++i) keys->MoveOnEnter(alert[i], alert[i + 1]);
    // Tab cycles through the tab strip, the shown page's fields, OK and Cancel; the hidden
    // pages' fields are passed over.
    std::vector<QWidget*> chain = {tabs_->tabBar()};
    for (const auto& page : {encDec_->FieldOrder(), memories, alert})
        chain.insert(chain.end(), page.begin(), page.end());
    chain.push_back(OkButton());
    chain.push_back(CancelButton());
    // Each widget in the chain is linked to the next, ending with Cancel.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);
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
        // A refused alert page returns to the tab shown before.
        back = shownTab_;
    }
    if (back >= 0 && back != index) {
        // Blocking the tab widget's signals keeps the switch back from calling OnTabChanged again.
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
    // Moving the focus to OK lets the edited field commit; a code refused by that commit keeps the
    // dialog open.
    if (encDec_->TakeRefusedField()) return;
    CFeatureDlg::accept();
}

void CDtmfDlg::done(int result) {
    // Both accept and reject end in done, so playback stops on every close.
    alert_->StopPlaying();
    CFeatureDlg::done(result);
}

}  // namespace tarnwick
