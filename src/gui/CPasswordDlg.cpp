/*
 * Builds the read's password prompt: a masked entry field above a group of two read-only lines
 * showing the radio's message, with OK and Cancel. OK runs the caller's accept callback on the
 * typed text and closes the dialog only when it returns true. Otherwise the field is refocused
 * with its text selected for another try. Cancel rejects at once without calling the callback.
 */
#include "gui/CPasswordDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/link/LinkTexts.h"
#include "core/text/TextIds.h"
#include "gui/CTarnwickApp.h"
#include "gui/HelpContext.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {

// The bytes are taken as Latin-1, so each byte of the radio's text maps to one character. The
// minimum width fits 33 'W' glyphs of the fixed-pitch font, so a full message line stays readable.
QLineEdit* MessageEdit(const std::string& text, const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromLatin1(text.c_str()), parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFont(FixedPitchFont());
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(33, 'W')));
    return edit;
}
}  // namespace

CPasswordDlg::CPasswordDlg(Accept accept, const std::string& line1, const std::string& line2,
                           QWidget* parent)
    : QDialog(parent),
      accept_(std::move(accept)),
      edit_(new QLineEdit(this)),
      line1_(MessageEdit(line1, "1086", this)),
      line2_(MessageEdit(line2, "1087", this)),
      ok_(new QPushButton(Tr(txt::Ok), this)),
      cancel_(new QPushButton(Tr(txt::Cancel), this)) {
    SetHelpContext(this, help::ctx::Read);
    setWindowTitle(Tr(link::txt::PasswordCaption));
    edit_->setObjectName("1186");
    edit_->setEchoMode(QLineEdit::Password);
    auto* label = new QLabel(Tr(link::txt::PasswordLabel), this);
    label->setObjectName("1208");
    auto* group = new QGroupBox(Tr(link::txt::PasswordMessageGroup), this);
    group->setObjectName("1209");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(line1_);
    groupLayout->addWidget(line2_);

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(edit_);
    layout->addLayout(row);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    auto* keys = new RadioDialogKeys(*this, ok_, cancel_);
    keys->MoveOnEnter(edit_, ok_);
    connect(ok_, &QPushButton::clicked, this, &CPasswordDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CPasswordDlg::reject);
    edit_->setFocus();
}

void CPasswordDlg::accept() {
    // The callback decides. On false the dialog stays open, and selecting the text lets the next
    // keystrokes replace the refused password.
    if (accept_(edit_->text().toStdString())) {
        QDialog::accept();
        return;
    }
    edit_->setFocus();
    edit_->selectAll();
}

}  // namespace tarnwick
