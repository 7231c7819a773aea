/*
 * Edits the scan settings directly in the configuration image: a revert-channel list, two time
 * fields with arrows, and an off-hook check box. A snapshot is taken before any widget is wired.
 * Each control writes its byte back only on user action; the time fields write when they are left.
 */
#include "gui/CScanDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "core/app/HelpContexts.h"
#include "core/features/Scan.h"
#include "gui/EnterWrap.h"
#include "gui/HelpContext.h"
#include "gui/SpinEdit.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr int kScanCaption = 3007005;
// Digits, with a point only after the first one.
const QString kTimeChars = "[0-9]*|[0-9]\\.[0-9]*";
}  // namespace

CScanDlg::CScanDlg(CMR5190Doc& doc, QWidget* parent)
    : CFeatureDlg(doc, kScanCaption, parent),
      revert_(new QComboBox(this)),
      offHook_(new QCheckBox(Tr(txt::ScanOffHookLabel), this)) {
    SetHelpContext(this, help::ctx::Scan);
    SetHelpContext(revert_, help::ctx::ScanRevertChannel);
    TakeSnapshot();
    ConfigImage& image = Image();
    revert_->setObjectName("1108");
    revert_->addItems({Tr(txt::ScanSelectedChannel), Tr(txt::ScanLastBusyChannel)});
    // Any nonzero byte shows as the last busy channel, and a choice writes back exactly 0 or 1.
    revert_->setCurrentIndex(image[off::ScanRevertChannel] != 0 ? 1 : 0);
    connect(revert_, &QComboBox::activated, this,
            [this](int index) { Image()[off::ScanRevertChannel] = index == 1 ? 1 : 0; });

    times_[0] = {new SpinEdit(kTimeChars, 3, this), off::ScanDropoutDelay};
    times_[0].edit->setObjectName("1109");
    times_[1] = {new SpinEdit(kTimeChars, 3, this), off::ScanDwellTime};
    times_[1].edit->setObjectName("1004");
    for (TimeField& field : times_) SetUpTime(field);

    offHook_->setObjectName("1111");
    // Only a byte of exactly 1 shows as checked, and a click stores 1 or 0.
    offHook_->setChecked(image[off::ScanOffHook] == 1);
    connect(offHook_, &QCheckBox::clicked, this,
            [this](bool on) { Image()[off::ScanOffHook] = on ? 1 : 0; });

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const std::pair<int, QWidget*> rows[] = {{txt::ScanRevertLabel, revert_},
                                             {txt::ScanDropoutLabel, times_[0].edit},
                                             {txt::ScanDwellLabel, times_[1].edit}};
    int row = 0;
    for (const auto& [label, field] : rows) {
        grid->addWidget(new QLabel(Tr(label), this), row, 0);
        grid->addWidget(field, row++, 1);
    }
    grid->addWidget(offHook_, row, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    FinishLayout(layout, {revert_, times_[0].edit, times_[1].edit, offHook_});
    WrapOnEnter(offHook_, revert_);
}

void CScanDlg::SetUpTime(TimeField& field) {
    // position holds the time as steps. The arrows step from whatever text is typed now. Leaving
    // the field commits the text to the image and shows the stored result reformatted.
    field.position = ScanTimeSteps(Image()[field.offset]);
    field.edit->SetText(QString::fromStdString(FormatScanTime(field.position)));
    // The lambdas keep a reference to the times_ element, a member that lives as long as the
    // dialog.
    field.edit->SetOnStep([this, &field](int step) {
        field.position = StepScanTime(field.edit->Text().toStdString(), field.position, step);
        field.edit->SetText(QString::fromStdString(FormatScanTime(field.position)));
    });
    CommitOnLeave(field.edit, [this, &field] {
        field.position = CommitScanTime(Image(), field.offset, field.edit->Text().toStdString());
        field.edit->SetText(QString::fromStdString(FormatScanTime(field.position)));
    });
}

}  // namespace tarnwick
