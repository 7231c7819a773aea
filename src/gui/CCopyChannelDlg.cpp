/*
 * Asks where one channel record should be copied, as a group and channel place, and copies it on
 * OK. The source place is shown as labels, and the destination starts at the previous copy's
 * destination. The group edit is usable only when CopyGroupChoosable allows it. accept turns the
 * edits into a target index with CopyTarget, writes that place back into the edits and copies the
 * record.
 */
#include "gui/CCopyChannelDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/view/ChannelForm.h"
#include "gui/HelpContext.h"
#include "gui/NamedLabel.h"
#include "gui/RadioDialogKeys.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {

// One digit, centred under its column caption.
QLineEdit* PlaceEdit(const char* name, QWidget* parent) {
    QLineEdit* edit = DigitEdit(1, parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignCenter);
    // Four digit widths plus 12 pixels; with a "0" 7 pixels wide, the edit is 40 pixels wide.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 4 + 12);
    return edit;
}

}  // namespace

CCopyChannelDlg::CCopyChannelDlg(CMR5190Doc& doc, int channel, const ChannelPlace& last,
                                 QWidget* parent)
    : CFeatureDlg(doc, txt::CopyChannelCaption, parent),
      source_(channel),
      group_(PlaceEdit("1006", this)),
      channel_(PlaceEdit("1249", this)) {
    SetHelpContext(this, help::ctx::CopyChannel);
    const ChannelPlace source = PlaceOf(channel);
    const bool groupChoosable = CopyGroupChoosable(Image());
    group_->setEnabled(groupChoosable);
    // Without channels 5 to 8 every copy stays in the first group.
    group_->setText(groupChoosable ? Qs(last.group) : QStringLiteral("1"));
    channel_->setText(Qs(last.channel));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->addWidget(NamedLabel(Tr(txt::CopyGroupLabel), "1211", this), 0, 1, Qt::AlignCenter);
    grid->addWidget(NamedLabel(Tr(txt::CopyChannelLabel), "1208", this), 0, 2, Qt::AlignCenter);
    grid->addWidget(NamedLabel(Tr(txt::CopyFromLabel), "1209", this), 1, 0);
    grid->addWidget(NamedLabel(Qs(source.group), "1213", this), 1, 1, Qt::AlignCenter);
    grid->addWidget(NamedLabel(Qs(source.channel), "1210", this), 1, 2, Qt::AlignCenter);
    grid->addWidget(NamedLabel(Tr(txt::CopyToLabel), "1212", this), 2, 0);
    grid->addWidget(group_, 2, 1, Qt::AlignCenter);
    grid->addWidget(channel_, 2, 2, Qt::AlignCenter);
    grid->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    // Enter in the channel edit moves on to the OK button.
    FinishLayout(layout, {group_, channel_})->MoveOnEnter(channel_, OkButton());

    // The first usable edit takes the focus with its text selected, so typing replaces it.
    QLineEdit* first = groupChoosable ? group_ : channel_;
    first->setFocus(Qt::TabFocusReason);
    first->selectAll();
}

ChannelPlace CCopyChannelDlg::Destination() const {
    return {group_->text().toStdString(), channel_->text().toStdString()};
}

void CCopyChannelDlg::accept() {
    // Whether the group edit is enabled is passed along; when it is disabled it still shows 1.
    const int target = CopyTarget(Destination(), group_->isEnabled());
    // The edits show the destination the clamps made of them.
    const ChannelPlace shown = PlaceOf(target);
    if (group_->isEnabled()) group_->setText(Qs(shown.group));
    channel_->setText(Qs(shown.channel));
    // The copy goes from the index given at construction to the target CopyTarget produced.
    CopyRecord(Image(), source_, target);
    CFeatureDlg::accept();
}

}  // namespace tarnwick
