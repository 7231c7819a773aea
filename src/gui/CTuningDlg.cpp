/*
 * Runs one tuning item against the radio through a TuningSession. Each value gets its own tab with
 * slider, bar and spin box, alongside a transmit button with two lamps and a volume control. Every
 * slider, spin or tab change goes to the session at once, and then all pages are redrawn from the
 * session's values and limits. OK asks the session to keep the values and Cancel to restore them.
 * A failure from the session, the volume control or the PTT control closes the dialog as rejected
 * with Failed set, and closing_ lets only the first of these act.
 */
#include "gui/CTuningDlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "core/app/HelpContexts.h"
#include "core/link/LinkTexts.h"
#include "core/text/TextIds.h"
#include "gui/HelpContext.h"
#include "gui/RadioDialogKeys.h"
#include "gui/TestModeControls.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr int kMhz = 1001050;
}  // namespace

CTuningDlg::CTuningDlg(link::TuningSession& session, std::uint8_t bandByte, QWidget* parent)
    : QDialog(parent),
      session_(session),
      tabs_(new QTabWidget(this)),
      ptt_(new QPushButton(Tr(link::txt::PttText), this)),
      ok_(new QPushButton(Tr(txt::Ok), this)),
      cancel_(new QPushButton(Tr(txt::Cancel), this)),
      volume_(new VolumeControl(session.Mode(), this)) {
    SetHelpContext(this, help::ctx::TestMode);
    SetHelpContext(ptt_, help::ctx::Ptt);
    SetHelpContext(volume_, help::ctx::Volume);
    link::CTestMode& mode = session.Mode();
    setWindowTitle(Qs(link::TuningCaption(session.Item(), mode.State().wide)));
    tabs_->setObjectName("1020");
    tabs_->setMinimumWidth(460);  // six tabs side by side
    // One page per value the session counts.
    const auto pages = link::TuningPages(session.Count());
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        tabs_->addTab(NewPage(pages[static_cast<std::size_t>(i)], bandByte),
                      Tr(pages[static_cast<std::size_t>(i)].textId));
    ptt_->setObjectName("1031");
    // The Space shortcut below checks this same enabled state.
    ptt_->setEnabled(session.Item().pttAllowed);
    QFrame* receiveLamp = NewIndicator("1053", Lamp::Receive, this);
    QFrame* transmitLamp = NewIndicator("1054", Lamp::Transmit, this);
    // Links the button, both lamps and the volume; it is refreshed on a tab change and on OK.
    pttControl_ = new PttControl(mode, *ptt_, {receiveLamp}, {transmitLamp}, *volume_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(tabs_, 0, 0, 1, 4);
    grid->addWidget(ptt_, 1, 0);
    grid->addWidget(receiveLamp, 1, 1);
    grid->addWidget(transmitLamp, 1, 2);
    grid->addWidget(volume_, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    grid->addLayout(buttons, 2, 0, 1, 4);

    auto* keys = new RadioDialogKeys(*this, ok_, cancel_);
    // On each page Enter moves between spin and slider, and Tab goes from the spin to the volume
    // spin.
    for (const Page& p : pages_) {
        keys->MoveOnEnter(p.spin, p.slider);
        keys->MoveOnEnter(p.slider, p.spin);
        setTabOrder(p.spin, volume_->Spin());
    }
    new QShortcut(QKeySequence("Alt+O"), this, [this] { ok_->click(); });
    new QShortcut(QKeySequence("Alt+C"), this, [this] { cancel_->click(); });
    // Space keys the transmitter wherever the focus is, when the item allows it.
    new QShortcut(QKeySequence(Qt::Key_Space), this, [this] {
        if (ptt_->isEnabled()) ptt_->toggle();
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(tabs_, &QTabWidget::currentChanged, this, &CTuningDlg::ChangeTab);
    connect(volume_, &VolumeControl::Failed, this, &CTuningDlg::Fail);
    connect(pttControl_, &PttControl::Failed, this, &CTuningDlg::Fail);
    Refresh();
}

QWidget* CTuningDlg::NewPage(const link::TuningPage& page, std::uint8_t bandByte) {
    auto* w = new QWidget(tabs_);
    w->setObjectName(QString::number(page.id));
    Page p{new QSlider(Qt::Horizontal, w), new QProgressBar(w), new QSpinBox(w), new QLabel(w),
           new QLabel(w)};
    p.slider->setObjectName("1027");
    // 0–255 holds only until Refresh applies the session's limits. A page step of 1 makes each
    // click send one step.
    p.slider->setRange(0, 255);
    p.slider->setSingleStep(1);
    p.slider->setPageStep(1);
    p.bar->setObjectName("1028");
    p.bar->setRange(0, 255);
    p.bar->setTextVisible(false);
    p.spin->setRange(0, 255);
    // A typed value goes to the radio once it is complete, not digit by digit.
    p.spin->setKeyboardTracking(false);
    p.rx->setObjectName("1015");
    p.tx->setObjectName("1031");
    // The band byte is split into its high and low nibbles, e.g. 0x3A gives 3 and 10.
    const auto frequencies = link::TuningPageFrequencies(page.id, bandByte >> 4, bandByte & 0x0F);
    p.rx->setText(Qs(frequencies[0]) + Tr(kMhz));
    p.tx->setText(Qs(frequencies[1]) + Tr(kMhz));
    auto* grid = new QGridLayout(w);
    grid->addWidget(p.slider, 0, 0, 1, 3);
    grid->addWidget(p.bar, 1, 0, 1, 2);
    grid->addWidget(p.spin, 1, 2);
    auto* rxLabel = new QLabel(Tr(link::txt::RxLabel), w);
    rxLabel->setObjectName("1208");
    auto* txLabel = new QLabel(Tr(link::txt::TxLabel), w);
    txLabel->setObjectName("1209");
    grid->addWidget(rxLabel, 2, 0);
    grid->addWidget(p.rx, 2, 1, 1, 2);
    grid->addWidget(txLabel, 3, 0);
    grid->addWidget(p.tx, 3, 1, 1, 2);
    // Both controls feed SetValue; Refresh then sets the other one with its signals blocked.
    connect(p.slider, &QSlider::valueChanged, this, &CTuningDlg::SetValue);
    connect(p.spin, &QSpinBox::valueChanged, this, &CTuningDlg::SetValue);
    pages_.push_back(p);
    return w;
}

void CTuningDlg::SetValue(int value) {
    // Once closing has begun, no value reaches the radio.
    if (closing_) return;
    if (!session_.SetValue(value)) return Fail();
    Refresh();
}

void CTuningDlg::ChangeTab(int tab) {
    if (closing_) return;
    if (!session_.ChangeTab(tab)) return Fail();
    // The PTT control is refreshed before the pages.
    pttControl_->Refresh();
    Refresh();
}

// Every page shows the working values; the shown page takes its limits.
void CTuningDlg::Refresh() {
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        const Page& p = pages_[static_cast<std::size_t>(i)];
        const link::ValueLimits limits = session_.Limits(i);
        // Blocked, so a range clamp or setValue cannot re-enter SetValue and send a value again.
        // Limits 10–40 with the slider at 0 clamp it to 10 silently, then the session value is
        // set. The bar keeps its 0–255 range.
        const QSignalBlocker b1(p.slider), b2(p.spin);
        p.slider->setRange(limits.low, limits.high);
        p.spin->setRange(limits.low, limits.high);
        p.slider->setValue(session_.Value(i));
        p.spin->setValue(session_.Value(i));
        p.bar->setValue(session_.Value(i));
    }
    volume_->Refresh();
}

void CTuningDlg::accept() {
    if (closing_) return;
    closing_ = true;
    // A failed OK still closes as rejected, so the caller sees both Rejected and Failed.
    failed_ = !session_.Ok();
    pttControl_->Refresh();
    if (failed_) return QDialog::reject();
    QDialog::accept();
}

void CTuningDlg::reject() {
    if (closing_) return;
    closing_ = true;
    // Cancel sends the restore, and its failure is recorded the same way.
    failed_ = !session_.Cancel();
    QDialog::reject();
}

void CTuningDlg::Fail() {
    if (closing_) return;
    closing_ = true;
    // No session command is sent here.
    failed_ = true;
    QDialog::reject();
}

}  // namespace tarnwick
