/*
 * Runs the optional-features dialog, which writes into the document's image directly: each
 * control's signal changes its byte at once through helpers such as StepTot, CommitTot,
 * CommitLimited, CommitPassword and CommitTrunkGroups. Each number pairs a digit edit with an
 * UpDown. Moving the spin writes the byte and redraws the pair, while a typed value is committed
 * when focus leaves the edit. A time-out of zero greys out the pre-alert, rekey and reset numbers.
 * The constructor takes the snapshot before RepairOptionalFeatures changes the image, and only
 * afterwards reads the image to display it.
 */
#include "gui/COptDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/app/HelpContexts.h"
#include "core/app/ProgramState.h"
#include "core/model/ChannelReferences.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"
#include "gui/UpDown.h"

namespace tarnwick {

namespace {

constexpr int kCaption = 3002103;

QLabel* Label(int textId, const char* id, QWidget* parent) {
    auto* label = new QLabel(Tr(textId), parent);
    label->setObjectName(id);
    return label;
}

}  // namespace

COptDlg::COptDlg(CMR5190Doc& doc, QWidget* parent) : CFeatureDlg(doc, kCaption, parent) {
    SetHelpContext(this, help::ctx::OptionalFeatures);
    // The flag is cleared at opening, and reject clears it again, so only an accepted dialog can
    // leave it set by CommitTrunkGroups.
    State().trunkGroupCountChanged = false;
    // CommitTrunkGroups is given the count at opening, not the previous choice, to compare
    // against.
    groupCountAtOpening_ = Image()[off::TrunkGroupCount];

    auto* numbers = new QGridLayout;
    const auto addRow = [&](int row, int labelId, const char* labelName, const NumberField& f) {
        numbers->addWidget(Label(labelId, labelName, this), row, 0);
        numbers->addWidget(f.edit, row, 1);
        numbers->addWidget(f.spin, row, 2);
    };
    // Time-out takes three digits and moves in kTotStep steps, squelch takes one digit, and the
    // rest take two digits with steps of 1.
    tot_ = AddNumber("1099", "1088", 3, kTotMax, kTotStep);
    preAlert_ = AddNumber("1100", "1089", 2, kPreAlert.limit, 1);
    rekey_ = AddNumber("1101", "1008", 2, kRekey.limit, 1);
    reset_ = AddNumber("1102", "1010", 2, kReset.limit, 1);
    minimum_ = AddNumber("1107", "1012", 2, kMinimum.limit, 1);
    squelch_ = AddNumber("1385", "1386", 1, kSquelch.limit, 1);
    SetHelpContext(squelch_.edit, help::ctx::OptionalSquelch);
    password_ = DigitEdit(static_cast<int>(off::PasswordLength), this);
    password_->setObjectName("1103");
    // Only the digits 1 to 4 are accepted, in any number up to the edit's length.
    password_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[1-4]*"), password_));
    password_->setMinimumWidth(password_->fontMetrics().horizontalAdvance("00000000000") + 12);
    addRow(0, txt::OptTotLabel, "1208", tot_);
    addRow(1, txt::OptPreAlertLabel, "1209", preAlert_);
    addRow(2, txt::OptRekeyLabel, "1210", rekey_);
    addRow(3, txt::OptResetLabel, "1211", reset_);
    addRow(4, txt::OptMinimumLabel, "1212", minimum_);
    addRow(5, txt::OptSquelchLabel, "1213", squelch_);
    numbers->addWidget(Label(txt::OptPasswordLabel, "1214", this), 6, 0);
    numbers->addWidget(password_, 6, 1, 1, 2);
    numbers->setRowStretch(7, 1);

    // With the last argument true, a box is checked only when its byte is exactly 1; otherwise any
    // non-zero byte checks it. For example, a byte of 2 leaves a true box unchecked. A click
    // writes 1 or 0.
    const std::vector<QCheckBox*> options = {
        AddCheck("1104", txt::OptPowerOnLabel, off::OptPowerOn, false),
        AddCheck("1105", txt::OptControlLabel, off::OptControl, false),
        AddCheck("1106", txt::OptWarningLabel, off::OptWarning, false),
        AddCheck("1014", txt::OptVolumeLockLabel, off::OptVolumeLock, true),
        AddCheck("1017", txt::OptOffHookDecodeLabel, off::OptOffHookDecode, false),
        AddCheck("1018", txt::OptCloneModeLabel, off::OptCloneMode, true)};
    auto* optionColumn = new QVBoxLayout;
    for (QCheckBox* box : options) optionColumn->addWidget(box);
    optionColumn->addStretch();

    dataChannel_ = new QComboBox(this);
    SetHelpContext(dataChannel_, help::ctx::OptionalDataChannel);
    dataChannel_->setObjectName("1387");
    pttId_ = new QComboBox(this);
    pttId_->setObjectName("1373");
    trunkGroups_ = new QComboBox(this);
    trunkGroups_->setObjectName("1374");
    dataTxQt_ = AddCheck("1019", txt::OptDataTxQtLabel, off::OptDataTxQt, true);
    auto* data = new QGridLayout;
    data->addWidget(Label(txt::DataChannelCaption, "1215", this), 0, 0);
    data->addWidget(dataChannel_, 0, 1);
    data->addWidget(Label(txt::OptPttIdTypeLabel, "1216", this), 1, 0);
    data->addWidget(pttId_, 1, 1);
    data->addWidget(Label(txt::OptTrunkGroupsLabel, "1217", this), 2, 0);
    data->addWidget(trunkGroups_, 2, 1);
    data->addWidget(dataTxQt_, 3, 0, 1, 2);
    data->setRowStretch(4, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(numbers);
    columns->addSpacing(12);
    columns->addLayout(optionColumn);
    columns->addSpacing(12);
    columns->addLayout(data);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);

    std::vector<QWidget*> order = {tot_.edit,     preAlert_.edit, rekey_.edit, reset_.edit,
                                   minimum_.edit, squelch_.edit,  password_};
    order.insert(order.end(), options.begin(), options.end());
    order.insert(order.end(), {dataChannel_, pttId_, trunkGroups_, dataTxQt_});
    FinishLayout(layout, order);
    // After the dialog keys, so these filters see the keys first.
    for (QWidget* w : {tot_.edit, preAlert_.edit, rekey_.edit, reset_.edit})
        w->installEventFilter(this);
    // Filtered on its own so that Enter on the last control jumps back to the first field.
    dataTxQt_->installEventFilter(this);

    // The numbers and lists are set up after the repair, so they show the repaired image.
    TakeSnapshot();
    RepairOptionalFeatures(Image());
    SetUpNumbers();
    SetUpLists();
}

// The validator still allows at most maxLength digits. The width is the larger of four zeros and
// the off text plus one digit, with 12 pixels added.
COptDlg::NumberField COptDlg::AddNumber(const char* editId, const char* spinId, int maxLength,
                                        int maximum, int step) {
    // The digits are limited, not the text: the off text may be longer than a number.
    QLineEdit* edit = DigitEdit(std::max(maxLength, static_cast<int>(Tr(txt::Off).size())), this);
    edit->setObjectName(editId);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString("[0-9]{0,%1}").arg(maxLength)), edit));
    const QFontMetrics metrics = edit->fontMetrics();
    edit->setFixedWidth(
        std::max(metrics.horizontalAdvance("0000"), metrics.horizontalAdvance(Tr(txt::Off) + "0")) +
        12);
    auto* spin = new UpDown(edit, maximum, step, this);
    spin->setObjectName(spinId);
    return {edit, spin};
}

QCheckBox* COptDlg::AddCheck(const char* id, int textId, std::size_t offset, bool onlyOneIsOn) {
    auto* box = new QCheckBox(Tr(textId), this);
    box->setObjectName(id);
    box->setChecked(onlyOneIsOn ? Image()[offset] == 1 : Image()[offset] != 0);
    connect(box, &QCheckBox::clicked, this,
            [this, offset](bool on) { Image()[offset] = on ? 1 : 0; });
    return box;
}

void COptDlg::SetUpNumbers() {
    ShowTot();
    EnableCompanions(!TotOff(Image()));
    ShowLimited(preAlert_, kPreAlert);
    ShowLimited(rekey_, kRekey);
    ShowLimited(reset_, kReset);
    ShowLimited(squelch_, kSquelch);
    ShowLimited(minimum_, kMinimum);
    password_->setText(Qs(PasswordText(Image())));

    // Companions are enabled whenever the spin's new value is non-zero.
    connect(tot_.spin, &UpDown::Moved, this, [this](int seconds) {
        StepTot(Image(), seconds);
        ShowTot();
        EnableCompanions(seconds != 0);
    });
    CommitOnLeave(tot_.edit, [this] { CommitTotEdit(); });
    // Each lambda keeps a copy of its NumberField, which holds the same edit and spin pointers,
    // together with a pointer to the field's limits.
    const std::pair<NumberField*, const LimitedField*> limited[] = {{&preAlert_, &kPreAlert},
                                                                    {&rekey_, &kRekey},
                                                                    {&reset_, &kReset},
                                                                    {&minimum_, &kMinimum},
                                                                    {&squelch_, &kSquelch}};
    for (const auto& [f, field] : limited) {
        connect(f->spin, &UpDown::Moved, this, [this, f = *f, field = field](int position) {
            // The spin position is stored as the byte itself, then redrawn through LimitedShown.
            Image()[field->offset] = static_cast<std::uint8_t>(position);
            ShowLimited(f, *field);
        });
        CommitOnLeave(f->edit, [this, f = *f, field = field] { CommitLimitedEdit(f, *field); });
    }
    CommitOnLeave(password_, [this] {
        // A password that CommitPassword rejects empties the edit.
        if (!CommitPassword(Image(), password_->text().toStdString())) password_->clear();
    });
}

// Each data channel item carries its slot as data, and the current item is found by the byte's
// value. Any non-zero PTT-ID byte selects the second entry. A trunk group count of n selects index
// n - 1. The lists write only on activated, which comes from the user and not from the
// setCurrentIndex calls here. Whether each list is enabled is decided once, at opening.
void COptDlg::SetUpLists() {
    ConfigImage& image = Image();
    for (std::uint8_t slot : DataChannelSlots(image))
        dataChannel_->addItem(Qs(DataChannelText(image, slot)), slot);
    dataChannel_->setCurrentIndex(dataChannel_->findData(image[off::DataChannel]));
    connect(dataChannel_, &QComboBox::activated, this, [this](int i) {
        Image()[off::DataChannel] = static_cast<std::uint8_t>(dataChannel_->itemData(i).toInt());
    });

    pttId_->addItems({Tr(txt::PttIdDtmf), "MSK"});
    pttId_->setCurrentIndex(image[off::OptPttIdType] != 0 ? 1 : 0);
    connect(pttId_, &QComboBox::activated, this,
            [this](int i) { Image()[off::OptPttIdType] = static_cast<std::uint8_t>(i); });

    trunkGroups_->addItems({"1", "2", "3", "4"});
    trunkGroups_->setCurrentIndex(image[off::TrunkGroupCount] - 1);
    connect(trunkGroups_, &QComboBox::activated, this,
            [this](int i) { CommitTrunkGroups(Image(), i + 1, groupCountAtOpening_, State()); });

    dataChannel_->setEnabled(DataChannelAvailable(image));
    trunkGroups_->setEnabled(TrunkGroupsAvailable(image));
    pttId_->setEnabled(DataOptionsAvailable(image));
    dataTxQt_->setEnabled(DataOptionsAvailable(image));
}

void COptDlg::ShowTot() {
    const int seconds = TotShown(Image());
    tot_.spin->SetPosition(seconds);
    // Zero seconds is shown as the off text.
    tot_.edit->setText(seconds == 0 ? Tr(txt::Off) : QString::number(seconds));
}

void COptDlg::ShowLimited(const NumberField& f, const LimitedField& field) {
    const int value = LimitedShown(Image(), field);
    f.spin->SetPosition(value);
    // Zero shows as the off text only for fields whose zero means off.
    f.edit->setText(value == 0 && field.zeroIsOff ? Tr(txt::Off) : QString::number(value));
}

void COptDlg::EnableCompanions(bool on) {
    for (const NumberField* f : {&preAlert_, &rekey_, &reset_}) {
        f->edit->setEnabled(on);
        f->spin->setEnabled(on);
    }
}

void COptDlg::CommitTotEdit() {
    // An edit still showing the off text is not parsed. Whether time-out was off before is read
    // from the pre-alert edit's enabled state.
    if (ShowsOffText(tot_.edit)) return;
    const bool wasOff = !preAlert_.edit->isEnabled();
    const int seconds = CommitTot(Image(), tot_.edit->text().toStdString());
    ShowTot();
    if (seconds == 0) {
        // The companions show off before they are greyed, so their own leave rule keeps them.
        ShowLimited(preAlert_, kPreAlert);
        ShowLimited(rekey_, kRekey);
        ShowLimited(reset_, kReset);
        EnableCompanions(false);
    } else if (wasOff) {
        EnableCompanions(true);
        preAlert_.edit->setFocus(Qt::TabFocusReason);
    }
}

void COptDlg::CommitLimitedEdit(const NumberField& f, const LimitedField& field) {
    // The off text can only stand in a zeroIsOff field, so only there is it left alone.
    if (field.zeroIsOff && ShowsOffText(f.edit)) return;
    CommitLimited(Image(), field, f.edit->text().toStdString());
    ShowLimited(f, field);
}

bool COptDlg::ShowsOffText(const QLineEdit* edit) const {
    return edit->text() == Tr(txt::Off);
}

bool COptDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return CFeatureDlg::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the last control goes back to the time-out field instead of reaching the dialog.
    if (watched == dataTxQt_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        tot_.edit->setFocus(Qt::TabFocusReason);
        return true;
    }
    // A digit typed over the off text replaces it.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Selecting the off text lets the typed digit replace it. The key is not consumed, so the edit
    // still receives it.
    if (edit && key->text().size() == 1 && key->text()[0].isDigit() && ShowsOffText(edit))
        edit->selectAll();
    return CFeatureDlg::eventFilter(watched, event);
}

void COptDlg::reject() {
    // Clears the flag so that a cancelled trunk group change is not reported.
    State().trunkGroupCountChanged = false;
    CFeatureDlg::reject();
}

void RunOptionalFeatures(CMR5190View& view) {
    // Pending edits in the view are finished before the dialog reads the image, and the view is
    // reloaded afterwards however the dialog ended.
    view.FinishEditing();
    COptDlg dialog(view.Doc(), &view);
    MessageService::Run(dialog);
    view.Reload();
}

}  // namespace tarnwick
