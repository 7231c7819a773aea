/*
 * Builds the test-mode lamps and the shared volume and PTT controls over a CTestMode. Each control
 * sends one command per change and then redraws from the test state, never from what was asked.
 * While transmitting, PttControl disables the VolumeControl. Both controls block their own
 * widget's signals while redrawing, so showing a state never sends a command.
 */
#include "gui/TestModeControls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace tarnwick {

QFrame* NewIndicator(const char* name, Lamp kind, QWidget* parent) {
    auto* lamp = new QFrame(parent);
    lamp->setObjectName(name);
    lamp->setFixedSize(14, 14);
    lamp->setFrameShape(QFrame::Box);
    lamp->setAutoFillBackground(true);
    QPalette palette = lamp->palette();
    // Lamp::Bandwidth and any other kind fall through to yellow.
    palette.setColor(QPalette::Window, kind == Lamp::Receive    ? Qt::green
                                       : kind == Lamp::Transmit ? Qt::red
                                                                : Qt::yellow);
    lamp->setPalette(palette);
    return lamp;
}

VolumeControl::VolumeControl(link::CTestMode& mode, QWidget* parent)
    : QWidget(parent), mode_(mode), spin_(new QSpinBox(this)), bar_(new QProgressBar(this)) {
    spin_->setObjectName("1236");
    spin_->setRange(0, link::kMaxVolume);
    // Without keyboard tracking, a typed level is sent only once editing finishes, not once per
    // keystroke.
    spin_->setKeyboardTracking(false);
    bar_->setObjectName("1028");
    bar_->setRange(0, link::kMaxVolume);
    bar_->setTextVisible(false);
    QFont font = spin_->font();
    font.setPixelSize(15);
    spin_->setFont(font);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(spin_);
    row->addWidget(bar_, 1);
    Refresh();
    // The signal is connected after the first Refresh, so showing the initial level sends no
    // command.
    connect(spin_, &QSpinBox::valueChanged, this, &VolumeControl::Step);
}

void VolumeControl::Refresh() {
    // Without the blocker, setValue would emit valueChanged and call Step again.
    const QSignalBlocker block(spin_);
    spin_->setValue(mode_.State().volume);
    bar_->setValue(mode_.State().volume);
}

// A typed level is reached one step at a time, as the radio knows only up and down.
void VolumeControl::Step(int wanted) {
    bool ok = true;
    // For example, going from volume 10 to a wanted 13 makes three upward StepVolume calls. A
    // failure stops the loop, and Refresh then shows the level actually reached.
    while (ok && mode_.State().volume != wanted)
        ok = mode_.StepVolume(mode_.State().volume < wanted);
    Refresh();
    if (!ok) emit Failed();
}

PttControl::PttControl(link::CTestMode& mode, QPushButton& button, std::vector<QFrame*> receive,
                       std::vector<QFrame*> transmit, VolumeControl& volume)
    : QObject(&button),
      mode_(mode),
      button_(button),
      receive_(std::move(receive)),
      transmit_(std::move(transmit)),
      volume_(volume) {
    button_.setCheckable(true);
    Refresh();
    connect(&button_, &QPushButton::toggled, this, &PttControl::Toggle);
}

bool PttControl::Off() {
    const bool ok = mode_.TransmitterOff();
    Refresh();
    return ok;
}

void PttControl::Refresh() {
    const bool on = mode_.State().ptt;
    const QSignalBlocker block(&button_);
    // The blocker keeps setChecked from emitting toggled and re-entering Toggle.
    button_.setChecked(on);
    for (QFrame* lamp : receive_) lamp->setVisible(!on);
    for (QFrame* lamp : transmit_) lamp->setVisible(on);
    volume_.setEnabled(!on);
}

void PttControl::Toggle(bool on) {
    // The volume is locked before the transmitter is asked to key. If the radio refuses, Refresh
    // unlocks it again.
    if (on) volume_.setEnabled(false);
    const bool ok = mode_.SetTransmitter(on);
    Refresh();
    if (!ok) emit Failed();
}

}  // namespace tarnwick
