/*
 * Provides the base for feature dialogs that edit the document's image in place. Subclasses build
 * their fields, register per-field commits with CommitOnLeave, and call FinishLayout to add OK and
 * Cancel and to set the Enter and Tab order. The `closing_` flag stops leave commits once the
 * dialog starts closing. If TakeSnapshot was called, reject restores the image from the snapshot.
 * DigitEdit and DtmfEdit build the restricted line edits the dialogs share.
 */
#include "gui/CFeatureDlg.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "core/text/TextIds.h"
#include "gui/CMR5190Doc.h"
#include "gui/CTarnwickApp.h"
#include "gui/FocusRules.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {

// Calls back when the focus really leaves the field.
class LeaveWatcher : public QObject {
public:
    LeaveWatcher(QWidget* field, std::function<void()> commit)
        : QObject(field), commit_(std::move(commit)) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returns false, so the focus-out event still reaches the field itself.
        if (event->type() == QEvent::FocusOut && LeavesForReal(*static_cast<QFocusEvent*>(event)))
            commit_();
        return false;
    }

private:
    std::function<void()> commit_;
};

// Takes a to d as upper case in place, so the caret and the selection stay where they are.
class DtmfValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // The text is changed in place instead of being replaced, so lower-case a to d become
        // upper case without moving the caret.
        for (QChar& c : input)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('d')) c = c.toUpper();
        // The pattern is anchored, so the whole text must consist of DTMF characters.
        static const QRegularExpression allowed(QRegularExpression::anchoredPattern("[0-9A-D*#]*"));
        return allowed.match(input).hasMatch() ? Acceptable : Invalid;
    }
};

}  // namespace

CFeatureDlg::CFeatureDlg(CMR5190Doc& doc, int captionId, QWidget* parent)
    : QDialog(parent),
      doc_(doc),
      ok_(new QPushButton(Tr(txt::Ok), this)),
      cancel_(new QPushButton(Tr(txt::Cancel), this)) {
    setWindowTitle(Tr(captionId));
    ok_->setObjectName("1");
    cancel_->setObjectName("2");
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &CFeatureDlg::reject);
}

ConfigImage& CFeatureDlg::Image() {
    return doc_.Image();
}

void CFeatureDlg::TakeSnapshot() {
    doc_.Snapshot().Take(doc_.Image());
    snapshotTaken_ = true;
}

void CFeatureDlg::accept() {
    // Focus moves to OK before `closing_` is set, so the field being edited can still run its
    // leave commit.
    ok_->setFocus(Qt::OtherFocusReason);
    closing_ = true;
    QDialog::accept();
}

void CFeatureDlg::reject() {
    // Set before the restore, so any leave commit fired while closing cannot write over the
    // restored image.
    closing_ = true;
    // Dialogs that never took a snapshot keep every change they made, even on Cancel.
    if (snapshotTaken_) doc_.Snapshot().Restore(doc_.Image());
    QDialog::reject();
}

RadioDialogKeys* CFeatureDlg::FinishLayout(QBoxLayout* layout, const std::vector<QWidget*>& order) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok_);
    row->addWidget(cancel_);
    layout->addLayout(row);
    auto* keys = new RadioDialogKeys(*this, ok_, cancel_);
    // The test `i + 1 < size` avoids unsigned underflow, so an empty order links nothing.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        keys->MoveOnEnter(order[i], order[i + 1]);
        setTabOrder(order[i], order[i + 1]);
    }
    if (!order.empty()) {
        // Tab goes from the last field to OK and then to Cancel; an empty order leaves the default
        // chain.
        setTabOrder(order.back(), ok_);
        setTabOrder(ok_, cancel_);
    }
    return keys;
}

void CFeatureDlg::CommitOnLeave(QWidget* field, std::function<void()> commit) {
    new LeaveWatcher(field, [this, commit = std::move(commit)] {
        // Commits are skipped once accept or reject has begun.
        if (!closing_) commit();
    });
}

QLineEdit* DigitEdit(int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(maxLength);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

QLineEdit* DtmfEdit(int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(maxLength);
    edit->setValidator(new DtmfValidator(edit));
    edit->setFont(FixedPitchFont());
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

}  // namespace tarnwick
