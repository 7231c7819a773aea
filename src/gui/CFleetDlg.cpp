/*
 * Builds the fleet job dialog: a units path row and a log path row from AddPathRow, the verify and
 * run-again boxes, and a button box whose accept-role button is Start. The constructor fills the
 * fields from the initial FleetChoices. It then connects both path fields' textChanged to
 * UpdateButtons and calls it once, so the enabled state matches the starting text. Choices reads
 * the fields back, trims the paths, and reports run-again as set only while its box is enabled.
 */
#include "gui/CFleetDlg.h"

#include <QCheckBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/app/HelpContexts.h"
#include "core/text/TextIds.h"
#include "gui/FleetTexts.h"
#include "gui/HelpContext.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {

// A labelled path field with a Browse button that fills it.
QLineEdit* AddPathRow(QGridLayout* grid, int row, int labelId, bool forSaving, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    auto* label = new QLabel(Tr(labelId), parent);
    label->setBuddy(field);
    auto* browse = new QPushButton(Tr(fleet::txt::Browse), parent);
    // A focused auto-default button would become the dialog's default, so turning it off keeps
    // Enter going to the accept-role button rather than reopening the file picker.
    browse->setAutoDefault(false);
    // The lambda captures everything by value, so it stays usable after AddPathRow returns; the
    // widgets it touches are children of parent and live as long as the dialog.
    QObject::connect(browse, &QPushButton::clicked, parent, [=] {
        const QString caption = TrStripped(labelId).remove(':');
        // The field's current text seeds the file dialog; the log row uses a save dialog so it can
        // name a file that does not exist yet.
        const QString path = forSaving
                                 ? QFileDialog::getSaveFileName(parent, caption, field->text())
                                 : QFileDialog::getOpenFileName(parent, caption, field->text());
        // A cancelled file dialog returns an empty string, which leaves the field as it was.
        if (!path.isEmpty()) field->setText(QDir::toNativeSeparators(path));
    });
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(browse, row, 2);
    return field;
}

}  // namespace

CFleetDlg::CFleetDlg(const FleetChoices& initial, QWidget* parent) : QDialog(parent) {
    setWindowTitle(TrStripped(fleet::txt::MenuEntry).remove("..."));
    SetHelpContext(this, help::ctx::FleetJob);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 12);
    auto* intro = new QLabel(Tr(fleet::txt::Intro), this);
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0, 1, 3);
    units_ = AddPathRow(grid, 1, fleet::txt::UnitsFile, false, this);
    units_->setObjectName("fleetUnits");
    log_ = AddPathRow(grid, 2, fleet::txt::LogFile, true, this);
    log_->setObjectName("fleetLog");
    verify_ = new QCheckBox(Tr(fleet::txt::Verify), this);
    again_ = new QCheckBox(Tr(fleet::txt::Again), this);
    grid->addWidget(verify_, 3, 1, 1, 2);
    grid->addWidget(again_, 4, 1, 1, 2);
    auto* buttons = new QDialogButtonBox(this);
    start_ = buttons->addButton(Tr(fleet::txt::Start), QDialogButtonBox::AcceptRole);
    buttons->addButton(Tr(txt::Cancel), QDialogButtonBox::RejectRole);
    // Row 5 holds nothing and only keeps at least 8 pixels between the check boxes and the
    // buttons.
    grid->setRowMinimumHeight(5, 8);
    grid->addWidget(buttons, 6, 0, 1, 3);
    grid->setColumnMinimumWidth(1, 320);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    units_->setText(initial.unitsFile);
    log_->setText(initial.logFile);
    verify_->setChecked(initial.verify);
    again_->setChecked(initial.again);
    connect(units_, &QLineEdit::textChanged, this, &CFleetDlg::UpdateButtons);
    connect(log_, &QLineEdit::textChanged, this, &CFleetDlg::UpdateButtons);
    // The texts above were set before these connections existed, so the enabled state has to be
    // worked out once by hand here.
    UpdateButtons();
}

// Without a log nothing is known to be done, so there is nothing to run again.
void CFleetDlg::UpdateButtons() {
    // Text of spaces alone counts as empty, so a blank units field keeps Start disabled.
    start_->setEnabled(!units_->text().trimmed().isEmpty());
    again_->setEnabled(!log_->text().trimmed().isEmpty());
}

FleetChoices CFleetDlg::Choices() const {
    // For example, a checked run-again box with the log field cleared yields again = false,
    // because the box is then disabled.
    return {units_->text().trimmed(), log_->text().trimmed(), verify_->isChecked(),
            again_->isEnabled() && again_->isChecked()};
}

}  // namespace tarnwick
