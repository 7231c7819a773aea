/*
 * The base for the service pages: it forwards Image and CommitOnLeave to the owning sheet, so
 * every page edits the one image. It also makes the lists and time edits the pages share.
 * NewTimeEdit commits typed text through CommitServiceTime when the field is left or before a
 * step, and after each commit ShowTime redisplays the stored time and recomputes whether the edit
 * is enabled.
 */
#include "gui/CHiddenPage.h"

#include <QComboBox>
#include <QRegularExpression>

#include "core/features/Emergency.h"
#include "core/trunking/ServiceSheet.h"
#include "gui/CHidden.h"
#include "gui/SpinEdit.h"
#include "gui/Texts.h"

namespace tarnwick {

// The sheet is the Qt parent, so it owns the page and outlives it, keeping sheet_ valid.
CHiddenPage::CHiddenPage(CHidden& sheet) : QWidget(&sheet), sheet_(sheet) {}

ConfigImage& CHiddenPage::Image() {
    return sheet_.Image();
}

void CHiddenPage::CommitOnLeave(QWidget* field, std::function<void()> commit) {
    sheet_.CommitOnLeave(field, std::move(commit));
}

QComboBox* CHiddenPage::NewList(const QString& id, const QStringList& entries) {
    auto* list = new QComboBox(this);
    list->setObjectName(id);
    list->setContextMenuPolicy(Qt::NoContextMenu);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->addItems(entries);
    return list;
}

void CHiddenPage::Select(QComboBox* list, int value, const QString& name) {
    // A value not in the list gives -1, so the list shows no current entry.
    const int index = list->findData(value);
    // The placeholder is shown only while no entry is current, so it carries the name of a value
    // the list cannot select.
    if (index < 0) list->setPlaceholderText(name);
    list->setCurrentIndex(index);
}

SpinEdit* CHiddenPage::NewTimeEdit(const QString& id, std::size_t offset) {
    // Two digits, or the text that stands for 0 as shown.
    auto* edit =
        new SpinEdit("[0-9]{0,2}|" + QRegularExpression::escape(Tr(txt::Unlimited)), 64, this);
    edit->setObjectName(id);
    // The zero text and an empty edit both read as 0; what was typed counts before a step.
    auto commit = [this, edit, offset] {
        // toLong gives 0 on failure, so the zero text and an empty edit both commit 0.
        CommitServiceTime(Image(), offset, edit->Text().toLong());
    };
    edit->SetOnStep([this, edit, offset, commit](int step) {
        // Committing first makes the step start from the typed value.
        commit();
        StepServiceTime(Image(), offset, step);
        ShowTime(edit, offset);
    });
    CommitOnLeave(edit, [this, edit, offset, commit] {
        commit();
        ShowTime(edit, offset);
    });
    return edit;
}

void CHiddenPage::ShowTime(SpinEdit* edit, std::size_t offset) {
    const int shown = ServiceTimeShown(Image()[offset]);
    // A shown 0 displays the zero text, not the digit.
    edit->SetText(shown == 0 ? Tr(txt::Unlimited) : QString::number(shown));
    // Recomputed on every show, so a logic change that calls Refresh also enables or disables the
    // edit.
    edit->setEnabled(ServiceTimeEnabled(Image(), offset));
}

}  // namespace tarnwick
