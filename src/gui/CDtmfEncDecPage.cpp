/*
 * Builds the encode and decode page of the DTMF dialog, with each field bound to the dialog's
 * image. Each Add helper creates a field, fills it from the image, connects its commit and appends
 * it to order_, so the constructor's call order sets the field order. Spins and lists are also
 * kept in maps by field. Every commit is followed by UpdateEnabling. The ID and stun codes are
 * checked when left: a too-short code is refused, reported and kept for the dialog.
 */
#include "gui/CDtmfEncDecPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "core/app/HelpContexts.h"
#include "core/features/Dtmf.h"
#include "core/text/TextIds.h"
#include "gui/CDtmfDlg.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/SpinEdit.h"
#include "gui/Texts.h"

namespace tarnwick {

// LayOut and UpdateEnabling must follow all the Add calls, since they read the maps and the stored
// pointers.
CDtmfEncDecPage::CDtmfEncDecPage(CDtmfDlg& dialog) : dialog_(dialog) {
    AddSpin(DtmfSpin::Speed, "1114");
    AddSpin(DtmfSpin::FirstDigitTime, "1115");
    AddSpin(DtmfSpin::FirstDigitDelay, "1007");
    AddSpin(DtmfSpin::StarHashTone, "1008");
    AddSpin(DtmfSpin::DKey, "1009");
    begin_ = AddCode("1010", off::DtmfBeginCode);
    end_ = AddCode("1011", off::DtmfEndCode);
    AddList(DtmfList::KeyCount, "1018");
    manualDial_ = AddBox("1116", txt::ManualDialLabel, off::DtmfManualDial, 1);
    keypadAutoPtt_ = AddBox("1117", txt::KeypadAutoPttLabel, off::DtmfKeypadAutoPtt, 1);
    // When ticked, this box stores kHoldTimeOn instead of 1.
    holdTime_ = AddBox("1118", txt::HoldTimeLabel, off::DtmfHoldTime, kHoldTimeOn);
    autoDial_ = AddBox("1017", txt::AutoDialLabel, off::DtmfAutoDial, 1);
    // The ID code uses a digit edit and the stun code a DTMF edit; both are kIdStunField
    // characters long.
    id_ = AddCheckedCode(DigitEdit(static_cast<int>(kIdStunField), this), "1021", IdCodeTooShort,
                         CommitIdCode, IdCodeText, idTooShort_);
    AddList(DtmfList::GroupCode, "1025");
    AddSpin(DtmfSpin::AutoResetTimer, "1016");
    AddList(DtmfList::CallAlert, "1024");
    AddList(DtmfList::Transpond, "1019");
    clearToTranspond_ = AddBox("1023", txt::ClearToTranspondLabel, off::DtmfClearToTranspond, 1);
    AddList(DtmfList::StunType, "1020");
    stun_ = AddCheckedCode(DtmfEdit(static_cast<int>(kIdStunField), this), "1022", StunCodeTooShort,
                           CommitStunCode, StunCodeText, stunTooShort_);
    AddSpin(DtmfSpin::AlertToneLevel, "1013");
    AddList(DtmfList::HornAlertLogic, "1188");
    AddSpin(DtmfSpin::HornAlertTime, "1189");
    LayOut();
    UpdateEnabling();
}

SpinEdit* CDtmfEncDecPage::AddSpin(DtmfSpin field, const char* id) {
    const DtmfSpinInfo& info = InfoOf(field);
    // For example, a maxLength of 3 gives "[0-9]{0,3}". With a special text, the pattern also
    // accepts that text, escaped so its characters match literally.
    QString allowed = QString("[0-9]{0,%1}").arg(info.maxLength);
    if (info.specialTextId) allowed += "|" + QRegularExpression::escape(Tr(info.specialTextId));
    // Long enough for the special text; the pattern keeps typed digits to the limit.
    auto* edit = new SpinEdit(allowed, info.specialTextId ? 64 : info.maxLength, this);
    edit->setObjectName(id);
    // A step goes straight into the image, and the field is then redrawn from what was stored.
    edit->SetOnStep([this, field](int step) {
        StepDtmfSpin(dialog_.Image(), field, step);
        ShowSpin(field);
        UpdateEnabling();
    });
    // On leave, the typed text is committed and then replaced by the stored value's text, so input
    // the commit rejects is not kept.
    dialog_.CommitOnLeave(edit, [this, field, edit] {
        CommitDtmfSpin(dialog_.Image(), field, edit->Text().toStdString());
        ShowSpin(field);
        UpdateEnabling();
    });
    spins_[field] = edit;
    order_.push_back(edit);
    ShowSpin(field);
    return edit;
}

void CDtmfEncDecPage::ShowSpin(DtmfSpin field) {
    // A special value shows its text; any other value shows its number.
    const DtmfShown shown = DtmfSpinShown(dialog_.Image(), field);
    spins_[field]->SetText(shown.special ? Tr(InfoOf(field).specialTextId)
                                         : QString::number(shown.number));
}

QComboBox* CDtmfEncDecPage::AddList(DtmfList list, const char* id) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(id);
    SetHelpContext(combo, help::DtmfListContext(list));
    int entry = 0;
    for (int textId : DtmfListTextIds(list))
        combo->addItem(textId ? Tr(textId) : Qs(GroupCodeEntry(entry)), entry), ++entry;
    // The list opens on the entry the image holds.
    combo->setCurrentIndex(DtmfListEntry(dialog_.Image(), list));
    connect(combo, &QComboBox::activated, this, [this, list](int index) {
        SetDtmfListEntry(dialog_.Image(), list, index);
        UpdateEnabling();
    });
    lists_[list] = combo;
    order_.push_back(combo);
    return combo;
}

QCheckBox* CDtmfEncDecPage::AddBox(const char* id, int textId, std::size_t offset,
                                   std::uint8_t on) {
    auto* box = new QCheckBox(Tr(textId), this);
    box->setObjectName(id);
    const std::uint8_t stored = dialog_.Image()[offset];
    // For the hold time, any nonzero byte counts as ticked; the other boxes are ticked only by
    // exactly 1.
    box->setChecked(on == kHoldTimeOn ? stored != 0 : stored == 1);
    connect(box, &QCheckBox::clicked, this, [this, offset, on](bool ticked) {
        // Unticking writes 0.
        dialog_.Image()[offset] = ticked ? on : 0;
        UpdateEnabling();
    });
    order_.push_back(box);
    return box;
}

QLineEdit* CDtmfEncDecPage::AddCode(const char* id, std::size_t offset) {
    QLineEdit* edit = DtmfEdit(static_cast<int>(kDtmfCodeField), this);
    edit->setObjectName(id);
    edit->setText(Qs(DtmfCodeText(dialog_.Image(), offset)));
    dialog_.CommitOnLeave(edit, [this, edit, offset] {
        // CommitDtmfCode returns the text the edit then shows.
        edit->setText(Qs(CommitDtmfCode(dialog_.Image(), offset, edit->text().toStdString())));
    });
    order_.push_back(edit);
    return edit;
}

QLineEdit* CDtmfEncDecPage::AddCheckedCode(QLineEdit* edit, const char* id,
                                           bool (*tooShort)(std::string_view),
                                           bool (*commit)(ConfigImage&, std::string_view),
                                           std::string (*shown)(const ConfigImage&),
                                           bool& tooShortFlag) {
    edit->setObjectName(id);
    edit->setText(Qs(shown(dialog_.Image())));
    // The flag follows every change of text, so it tells whether the code in the edit is too
    // short. It refers to a member of this page.
    connect(edit, &QLineEdit::textChanged, this, [tooShort, &tooShortFlag](const QString& text) {
        tooShortFlag = tooShort(text.toStdString());
    });
    dialog_.CommitOnLeave(edit, [this, edit, commit, shown, &tooShortFlag] {
        // A press on Cancel throws the edit away unchecked.
        if (QApplication::focusWidget() == dialog_.CancelButton()) return;
        // An accepted code is shown as stored.
        if (commit(dialog_.Image(), edit->text().toStdString())) {
            edit->setText(Qs(shown(dialog_.Image())));
            return;
        }
        // A refused code is reported, and the stored text comes back with the flag cleared. The
        // edit is kept in refused_ for the dialog, and the focus returns to it with the text
        // selected.
        ShowMessage(this, txt::CodeTooShort, txt::ErrorCaption, QMessageBox::Critical);
        edit->setText(Qs(shown(dialog_.Image())));
        tooShortFlag = false;
        refused_ = edit;
        edit->setFocus();
        edit->selectAll();
    });
    order_.push_back(edit);
    return edit;
}

// Only these four fields change their enabled state, each by its own test on the current image.
void CDtmfEncDecPage::UpdateEnabling() {
    const ConfigImage& image = dialog_.Image();
    keypadAutoPtt_->setEnabled(KeypadAutoPttEnabled(image));
    lists_[DtmfList::CallAlert]->setEnabled(CallAlertEnabled(image));
    lists_[DtmfList::HornAlertLogic]->setEnabled(HornAlertLogicEnabled(image));
    spins_[DtmfSpin::HornAlertTime]->setEnabled(HornAlertTimeEnabled(image));
}

void CDtmfEncDecPage::LayOut() {
    // Labels go in column 0 and fields in column 1. Tick boxes follow, spanning both columns, and
    // the stretch row after them keeps the content at the top.
    auto group = [this](int titleId, const std::vector<std::pair<int, QWidget*>>& rows,
                        const std::vector<QCheckBox*>& boxes) {
        auto* box = new QGroupBox(Tr(titleId), this);
        auto* grid = new QGridLayout(box);
        int row = 0;
        for (const auto& [label, field] : rows) {
            grid->addWidget(new QLabel(Tr(label), box), row, 0);
            grid->addWidget(field, row++, 1);
        }
        for (QCheckBox* b : boxes) grid->addWidget(b, row++, 0, 1, 2);
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(row, 1);
        return box;
    };
    auto spinRow = [this](DtmfSpin f) {
        return std::pair<int, QWidget*>{InfoOf(f).labelTextId, spins_[f]};
    };
    QGroupBox* encode = group(txt::EncodeGroup,
                              {spinRow(DtmfSpin::Speed),
                               spinRow(DtmfSpin::FirstDigitTime),
                               spinRow(DtmfSpin::FirstDigitDelay),
                               spinRow(DtmfSpin::StarHashTone),
                               spinRow(DtmfSpin::DKey),
                               {txt::BeginCodeLabel, begin_},
                               {txt::EndCodeLabel, end_},
                               {txt::KeyCountLabel, lists_[DtmfList::KeyCount]}},
                              {manualDial_, keypadAutoPtt_, holdTime_, autoDial_});
    QGroupBox* decode = group(txt::DecodeGroup,
                              {{txt::IdCodeLabel, id_},
                               {txt::GroupCodeLabel, lists_[DtmfList::GroupCode]},
                               spinRow(DtmfSpin::AutoResetTimer),
                               {txt::CallAlertLabel, lists_[DtmfList::CallAlert]},
                               {txt::TranspondLabel, lists_[DtmfList::Transpond]},
                               {txt::StunTypeLabel, lists_[DtmfList::StunType]},
                               {txt::StunCodeLabel, stun_},
                               spinRow(DtmfSpin::AlertToneLevel),
                               {txt::HornAlertLogicLabel, lists_[DtmfList::HornAlertLogic]},
                               spinRow(DtmfSpin::HornAlertTime)},
                              {clearToTranspond_});
    // The two groups sit side by side, encode on the left.
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(encode);
    columns->addWidget(decode);
}

}  // namespace tarnwick
