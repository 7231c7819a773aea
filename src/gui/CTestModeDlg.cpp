/*
 * Runs the radio's test mode through a link::CTestMode: filled test channels, signalling patterns,
 * bandwidth, volume, PTT, tuning items, record saving and summary printing. Each action that talks
 * to the radio first switches PTT off through the PttControl, then calls the mode. Any failure
 * goes to Fail, which closes the dialog without calling Leave. Both Fail and reject set closing_,
 * after which every handler returns at once. Start selects the first channel and pattern and only
 * then connects the list and bandwidth handlers.
 */
#include "gui/CTestModeDlg.h"

#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/app/HelpContexts.h"
#include "core/link/AlignmentRecord.h"
#include "core/link/LinkTexts.h"
#include "core/link/Tuning.h"
#include "core/model/DataFile.h"
#include "core/model/SafeFile.h"
#include "gui/CTuningDlg.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/RadioDialogKeys.h"
#include "gui/TestModeControls.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// These are language text ids passed to Tr.
constexpr int kChannelLabel = 3012029;
constexpr int kPatternLabel = 3012027;
constexpr int kChannelGroup = 3012025;
constexpr int kPatternGroup = 3012051;
constexpr int kBandwidthGroup = 3012053;
constexpr int kTuningGroup = 3012049;
constexpr int kVolumeGroup = 3012031;
constexpr int kWideText = 3012055;
constexpr int kNarrowText = 3012057;
constexpr int kTuningText = 3012035;
constexpr int kExitText = 3012037;
constexpr int kPrintText = 3012039;
constexpr int kSaveRecordText = 3012059;
constexpr int kPatternRxFirst = 3004001;  // pattern s: + 4 (s - 1); its transmit text follows
constexpr int kNoTransmit = 1001023;
constexpr int kPrintQuestion = 3003033, kPrintDone = 3003035, kPrintCaption = 1001047;

QLabel* Label(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}
}  // namespace

CTestModeDlg::CTestModeDlg(link::CTestMode& mode, const ConfigImage& image, QWidget* parent)
    : QDialog(parent),
      mode_(mode),
      image_(image),
      channels_(Named(new QListWidget(this), "1002")),
      patterns_(Named(new QListWidget(this), "1003")),
      items_(Named(new QListWidget(this), "1035")),
      rx_(Label({}, "1051", this)),
      tx_(Label({}, "1052", this)),
      patternRx_(Label({}, "1049", this)),
      patternTx_(Label({}, "1050", this)),
      wide_(Named(new QRadioButton(Tr(kWideText), this), "1042")),
      narrow_(Named(new QRadioButton(Tr(kNarrowText), this), "1041")),
      wideLamp_(NewIndicator("1043", Lamp::Bandwidth, this)),
      narrowLamp_(NewIndicator("1044", Lamp::Bandwidth, this)),
      ptt_(Named(new QPushButton(Tr(link::txt::PttText), this), "1031")),
      tuning_(Named(new QPushButton(Tr(kTuningText), this), "1032")),
      exit_(Named(new QPushButton(Tr(kExitText), this), "1033")),
      print_(Named(new QPushButton(Tr(kPrintText), this), "1034")),
      save_(Named(new QPushButton(Tr(kSaveRecordText), this), "SaveRecord")),
      volume_(new VolumeControl(mode, this)) {
    SetHelpContext(this, help::ctx::TestMode);
    SetHelpContext(items_, [this]() -> std::optional<std::uint32_t> {
        // With no current row, -1 converts to a huge index and falls back to the dialog's own
        // context, as does any row past the table.
        const auto row = static_cast<std::size_t>(items_->currentRow());
        return row < std::size(help::ctx::TuningItems) ? help::ctx::TuningItems[row]
                                                       : help::ctx::TestMode;
    });
    SetHelpContext(ptt_, help::ctx::Ptt);
    SetHelpContext(volume_, help::ctx::Volume);
    setWindowTitle(Tr(link::txt::TestModeCaption));
    // Only channels the image has filled are listed, so the list may be empty.
    for (int n : link::FilledTestChannels(image_)) channels_->addItem(QString::number(n));
    for (int s = 1; s <= link::kSignallingPatterns; ++s) patterns_->addItem(QString::number(s));
    for (const link::TuningItem& item : link::TuningItems()) items_->addItem(Tr(item.textId));
    // Print waits for SetSummaryPrinter, and tuning waits for a current item.
    print_->setEnabled(false);
    tuning_->setEnabled(false);
    BuildLayout();

    auto* keys = new RadioDialogKeys(*this, ptt_, exit_);
    // Enter moves from channels to patterns to the volume spin and back to channels.
    keys->MoveOnEnter(channels_, patterns_);
    keys->MoveOnEnter(patterns_, volume_->Spin());
    keys->MoveOnEnter(volume_->Spin(), channels_);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    connect(tuning_, &QPushButton::clicked, this, &CTestModeDlg::RunTuning);
    connect(items_, &QListWidget::itemDoubleClicked, this, &CTestModeDlg::RunTuning);
    connect(items_, &QListWidget::currentRowChanged, this,
            [this](int row) { tuning_->setEnabled(row >= 0); });
    connect(save_, &QPushButton::clicked, this, &CTestModeDlg::SaveRecord);
    connect(print_, &QPushButton::clicked, this, &CTestModeDlg::PrintSummary);
    connect(volume_, &VolumeControl::Failed, this, &CTestModeDlg::Fail);
}

void CTestModeDlg::BuildLayout() {
    std::vector<QFrame*> receive, transmit;
    // Adds one receive and one transmit indicator at columns 3 and 4 of the given row; every
    // indicator made here goes to the PttControl.
    const auto lamps = [&](const char* rxName, const char* txName, QGridLayout* grid, int row) {
        receive.push_back(NewIndicator(rxName, Lamp::Receive, this));
        transmit.push_back(NewIndicator(txName, Lamp::Transmit, this));
        grid->addWidget(receive.back(), row, 3);
        grid->addWidget(transmit.back(), row, 4);
    };

    auto* channel = Named(new QGroupBox(Tr(kChannelGroup), this), "1214");
    auto* cg = new QGridLayout(channel);
    cg->addWidget(Label(Tr(kChannelLabel), "1208", this), 0, 0);
    cg->addWidget(channels_, 1, 0, 2, 1);
    cg->addWidget(Label(Tr(link::txt::RxLabel), "1210", this), 1, 1);
    cg->addWidget(rx_, 1, 2);
    cg->addWidget(Label(Tr(link::txt::TxLabel), "1211", this), 2, 1);
    cg->addWidget(tx_, 2, 2);
    lamps("1036", "1045", cg, 1);

    auto* pattern = Named(new QGroupBox(Tr(kPatternGroup), this), "1215");
    auto* pg = new QGridLayout(pattern);
    pg->addWidget(Label(Tr(kPatternLabel), "1209", this), 0, 0);
    pg->addWidget(patterns_, 1, 0, 2, 1);
    pg->addWidget(Label(Tr(link::txt::RxLabel), "1212", this), 1, 1);
    pg->addWidget(patternRx_, 1, 2);
    pg->addWidget(Label(Tr(link::txt::TxLabel), "1213", this), 2, 1);
    pg->addWidget(patternTx_, 2, 2);
    lamps("1038", "1037", pg, 1);

    auto* bandwidth = Named(new QGroupBox(Tr(kBandwidthGroup), this), "1237");
    auto* bg = new QGridLayout(bandwidth);
    bg->addWidget(wide_, 0, 0);
    bg->addWidget(wideLamp_, 0, 1);
    bg->addWidget(narrow_, 1, 0);
    bg->addWidget(narrowLamp_, 1, 1);
    lamps("1040", "1039", bg, 0);

    auto* volume = new QGroupBox(Tr(kVolumeGroup), this);
    (new QHBoxLayout(volume))->addWidget(volume_);
    auto* tuning = new QGroupBox(Tr(kTuningGroup), this);
    (new QVBoxLayout(tuning))->addWidget(items_);

    for (QListWidget* list : {channels_, patterns_}) list->setMaximumWidth(60);
    // Wide enough for the longest tuning item text plus a margin.
    items_->setMinimumWidth(items_->sizeHintForColumn(0) + 24);
    auto* grid = new QGridLayout(this);
    grid->addWidget(channel, 0, 0);
    grid->addWidget(pattern, 1, 0);
    grid->addWidget(bandwidth, 2, 0);
    grid->addWidget(volume, 3, 0);
    grid->addWidget(tuning, 0, 1, 3, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {ptt_, tuning_, save_, print_, exit_}) buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 4, 1);
    // Created after all the indicators exist; ShowState and every handler use it, so BuildLayout
    // must run before Start.
    pttControl_ = new PttControl(mode_, *ptt_, receive, transmit, *volume_);
    connect(pttControl_, &PttControl::Failed, this, &CTestModeDlg::Fail);
}

bool CTestModeDlg::Start() {
    link::TestState& st = mode_.State();
    // Resets the shared state to PTT off and wide before the first selection.
    st.ptt = false;
    st.wide = true;
    if (channels_->count() > 0) {
        channels_->setCurrentRow(0);
        // A refusal from the radio makes Start fail before any handler is connected.
        if (!mode_.SelectChannel(channels_->item(0)->text().toInt(), false)) return false;
    }
    patterns_->setCurrentRow(0);
    if (!mode_.SelectPattern(1, false)) return false;
    ShowState();
    // Connected only now, so the setCurrentRow calls above do not run ChooseChannel or
    // ChoosePattern.
    connect(channels_, &QListWidget::currentRowChanged, this, &CTestModeDlg::ChooseChannel);
    connect(patterns_, &QListWidget::currentRowChanged, this, &CTestModeDlg::ChoosePattern);
    connect(wide_, &QRadioButton::clicked, this, [this] { ChooseBandwidth(true); });
    connect(narrow_, &QRadioButton::clicked, this, [this] { ChooseBandwidth(false); });
    return true;
}

void CTestModeDlg::ShowState() {
    const link::TestState& st = mode_.State();
    // The record's first four bytes give the receive frequency and the next four the transmit one;
    // an empty transmit text shows the no-transmit text.
    rx_->setText(Qs(link::TestRecordFrequency(st.record.data())));
    const std::string tx = link::TestRecordFrequency(st.record.data() + 4);
    tx_->setText(tx.empty() ? Tr(kNoTransmit) : Qs(tx));
    // Pattern texts are four ids apart, with transmit two after receive; for example, pattern 3
    // shows kPatternRxFirst + 8 and kPatternRxFirst + 10.
    const int id = kPatternRxFirst + 4 * (st.pattern - 1);
    patternRx_->setText(Tr(id));
    patternTx_->setText(Tr(id + 2));
    (st.wide ? wide_ : narrow_)->setChecked(true);
    // Only the active bandwidth's lamp is visible.
    wideLamp_->setVisible(st.wide);
    narrowLamp_->setVisible(!st.wide);
    pttControl_->Refresh();
}

void CTestModeDlg::ChooseChannel() {
    // A negative row means the list has no current item, so nothing is selected.
    if (closing_ || channels_->currentRow() < 0) return;
    // PTT goes off before the channel changes; if either step fails, the dialog ends through Fail.
    if (!pttControl_->Off() || !mode_.SelectChannel(channels_->currentItem()->text().toInt()))
        return Fail();
    ShowState();
}

void CTestModeDlg::ChoosePattern() {
    if (closing_ || patterns_->currentRow() < 0) return;
    // Rows start at 0 and patterns at 1, so row 0 selects pattern 1.
    if (!pttControl_->Off() || !mode_.SelectPattern(patterns_->currentRow() + 1)) return Fail();
    ShowState();
}

void CTestModeDlg::ChooseBandwidth(bool wide) {
    if (closing_) return;
    if (!pttControl_->Off() || !mode_.SetBandwidth(wide)) return Fail();
    ShowState();
}

void CTestModeDlg::RunTuning() {
    if (closing_ || items_->currentRow() < 0) return;
    link::TuningSession session(mode_, items_->currentRow());
    const bool opened = session.Open();  // switches the transmitter off first
    // The PTT display is redrawn whether or not Open succeeded.
    pttControl_->Refresh();
    if (!opened) return Fail();
    CTuningDlg dialog(session, image_.BandByte(), this);
    MessageService::Run(dialog);
    // PTT and volume are redrawn from the mode once the modal tuning dialog returns.
    pttControl_->Refresh();
    volume_->Refresh();
    // A tuning dialog closed by a silent radio ends test mode as well.
    if (dialog.Failed()) Fail();
}

void CTestModeDlg::SaveRecord() {
    if (closing_) return;
    // The saved values are read fresh from the radio with PTT off.
    if (!pttControl_->Off() || !mode_.ReadAlignment()) return Fail();
    QFileDialog files(this, TrStripped(kSaveRecordText), QString(), "*.json");
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setDefaultSuffix("json");
    // A cancelled dialog or an empty selection ends quietly without writing.
    if (MessageService::Run(files) != QDialog::Accepted || files.selectedFiles().isEmpty()) return;
    const QString path = files.selectedFiles().front();
    link::AlignmentRecord record;
    record.identity = mode_.Link().Identity();
    record.taken = std::chrono::system_clock::now();
    record.values = mode_.State().asRead;
    record.testRecords = mode_.RadioRecords();
    // The path is converted with the file system's encoding; a successful write ends here, and a
    // failed one reports the path.
    if (WriteFileAtomically(QFile::encodeName(path).toStdString(), link::AlignmentRecordJson(record)))
        return;
    MessageRequest failed;
    failed.text = Tr(txt::SaveFailed) + path;
    failed.caption = Tr(txt::ErrorCaption);
    failed.icon = QMessageBox::Critical;
    MessageService::Show(this, failed);
}

void CTestModeDlg::SetSummaryPrinter(std::function<bool(const link::AlignmentValues&)> print) {
    printSummary_ = std::move(print);
    // An empty function disables Print.
    print_->setEnabled(static_cast<bool>(printSummary_));
}

// The summary page shows the values as the radio holds them now.
void CTestModeDlg::PrintSummary() {
    if (closing_ || !printSummary_) return;
    if (!pttControl_->Off()) return Fail();
    // Asks before reading, so Cancel ends with nothing read.
    if (!AskOkCancel(this, Tr(kPrintQuestion), kPrintCaption, QMessageBox::Question)) return;
    if (!mode_.ReadAlignment()) return Fail();
    // The done message appears only when the printer returns true.
    if (printSummary_(mode_.State().asRead))
        ShowMessage(this, kPrintDone, kPrintCaption, QMessageBox::Information);
}

void CTestModeDlg::reject() {
    if (closing_) return;
    // Set first, so handlers fired while closing return at once.
    closing_ = true;
    // Test mode is left only when PTT could be switched off; otherwise the dialog closes without
    // Leave.
    if (pttControl_->Off()) mode_.Leave();
    QDialog::reject();
}

void CTestModeDlg::Fail() {
    if (closing_) return;
    // Closes without Leave or any PTT change; later calls to Fail or reject do nothing.
    closing_ = true;
    QDialog::reject();
}

}  // namespace tarnwick
