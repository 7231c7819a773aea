/*
 * Shows the group copy confirmation: the source group number, the other group as destination, and
 * OK and Cancel labelled from the language table. It writes nothing itself; the caller learns the
 * answer only from accept or reject.
 */
#include "gui/CGroupCopyDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "core/app/HelpContexts.h"
#include "core/text/TextIds.h"
#include "gui/HelpContext.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// Language table text ids for the caption and the two row labels.
constexpr int kCaption = 3002131;
constexpr int kSourceLabel = 1001073;
constexpr int kDestinationLabel = 3003063;
}  // namespace

CGroupCopyDlg::CGroupCopyDlg(int sourceGroup, QWidget* parent) : QDialog(parent) {
    SetHelpContext(this, help::ctx::GroupCopy);
    setWindowTitle(Tr(kCaption));
    auto* form = new QFormLayout(this);
    auto* source = new QLabel(QString::number(sourceGroup), this);
    source->setObjectName("1209");
    // Group 1 shows 2 as destination; any other source shows 1, so source 2 gives 1.
    auto* destination = new QLabel(QString::number(sourceGroup == 1 ? 2 : 1), this);
    destination->setObjectName("1211");
    form->addRow(Tr(kSourceLabel), source);
    form->addRow(Tr(kDestinationLabel), destination);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The standard buttons' own texts are replaced with the language table's.
    buttons->button(QDialogButtonBox::Ok)->setText(Tr(txt::Ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr(txt::Cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

}  // namespace tarnwick
