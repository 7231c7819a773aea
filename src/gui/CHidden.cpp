/*
 * Puts the six service pages in a tab widget, each editing the shared image through this sheet,
 * and builds keyboard navigation across them. The snapshot is taken first, so Cancel can restore
 * the whole image. Switching tabs refreshes the page now shown from the image, so a change made on
 * one page shows on another. RunServiceSettings checks that the entry is shown, finishes the
 * view's editing, runs the sheet through MessageService and reloads the view after it closes,
 * whether it was accepted or cancelled.
 */
#include "gui/CHidden.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/app/MenuRules.h"
#include "core/app/ProgramState.h"
#include "core/trunking/ServiceSheet.h"
#include "gui/CHiddenDtmfDlg.h"
#include "gui/CHiddenEmerDlg.h"
#include "gui/CHiddenFuncDlg.h"
#include "gui/CHiddenKeyDlg.h"
#include "gui/CHiddenModelChDlg.h"
#include "gui/CHiddenOptDlg.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/MessageService.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

CHidden::CHidden(CMR5190Doc& doc, QWidget* parent)
    : CFeatureDlg(doc, txt::ServiceCaption, parent), tabs_(new QTabWidget(this)) {
    TakeSnapshot();
    tabs_->setObjectName("tabs");
    // The order here fixes both the tab order and the index that Page(tab) answers to.
    const std::pair<CHiddenPage*, int> pages[] = {
        {new CHiddenFuncDlg(*this), txt::ServicePortsTab},
        {new CHiddenModelChDlg(*this), txt::ServiceChannelsTab},
        {new CHiddenOptDlg(*this), txt::ServiceDataTab},
        {new CHiddenKeyDlg(*this), txt::ServiceKeysTab},
        {new CHiddenEmerDlg(*this), txt::ServiceEmergencyTab},
        {new CHiddenDtmfDlg(*this), txt::ServiceHornAlertTab},
    };
    for (const auto& [page, caption] : pages) {
        tabs_->addTab(page, Tr(caption));
        pages_.push_back(page);
    }
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { Page(tab)->Refresh(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    // Given no order, because the Enter and Tab chains are built per page below.
    RadioDialogKeys* keys = FinishLayout(layout, {});
    // Enter runs through each page's fields on to OK; Tab through the tab strip, the shown
    // page's fields, OK and Cancel (the hidden pages' fields are passed over).
    std::vector<QWidget*> chain = {tabs_->tabBar()};
    for (CHiddenPage* page : pages_) {
        std::vector<QWidget*> order = page->FieldOrder();
        chain.insert(chain.end(), order.begin(), order.end());
        // OK ends each page's own Enter chain, so Enter on a page's last field moves to OK rather
        // than to the next page's first field.
        order.push_back(OkButton());
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            keys->MoveOnEnter(order[i], order[i + 1]);
    }
    chain.push_back(OkButton());
    chain.push_back(CancelButton());
    // Tab order is set pairwise along the chain, from the tab strip through to Cancel.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);
    // Only the first page is refreshed now; the others are refreshed when currentChanged shows
    // them.
    pages_.front()->Refresh();
    tabs_->tabBar()->setFocus();
}

void RunServiceSettings(CMR5190View& view) {
    if (!ServiceEntryShown(view.Doc().Image(), State().serviceMode)) return;
    view.FinishEditing();
    CHidden sheet(view.Doc(), &view);
    MessageService::Run(sheet);
    // Reloads whether the sheet was accepted or cancelled, since the pages wrote the image as they
    // went.
    view.Reload();
}

}  // namespace tarnwick
