/*
 * Two access code dialogs that share one layout of digit edits over right-aligned OK and Cancel.
 * CAccessCodeDlg enables OK, and lets Enter accept, only while IsAccessCode accepts the edit's
 * text. CNewAccessCodeDlg enables the confirmation edit and OK only while the new code is
 * complete, and clears the confirmation whenever the new code stops being complete. Its accept
 * override requires both texts to match and a confirmed warning question before it closes.
 */
#include "gui/CAccessCodeDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/link/LinkTexts.h"
#include "core/text/TextIds.h"
#include "core/trunking/BoardFields.h"
#include "gui/CFeatureDlg.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// DigitEdit limits each edit to this many characters; IsAccessCode decides whether the text counts
// as a code.
constexpr int kCodeLength = 5;

bool Complete(const QLineEdit* edit) {
    return IsAccessCode(edit->text().toStdString());
}

// The edits above OK and Cancel, right-aligned.
void Lay(QDialog& dialog, QFormLayout* form, QPushButton* ok, QPushButton* cancel) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
}  // namespace

CAccessCodeDlg::CAccessCodeDlg(const QString& prefill, QWidget* parent)
    : QDialog(parent),
      edit_(DigitEdit(kCodeLength, this)),
      ok_(new QPushButton(Tr(txt::Ok), this)),
      cancel_(new QPushButton(Tr(txt::Cancel), this)) {
    setWindowTitle(Tr(link::txt::AccessCodeCaption));
    SetHelpContext(this, help::ctx::AskAccessCode);
    edit_->setObjectName("code");
    auto* form = new QFormLayout;
    form->addRow(Tr(link::txt::AccessCodeLabel), edit_);
    Lay(*this, form, ok_, cancel_);
    // Only its effect on the dialog's keys is wanted; the pointer is not kept.
    new RadioDialogKeys(*this, ok_, cancel_);
    connect(edit_, &QLineEdit::textChanged, this, [this] { ok_->setEnabled(Complete(edit_)); });
    connect(edit_, &QLineEdit::returnPressed, this, [this] {
        if (Complete(edit_)) accept();
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The prefill is set after the connections, so textChanged already updates OK for it.
    edit_->setText(prefill);
    // This runs even so, because setText emits textChanged only when the text changes, and an
    // empty prefill changes nothing.
    ok_->setEnabled(Complete(edit_));
    // Selected, so typing replaces the prefilled code.
    edit_->selectAll();
    edit_->setFocus();
}

QString CAccessCodeDlg::Code() const {
    return edit_->text();
}

CNewAccessCodeDlg::CNewAccessCodeDlg(QWidget* parent)
    : QDialog(parent),
      new_(DigitEdit(kCodeLength, this)),
      confirm_(DigitEdit(kCodeLength, this)),
      ok_(new QPushButton(Tr(txt::Ok), this)),
      cancel_(new QPushButton(Tr(txt::Cancel), this)) {
    setWindowTitle(Tr(link::txt::AccessCodeCaption));
    SetHelpContext(this, help::ctx::NewAccessCode);
    new_->setObjectName("newCode");
    confirm_->setObjectName("confirmCode");
    auto* form = new QFormLayout;
    form->addRow(Tr(link::txt::NewCodeLabel), new_);
    form->addRow(Tr(link::txt::ConfirmCodeLabel), confirm_);
    Lay(*this, form, ok_, cancel_);
    auto* keys = new RadioDialogKeys(*this, ok_, cancel_);
    keys->MoveOnEnter(confirm_, ok_);
    connect(new_, &QLineEdit::textChanged, this, &CNewAccessCodeDlg::NewCodeEdited);
    connect(new_, &QLineEdit::returnPressed, this, &CNewAccessCodeDlg::NewCodeEntered);
    // OK goes to the accept override, which checks the confirmation; Cancel bypasses it.
    connect(ok_, &QPushButton::clicked, this, &CNewAccessCodeDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Runs once for the empty start, leaving the confirmation edit and OK disabled.
    NewCodeEdited();
    new_->setFocus();
}

QString CNewAccessCodeDlg::Code() const {
    return new_->text();
}

void CNewAccessCodeDlg::NewCodeEdited() {
    const bool complete = Complete(new_);
    // A confirmation typed for an earlier complete code is dropped and has to be typed again.
    if (!complete) confirm_->clear();
    confirm_->setEnabled(complete);
    ok_->setEnabled(complete);
}

void CNewAccessCodeDlg::NewCodeEntered() {
    // An empty edit is no error. Only a partial code is refused: "123" with Enter shows
    // CodeTooShort and empties the edit, while "" just moves on.
    if (!new_->text().isEmpty() && !Complete(new_)) {
        ShowMessage(this, link::txt::CodeTooShort, txt::ErrorCaption, QMessageBox::Critical);
        new_->clear();
        new_->setFocus();
        return;
    }
    (confirm_->isEnabled() ? static_cast<QWidget*>(confirm_) : ok_)->setFocus();
}

void CNewAccessCodeDlg::accept() {
    // On a mismatch the dialog stays open, with the confirmation selected for retyping.
    if (confirm_->text() != new_->text()) {
        ShowMessage(this, link::txt::AccessCodeRefused, txt::ErrorCaption, QMessageBox::Critical);
        confirm_->setFocus();
        confirm_->selectAll();
        return;
    }
    // Cancel on the question closes the whole dialog as rejected; it does not return to the edits.
    if (AskOkCancel(this, Tr(link::txt::NewCodeQuestion), txt::WarningCaption,
                    QMessageBox::Warning))
        QDialog::accept();
    else
        QDialog::reject();
}

}  // namespace tarnwick
