/*
 * Edits the emergency settings directly in the document's image. The constructor first repairs the
 * stored values and then builds, fills, connects and lays out the controls, in that order.
 * Controls that have been filled are re-enabled by UpdateEnabling. Combo boxes and check boxes
 * write a byte as soon as the user acts. Text and spin fields commit when focus leaves them and
 * then show the committed value. Cancelling restores the snapshot taken after the repairs.
 */
#include "gui/CEmerDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/app/HelpContexts.h"
#include "core/app/MenuRules.h"
#include "core/features/Emergency.h"
#include "gui/HelpContext.h"
#include "gui/SpinEdit.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// Same order as kCodeIds: the emergency code is "1007", the acknowledge code is "1009" and the
// reset code is "1008".
constexpr std::size_t kCodeOffsets[3] = {off::EmergencyCode, off::EmergencyAckCode,
                                         off::EmergencyResetCode};
constexpr const char* kCodeIds[3] = {"1007", "1009", "1008"};

QString Number(std::optional<int> value) {
    // An empty optional shows as empty text.
    return value ? QString::number(*value) : QString();
}

// These edits are read as decimal numbers; text that is none reads as 0.
long EditNumber(const QString& text) {
    bool ok = false;
    // Surrounding spaces are dropped first, so " 42 " reads as 42 while "abc" and "" both read as
    // 0.
    const long value = text.trimmed().toLong(&ok);
    return ok ? value : 0;
}

std::optional<long> OptionalNumber(const QString& text) {
    // Only empty text means no value; text that is not a number still commits as 0.
    if (text.isEmpty()) return std::nullopt;
    return EditNumber(text);
}
}  // namespace

CEmerDlg::CEmerDlg(CMR5190Doc& doc, QWidget* parent)
    : CFeatureDlg(doc, txt::EmergencyDialogCaption, parent) {
    SetHelpContext(this, help::ctx::Emergency);
    // This snapshot is replaced by the one taken at the end of the constructor.
    TakeSnapshot();
    RepairEmergencyOnOpen(Image());
    BuildControls();
    ShowValues();
    Connect();
    LayOut();
    UpdateEnabling();
    // The opening repairs stay even when the dialog is cancelled.
    TakeSnapshot();
}

SpinEdit* CEmerDlg::DurationEdit(const char* id, std::size_t offset) {
    auto* edit = new SpinEdit("[0-9]*", 3, this);
    edit->setObjectName(id);
    // A step shows whatever StepEmergencyDuration returns for the stored byte, not the typed text.
    edit->SetOnStep([this, edit, offset](int step) {
        edit->SetText(QString::number(StepEmergencyDuration(Image(), offset, step)));
    });
    CommitOnLeave(edit, [this, edit, offset] {
        edit->SetText(
            QString::number(CommitEmergencyDuration(Image(), offset, edit->Text().toStdString())));
    });
    return edit;
}

SpinEdit* CEmerDlg::LimitedEdit(const char* id, std::size_t offset, int max, int zeroTextId) {
    // Digits, or the text that stands for 0 as shown.
    const QString zero = Tr(zeroTextId);
    // A maximum of 100 or more allows up to three digits and anything smaller allows two. For
    // example, a maximum of 250 gives "[0-9]{0,3}".
    const QString digits = max >= 100 ? "[0-9]{0,3}" : "[0-9]{0,2}";
    // The zero text is escaped, so its literal characters are accepted as a second alternative
    // beside the digits.
    auto* edit = new SpinEdit(digits + "|" + QRegularExpression::escape(zero), 64, this);
    edit->setObjectName(id);
    auto show = [edit, zero](std::optional<int> value) {
        // Only a stored 0 shows the zero text; an empty optional compares unequal to 0 and shows
        // as empty.
        edit->SetText(value == 0 ? zero : Number(value));
    };
    auto commit = [this, edit, offset, max] {
        return CommitLimited(Image(), offset, EditNumber(edit->Text()), max);
    };
    edit->SetOnStep([this, offset, max, commit, show](int step) {
        // The typed text is committed first, so the step starts from what the user typed rather
        // than from the old byte.
        commit();
        show(StepLimited(Image(), offset, max, step));
    });
    CommitOnLeave(edit, [commit, show] { show(commit()); });
    // The initial text comes from the raw stored byte through LimitedShown.
    show(LimitedShown(Image()[offset], max));
    return edit;
}

QComboBox* CEmerDlg::List(const char* id, const QStringList& entries) {
    auto* list = new QComboBox(this);
    list->setObjectName(id);
    list->addItems(entries);
    return list;
}

QCheckBox* CEmerDlg::Box(const char* id, int textId, std::size_t offset) {
    auto* box = new QCheckBox(Tr(textId), this);
    box->setObjectName(id);
    connect(box, &QCheckBox::clicked, this, [this, offset](bool on) {
        Image()[offset] = on ? 1 : 0;
        // Enabling is refreshed after every box change, because the secret box decides whether the
        // power switch and recognition boxes are enabled.
        UpdateEnabling();
    });
    return box;
}

void CEmerDlg::BuildControls() {
    // The list starts with a single "current channel" entry. ShowValues gives that entry the data
    // 0 and then appends the slots.
    channel_ = List("1388", {Tr(txt::CurrentChannel)});
    SetHelpContext(channel_, help::ctx::EmergencyChannel);
    txDuration_ = DurationEdit("1176", off::EmergencyTxDuration);
    rxDuration_ = DurationEdit("1177", off::EmergencyRxDuration);
    for (int i = 0; i < 3; ++i) {
        codes_[i] = DtmfEdit(static_cast<int>(kEmergencyCodeLength), this);
        codes_[i]->setObjectName(kCodeIds[i]);
    }
    type_ = List("1257", {"DTMF", "MSK"});
    fleet_ = new QLineEdit(this);
    fleet_->setObjectName("1256");
    fleet_->setMaxLength(3);
    id_ = new QLineEdit(this);
    id_->setObjectName("1255");
    id_->setMaxLength(4);
    for (QLineEdit* e : {fleet_, id_}) e->setContextMenuPolicy(Qt::NoContextMenu);
    const QStringList logic = {Tr(txt::Pulse), Tr(txt::Continuous)};
    hornLogic_ = List("1004", logic);
    hornTime_ = LimitedEdit("1013", off::EmergencyHornTime, kHornLightTimeMax, txt::Unlimited);
    lightLogic_ = List("1251", logic);
    lightTime_ = LimitedEdit("1012", off::EmergencyLightTime, kHornLightTimeMax, txt::Unlimited);
    mic_ = List("1389", {Tr(txt::NormalMic), Tr(txt::OpenMic)});
    cycle_ = LimitedEdit("1018", off::EmergencyCycle, kCycleMax, txt::Continuous);
    secret_ = Box("1017", txt::SecretLabel, off::EmergencySecret);
    powerSwitch_ = Box("1014", txt::PowerSwitchLabel, off::EmergencyPowerSwitch);
    recognition_ = Box("1015", txt::RecognitionLabel, off::EmergencyRecognition);
    manualReset_ = Box("1016", txt::ManualResetLabel, off::EmergencyManualReset);
}

void CEmerDlg::ShowValues() {
    const ConfigImage& image = Image();
    const bool named = SlotNamesInUse(image);
    for (int slot : EmergencyChannelChoices(image)) {
        // Slot 0 is already covered by the first entry, so it is not listed twice.
        if (slot == 0) continue;
        channel_->addItem(
            named ? QString::fromLocal8Bit(ChannelSlotName(slot)) : QString::number(slot), slot);
    }
    channel_->setItemData(0, 0);
    // If the stored choice is not among the items, findData returns -1 and no entry is selected.
    channel_->setCurrentIndex(channel_->findData(EmergencyChannelChoice(image)));
    txDuration_->SetText(QString::number(image[off::EmergencyTxDuration]));
    rxDuration_->SetText(QString::number(image[off::EmergencyRxDuration]));
    for (int i = 0; i < 3; ++i)
        codes_[i]->setText(QString::fromLatin1(EmergencyCodeText(image, kCodeOffsets[i])));
    type_->setCurrentIndex(image[off::EmergencyType] != 0 ? 0 : 1);
    fleet_->setText(Number(FleetShown(image)));
    id_->setText(Number(TelvarIdShown(image)));
    hornLogic_->setCurrentIndex(HornLogicEntry(image[off::EmergencyHornLogic]));
    lightLogic_->setCurrentIndex(HornLogicEntry(image[off::EmergencyLightLogic]));
    mic_->setCurrentIndex(image[off::EmergencyMic] == 1 ? 1 : 0);
    // Secret and power switch are checked only on exactly 1, while recognition and manual reset
    // are checked on any nonzero byte.
    secret_->setChecked(image[off::EmergencySecret] == 1);
    powerSwitch_->setChecked(image[off::EmergencyPowerSwitch] == 1);
    recognition_->setChecked(image[off::EmergencyRecognition] != 0);
    manualReset_->setChecked(image[off::EmergencyManualReset] != 0);
}

void CEmerDlg::Connect() {
    // `activated` fires only on user choice, so the setCurrentIndex calls in ShowValues write
    // nothing to the image.
    connect(channel_, &QComboBox::activated, this, [this](int index) {
        Image()[off::EmergencyChannel] =
            static_cast<std::uint8_t>(channel_->itemData(index).toInt());
    });
    for (int i = 0; i < 3; ++i) {
        QLineEdit* edit = codes_[i];
        // The codes go through Latin-1 in both directions, one byte per character.
        CommitOnLeave(edit, [this, edit, offset = kCodeOffsets[i]] {
            edit->setText(QString::fromLatin1(
                CommitEmergencyCode(Image(), offset, edit->text().toLatin1().toStdString())));
        });
    }
    connect(type_, &QComboBox::activated, this, [this](int index) {
        Image()[off::EmergencyType] = index == 0 ? 1 : 0;
        UpdateEnabling();
    });
    CommitOnLeave(fleet_, [this] {
        // Empty fleet or ID text commits no value, and the field then shows whatever the commit
        // returns.
        fleet_->setText(Number(CommitFleet(Image(), OptionalNumber(fleet_->text()))));
    });
    CommitOnLeave(id_, [this] {
        id_->setText(Number(CommitTelvarId(Image(), OptionalNumber(id_->text()))));
    });
    const std::pair<QComboBox*, std::size_t> logics[] = {{hornLogic_, off::EmergencyHornLogic},
                                                         {lightLogic_, off::EmergencyLightLogic}};
    for (const auto& [list, offset] : logics)
        connect(list, &QComboBox::activated, this, [this, offset = offset](int index) {
            Image()[offset] = HornLogicStored(index);
            UpdateEnabling();
        });
    connect(mic_, &QComboBox::activated, this,
            [this](int index) { Image()[off::EmergencyMic] = static_cast<std::uint8_t>(index); });
}

void CEmerDlg::LayOut() {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const std::pair<int, QWidget*> left[] = {{txt::EmergencyChannelLabel, channel_},
                                             {txt::TxDurationLabel, txDuration_},
                                             {txt::RxDurationLabel, rxDuration_},
                                             {txt::EmergencyTypeLabel, type_},
                                             {txt::EmergencyCodeLabel, codes_[0]},
                                             {txt::AckCodeLabel, codes_[1]},
                                             {txt::ResetCodeLabel, codes_[2]},
                                             {txt::FleetLabel, fleet_},
                                             {txt::IdLabel, id_}};
    const std::pair<int, QWidget*> right[] = {{txt::HornLogicLabel, hornLogic_},
                                              {txt::HornTimeLabel, hornTime_},
                                              {txt::LightLogicLabel, lightLogic_},
                                              {txt::LightTimeLabel, lightTime_},
                                              {txt::MicLabel, mic_},
                                              {txt::CycleLabel, cycle_}};
    // The left pairs use columns 0 and 1 and the right pairs use columns 3 and 4. Column 2 is a
    // 16-pixel gap.
    int row = 0;
    for (const auto& [label, field] : left) {
        grid->addWidget(new QLabel(Tr(label), this), row, 0);
        grid->addWidget(field, row++, 1);
    }
    row = 0;
    for (const auto& [label, field] : right) {
        grid->addWidget(new QLabel(Tr(label), this), row, 3);
        grid->addWidget(field, row++, 4);
    }
    // `row` continues after the six right-hand rows, so the four boxes fill rows 6 to 9, each
    // spanning columns 3 and 4.
    for (QCheckBox* box : {secret_, powerSwitch_, recognition_, manualReset_})
        grid->addWidget(box, row++, 3, 1, 2);
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    layout->addLayout(grid);
    // This list sets both the Enter order and the Tab order, ending at OK and then Cancel.
    FinishLayout(layout, {channel_, txDuration_, rxDuration_, type_, codes_[0], codes_[1],
                          codes_[2], fleet_, id_, hornLogic_, hornTime_, lightLogic_, lightTime_,
                          mic_, cycle_, secret_, powerSwitch_, recognition_, manualReset_});
}

void CEmerDlg::UpdateEnabling() {
    const ConfigImage& image = Image();
    for (QLineEdit* code : codes_) code->setEnabled(EmergencyCodesEnabled(image));
    fleet_->setEnabled(EmergencyFleetIdEnabled(image));
    id_->setEnabled(EmergencyFleetIdEnabled(image));
    hornTime_->setEnabled(EmergencyHornTimeEnabled(image));
    lightTime_->setEnabled(EmergencyLightTimeEnabled(image));
    // The type, both logic lists, the microphone and the cycle share one enabling rule.
    const bool signalling = SignallingEntriesEnabled(image);
    for (QWidget* w : std::initializer_list<QWidget*>{type_, hornLogic_, lightLogic_, mic_, cycle_})
        w->setEnabled(signalling);
    powerSwitch_->setEnabled(EmergencySecretOptionsEnabled(image));
    recognition_->setEnabled(EmergencySecretOptionsEnabled(image));
}

}  // namespace tarnwick
