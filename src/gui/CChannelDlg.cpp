/*
 * Shows and edits one channel record of the document image. Each editor writes its value into the
 * image as soon as it is left, chosen or clicked. Refresh then rereads the record and redraws
 * every field, list entry, tick and enabled state, so the form always mirrors what is stored.
 * Frequency commits collect the emergency and data references they drop. OK adds those dropped by
 * FinishChannelDetails and warns once for each kind.
 */
#include "gui/CChannelDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/features/ChannelDetails.h"
#include "core/model/Frequency.h"
#include "core/model/Tone.h"
#include "core/view/ChannelForm.h"
#include "gui/CMR5190Doc.h"
#include "gui/ChannelEditors.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr int kRxLabel = 1001065, kTxLabel = 1001067, kMhz = 1001049, kDecodeLabel = 3010049,
              kEncodeLabel = 3010047;

// Two texts joined by one space, such as a field caption followed by a unit caption.
QString Joined(int first, int second) {
    return Tr(first) + " " + Tr(second);
}

// These helpers only create and name a widget; its contents come from Refresh.
QCheckBox* Box(int textId, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(Tr(textId), parent);
    box->setObjectName(name);
    return box;
}

QComboBox* List(const char* name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    return list;
}
}  // namespace

CChannelDlg::CChannelDlg(CMR5190Doc& doc, int channel, bool restrictedVariant, QWidget* parent)
    : CFeatureDlg(doc, txt::ChannelDetailsCaption, parent),
      channel_(channel),
      restricted_(restrictedVariant),
      rx_(new FrequencyEditor(this)),
      tx_(new FrequencyEditor(this)),
      decode_(new ToneEditor(this)),
      encode_(new ToneEditor(this)),
      unmute_(List("1014", this)),
      lockout_(List("1016", this)),
      bandwidth_(List("1017", this)),
      pttId_(List("1018", this)),
      scramblerCode_(List("1390", this)),
      highPower_(Box(txt::HighPowerLabel, "1066", this)),
      scanAdd_(Box(txt::ScanAddLabel, "1068", this)),
      dtmf_(Box(txt::DtmfLabel, "1067", this)),
      beatShift_(Box(txt::BeatShiftLabel, "1069", this)),
      voiceScrambler_(Box(txt::VoiceScramblerLabel, "1023", this)) {
    SetHelpContext(this, help::ctx::ChannelDetails);
    setWindowTitle(Qs(ChannelDetailsCaption(Image(), channel)));
    rx_->setObjectName("1015");
    tx_->setObjectName("1031");
    decode_->setObjectName("1012");
    encode_->setObjectName("1011");
    // Codes 1 to 16 sit at positions 0 to 15, so code c is shown at position c - 1.
    for (int code = 1; code <= 16; ++code) scramblerCode_->addItem(QString::number(code));
    // The snapshot is taken before RepairBusyLockout may change the channel record.
    TakeSnapshot();
    RepairBusyLockout(Image().Channel(channel));

    auto* form = new QFormLayout;
    form->addRow(Joined(kRxLabel, kMhz), rx_);
    form->addRow(Joined(kTxLabel, kMhz), tx_);
    form->addRow(Joined(txt::QtDqt, kDecodeLabel), decode_);
    form->addRow(Joined(txt::QtDqt, kEncodeLabel), encode_);
    form->addRow(Tr(txt::SignallingUnmuteLabel), unmute_);
    form->addRow(Tr(txt::BusyLockoutLabel), lockout_);
    form->addRow(Tr(txt::BandwidthLabel), bandwidth_);
    form->addRow(Tr(txt::PttIdLabel), pttId_);
    form->addRow(Tr(txt::ScramblerCodeLabel), scramblerCode_);
    auto* boxes = new QGridLayout;
    boxes->addWidget(highPower_, 0, 0);
    boxes->addWidget(scanAdd_, 0, 1);
    boxes->addWidget(dtmf_, 1, 0);
    boxes->addWidget(beatShift_, 1, 1);
    boxes->addWidget(voiceScrambler_, 2, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(boxes);
    // FinishLayout receives the fields top to bottom: the form rows first, then the tick boxes row
    // by row.
    FinishLayout(layout, {rx_, tx_, decode_, encode_, unmute_, lockout_, bandwidth_, pttId_,
                          scramblerCode_, highPower_, scanAdd_, dtmf_, beatShift_,
                          voiceScrambler_});

    CommitOnLeave(rx_, [this] { CommitFrequencyField(rx_, true); });
    CommitOnLeave(tx_, [this] { CommitFrequencyField(tx_, false); });
    // Each tone editor commits on two events. Leaving the field passes false as the final
    // argument; picking an entry from its list passes true. Both write the same channel and column
    // and then redraw.
    const auto toneCommit = [this](ToneEditor* tone, Column column) {
        CommitOnLeave(tone, [this, tone, column] {
            CommitTone(Image(), {channel_, column}, tone->currentText().toStdString(), false);
            Refresh();
        });
        connect(tone, &QComboBox::activated, this, [this, tone, column] {
            CommitTone(Image(), {channel_, column}, tone->currentText().toStdString(), true);
            Refresh();
        });
    };
    toneCommit(decode_, Column::Decode);
    toneCommit(encode_, Column::Encode);

    // store is a plain function pointer, so only captureless functions or lambdas fit, as the ones
    // below do. The record is fetched afresh on each choice, and the list position is passed as it
    // stands.
    const auto onList = [this](QComboBox* list, void (*store)(ChannelRecord, int)) {
        connect(list, &QComboBox::activated, this, [this, store](int position) {
            store(Image().Channel(channel_), position);
            Refresh();
        });
    };
    onList(unmute_, ChooseSignallingUnmute);
    onList(lockout_, ChooseBusyLockout);
    onList(bandwidth_, [](ChannelRecord rec, int p) { SetChoice(rec, Column::Bandwidth, p); });
    onList(pttId_, SetPttId);
    // The code list starts at 1, so position p is stored as code p + 1; position 0 stores code 1.
    onList(scramblerCode_, [](ChannelRecord rec, int p) { SetScramblerCode(rec, p + 1); });

    // clicked fires only on user action, not on setChecked, so the ticks Refresh sets do not loop
    // back into a store.
    const auto onBox = [this](QCheckBox* box, void (*store)(ChannelRecord, bool)) {
        connect(box, &QCheckBox::clicked, this, [this, store](bool on) {
            store(Image().Channel(channel_), on);
            Refresh();
        });
    };
    onBox(highPower_, [](ChannelRecord rec, bool on) { rec.SetHighPower(on); });
    onBox(scanAdd_, [](ChannelRecord rec, bool on) { rec.SetScanAdd(on); });
    onBox(dtmf_, SetDtmf);
    onBox(beatShift_, SetBeatShift);
    onBox(voiceScrambler_, SetVoiceScrambler);
    // First fill of every field and enabled state from the record.
    Refresh();
}

void CChannelDlg::CommitFrequencyField(FrequencyEditor* field, bool rx) {
    // isModified tells CommitFrequency whether the text was typed since the last commit. It is
    // cleared afterwards, so leaving the field again without typing counts as unchanged.
    const FormWarnings w =
        CommitFrequency(Image(), {channel_, rx ? Column::Rx : Column::Tx},
                        field->text().toStdString(), restricted_, field->isModified());
    field->setModified(false);
    // The drops are OR-ed into dropped_, so the warnings wait for accept and each kind is shown
    // once, however many commits dropped it.
    dropped_.emergency |= w.dropped.emergency;
    dropped_.data |= w.dropped.data;
    // Refresh runs before the warning, so the field already shows the stored value when the box
    // appears.
    Refresh();
    if (w.outOfBand)
        ShowMessage(this, txt::FrequencyOutOfBand, txt::WarningCaption, QMessageBox::Warning);
}

void CChannelDlg::FillList(QComboBox* list, const std::vector<int>& textIds, int current) {
    // Blocking the list's signals keeps the clear and refill from reporting index changes.
    const QSignalBlocker quiet(list);
    list->clear();
    for (int id : textIds) list->addItem(Tr(id));
    // A position past the entries shows no selection. For example, a wide record offered only
    // Narrow gives position 1 against a count of 1.
    list->setCurrentIndex(current < list->count() ? current : -1);
}

void CChannelDlg::Refresh() {
    const ChannelRecord rec = Image().Channel(channel_);
    const bool used = rec.RxSet();
    // A focused frequency field keeps the text being typed; only an unfocused field is
    // overwritten.
    if (!rx_->hasFocus()) rx_->setText(Qs(FormatRxFrequency(rec)));
    if (!tx_->hasFocus()) tx_->setText(Qs(FormatTxFrequency(rec)));
    // Without a receive frequency both tone fields are blank; the encode tone also needs a
    // transmit frequency.
    decode_->ShowText(used ? Qs(FormatTone(rec, ToneSlot::Decode)) : QString());
    encode_->ShowText(used && rec.TxSet() ? Qs(FormatTone(rec, ToneSlot::Encode)) : QString());
    // Only the field being edited shows its text selected.
    for (ToneEditor* tone : {decode_, encode_})
        if (!tone->hasFocus()) tone->lineEdit()->deselect();

    const std::vector<int> unmute = SignallingUnmuteEntries(rec);
    // Entry 1 is chosen only when DTMF is on and an unmute value is set; otherwise entry 0.
    FillList(unmute_, unmute, DtmfOn(rec) && SignallingUnmute(rec) != 0 ? 1 : 0);
    const std::vector<int> lockout = BusyLockoutEntries(rec);
    const int shown = BusyLockoutTextId(rec);
    // Position of the shown text id among the entries. If it is absent, find gives the end, the
    // position equals the count, and FillList shows nothing.
    FillList(lockout_, lockout,
             static_cast<int>(std::find(lockout.begin(), lockout.end(), shown) - lockout.begin()));
    std::vector<int> widths = {txt::Narrow};
    // Wide is offered only when WideAllowed accepts it for this record and variant; otherwise the
    // list holds just Narrow.
    if (WideAllowed(rec, restricted_)) widths.push_back(txt::Wide);
    FillList(bandwidth_, widths, rec.Wide() ? 1 : 0);
    FillList(pttId_, {txt::OffText, txt::PttBegin, txt::PttEnd, txt::PttBoth}, PttId(rec));
    {
        // The blocker is scoped so that only this index change is kept quiet.
        const QSignalBlocker quiet(scramblerCode_);
        scramblerCode_->setCurrentIndex(ScramblerCode(rec) - 1);
    }
    highPower_->setChecked(rec.HighPower());
    scanAdd_->setChecked(rec.ScanAdd());
    dtmf_->setChecked(DtmfOn(rec));
    beatShift_->setChecked(BeatShift(rec));
    voiceScrambler_->setChecked(VoiceScrambler(rec));

    // These fields depend only on whether a receive frequency is set.
    for (QWidget* w : std::initializer_list<QWidget*>{tx_, decode_, unmute_, lockout_, bandwidth_,
                                                      pttId_, highPower_, scanAdd_, dtmf_,
                                                      beatShift_})
        w->setEnabled(used);
    encode_->setEnabled(used && rec.TxSet());
    // The scrambler controls follow ScramblerAvailable instead, whether or not the channel is
    // used.
    const bool scrambler = ScramblerAvailable(Image(), rec);
    scramblerCode_->setEnabled(scrambler);
    voiceScrambler_->setEnabled(scrambler);
}

void CChannelDlg::accept() {
    OkButton()->setFocus(Qt::OtherFocusReason);  // the field being edited commits first
    // FinishChannelDetails may clear further references; they are reported together with those
    // gathered from frequency commits.
    const DroppedReferences more = FinishChannelDetails(Image(), channel_);
    if (dropped_.emergency || more.emergency)
        ShowMessage(this, txt::EmergencyChannelCleared, txt::EmergencyCaption,
                    QMessageBox::Warning);
    if (dropped_.data || more.data)
        ShowMessage(this, txt::DataChannelCleared, txt::DataChannelCaption, QMessageBox::Warning);
    CFeatureDlg::accept();
}

}  // namespace tarnwick
