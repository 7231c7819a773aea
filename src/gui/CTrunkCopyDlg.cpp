/*
 * Builds the copy-target form for a trunking row or a whole group. The group, and for a row also
 * the row, appear as plain labels, and the target is typed into a digit field. The caller reads
 * TypedTarget once the dialog is accepted.
 */
#include "gui/CTrunkCopyDlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/features/QuickEntry.h"
#include "core/trunking/TrunkTable.h"
#include "gui/HelpContext.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

CTrunkCopyDlg::CTrunkCopyDlg(CMR5190Doc& doc, Kind kind, int group, int row, QWidget* parent)
    : CFeatureDlg(doc, kind == Kind::Row ? txt::CopyChannelCaption : txt::CopyGroupCaption, parent),
      target_(DigitEdit(kind == Kind::Row ? 2 : 1, this)) {
    SetHelpContext(this, help::ctx::TrunkCopy);
    target_->setObjectName("target");
    auto* form = new QFormLayout;
    form->addRow(Tr(txt::TrunkGroupLabel), new QLabel(QString::number(group), this));
    if (kind == Kind::Row)
        form->addRow(Tr(txt::CopyChannelLabel), new QLabel(QString::number(row), this));
    form->addRow(Tr(txt::CopyToLabel), target_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // Enter in the target field is routed to the OK button.
    FinishLayout(layout, {target_})->MoveOnEnter(target_, OkButton());
    target_->setFocus(Qt::TabFocusReason);
}

// An empty field reads as 0, e.g. "" gives 0 and "07" gives 7. QString::toInt also gives 0 for any
// text it cannot parse.
int CTrunkCopyDlg::TypedTarget() const {
    return target_->text().isEmpty() ? 0 : target_->text().toInt();
}

}  // namespace tarnwick
