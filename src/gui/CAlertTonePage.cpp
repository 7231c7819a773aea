/*
 * Builds the DTMF dialog's alert tone page, where every widget reads and writes the dialog's
 * image. Each tone has a frequency and a length SpinEdit; there is also a repeat box, an interval
 * edit and a play button. Spin steps and left edits go through the core Step and Commit functions.
 * ShowTone or ShowInterval then rewrites both the edit and its read-only summary field from the
 * image, so both show what the image now holds. Play renders the image's sequence through
 * AlertPlayer, and the checkable button stays down until Finished arrives. FieldOrder gives the
 * page's field order and LayOut places the widgets.
 */
#include "gui/CAlertTonePage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "core/sound/AlertSequence.h"
#include "gui/AlertPlayer.h"
#include "gui/CDtmfDlg.h"
#include "gui/MessageService.h"
#include "gui/SpinEdit.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {

// Summary fields only display: they are read-only, take no focus, and are as wide as five digits
// plus 8 pixels.
QLineEdit* SummaryField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance("00000") + 8);
    return field;
}

// Zero shows as empty, so a tone that is off leaves its summary blank: 0 gives "", 440 gives
// "440".
QString NumberOrEmpty(int value) {
    return value == 0 ? QString() : QString::number(value);
}

}  // namespace

CAlertTonePage::CAlertTonePage(CDtmfDlg& dialog)
    : dialog_(dialog),
      repeat_(new QCheckBox(Tr(txt::AlertRepeatLabel), this)),
      interval_(new SpinEdit("[0-9]{0,4}", 4, this)),
      intervalSummary_(SummaryField(this)),
      play_(new QPushButton(Tr(txt::AlertPlay), this)),
      player_(new AlertPlayer(this)) {
    for (int k = 0; k < kAlertTones; ++k) BuildTone(k);

    repeat_->setObjectName("repeat");
    // The image byte is inverted: 0 means repeat is ticked and any other value unticked. A click
    // writes back 0 or 1.
    repeat_->setChecked(dialog_.Image()[off::AlertRepeat] == 0);
    connect(repeat_, &QCheckBox::clicked, this,
            [this](bool ticked) { dialog_.Image()[off::AlertRepeat] = ticked ? 0 : 1; });

    interval_->setObjectName("interval");
    // Wide enough for seven digits plus 24 pixels.
    interval_->setMinimumWidth(interval_->fontMetrics().horizontalAdvance("0000000") + 24);
    interval_->SetOnStep([this](int step) {
        StepAlertInterval(dialog_.Image(), step);
        ShowInterval();
    });
    // The text is stored only when the edit is left. Showing the image's interval afterwards
    // replaces the typed text with the value the image kept.
    dialog_.CommitOnLeave(interval_, [this] {
        CommitAlertInterval(dialog_.Image(), interval_->Text().toStdString());
        ShowInterval();
    });
    ShowInterval();

    play_->setObjectName("play");
    play_->setCheckable(true);  // stays pressed while the tones sound
    connect(play_, &QPushButton::clicked, this, &CAlertTonePage::Play);
    connect(player_, &AlertPlayer::Finished, this, [this] { play_->setChecked(false); });
    LayOut();
}

void CAlertTonePage::BuildTone(int k) {
    Tone& tone = tones_[static_cast<std::size_t>(k)];
    // The off text is escaped, so any regular-expression characters in its translation match
    // literally.
    const QString off = QRegularExpression::escape(Tr(txt::AlertToneOff));
    // The frequency edit accepts up to four digits or the off text as a whole.
    tone.frequency = new SpinEdit("[0-9]{0,4}|" + off, 64, this);
    tone.frequency->setObjectName(QString("frequency%1").arg(k + 1));
    tone.length = new SpinEdit("[0-9]{0,4}", 4, this);
    tone.length->setObjectName(QString("length%1").arg(k + 1));
    tone.frequencySummary = SummaryField(this);
    tone.lengthSummary = SummaryField(this);
    tone.frequency->SetOnStep([this, k](int step) {
        StepAlertFrequency(dialog_.Image(), k, step);
        ShowTone(k);
    });
    dialog_.CommitOnLeave(tone.frequency, [this, k, edit = tone.frequency] {
        CommitAlertFrequency(dialog_.Image(), k, edit->Text().toStdString());
        ShowTone(k);
    });
    tone.length->SetOnStep([this, k](int step) {
        StepAlertLength(dialog_.Image(), k, step);
        ShowTone(k);
    });
    dialog_.CommitOnLeave(tone.length, [this, k, edit = tone.length] {
        // An off length shows empty; passing through it leaves it off rather than 100 ms.
        if (edit->Text() == LengthText(k)) return;
        CommitAlertLength(dialog_.Image(), k, edit->Text().toStdString());
        ShowTone(k);
    });
    ShowTone(k);
}

QString CAlertTonePage::LengthText(int k) const {
    return NumberOrEmpty(AlertLength(dialog_.Image(), k));
}

void CAlertTonePage::ShowTone(int k) {
    const Tone& tone = tones_[static_cast<std::size_t>(k)];
    const int hz = AlertFrequency(dialog_.Image(), k);
    // A frequency of 0 shows the off text in the edit but nothing in the summary.
    tone.frequency->SetText(hz == 0 ? Tr(txt::AlertToneOff) : QString::number(hz));
    tone.frequencySummary->setText(NumberOrEmpty(hz));
    tone.length->SetText(LengthText(k));
    tone.lengthSummary->setText(LengthText(k));
}

void CAlertTonePage::ShowInterval() {
    const int ms = AlertInterval(dialog_.Image());
    interval_->SetText(QString::number(ms));
    intervalSummary_->setText(NumberOrEmpty(ms));
}

void CAlertTonePage::Play() {
    // Clicking a checkable button toggles it, so it is forced down here. A second click during
    // playback thus keeps it pressed while the running sequence goes on; the sequence is not
    // restarted.
    play_->setChecked(true);
    if (player_->Playing()) return;  // one sequence at a time
    QString error;
    switch (player_->Play(AlertSequenceSteps(dialog_.Image()), error)) {
        case AlertPlayer::Start::Playing:
            return;
        case AlertPlayer::Start::Failed:
            // The player's error text is shown with no icon and an empty caption.
            MessageService::Show(this, {error, QString(), QMessageBox::NoIcon, QMessageBox::Ok});
            break;
        case AlertPlayer::Start::Silent:
            break;
    }
    // Silent and Failed bring no Finished signal, so the button is released here.
    play_->setChecked(false);
}

// Stop clears sink_ before stopping, so no Finished follows and the button has to be released
// here.
void CAlertTonePage::StopPlaying() {
    player_->Stop();
    play_->setChecked(false);
}

// Tone by tone, frequency then length, followed by repeat, interval and play.
std::vector<QWidget*> CAlertTonePage::FieldOrder() const {
    std::vector<QWidget*> order;
    for (const Tone& tone : tones_) {
        order.push_back(tone.frequency);
        order.push_back(tone.length);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{repeat_, interval_, play_})
        order.push_back(w);
    return order;
}

void CAlertTonePage::LayOut() {
    auto* table = new QGridLayout;
    const QString frequencyHead = Tr(txt::FrequencyHead) + Tr(txt::AlertHzSuffix);
    const QString lengthHead = Tr(txt::AlertLengthHead) + Tr(txt::AlertMsSuffix);
    // The tones are split into a left and a right half: tone k sits in half k / kRows, at row k %
    // kRows under the headers.
    constexpr int kRows = kAlertTones / 2;
    for (int half = 0; half < 2; ++half) {
        // Each half spans four grid columns: label, frequency, length and a gap. The left half's
        // gap is column 3, kept at least 16 pixels wide.
        const int column = half * 4;
        table->addWidget(new QLabel(frequencyHead, this), 0, column + 1);
        table->addWidget(new QLabel(lengthHead, this), 0, column + 2);
        for (int row = 0; row < kRows; ++row) {
            const int k = half * kRows + row;
            const Tone& tone = tones_[static_cast<std::size_t>(k)];
            // Tone label text ids step by 2 from AlertFirstToneLabel, one id per tone.
            table->addWidget(new QLabel(Tr(txt::AlertFirstToneLabel + 2 * k), this), row + 1,
                             column);
            table->addWidget(tone.frequency, row + 1, column + 1);
            table->addWidget(tone.length, row + 1, column + 2);
        }
    }
    table->setColumnMinimumWidth(3, 16);

    auto* settings = new QHBoxLayout;
    settings->addWidget(repeat_);
    settings->addSpacing(16);
    settings->addWidget(new QLabel(Tr(txt::AlertIntervalLabel), this));
    settings->addWidget(interval_);
    settings->addStretch();
    settings->addWidget(play_);

    auto* summary = new QGroupBox(Tr(txt::AlertSummaryGroup), this);
    auto* grid = new QGridLayout(summary);
    grid->addWidget(new QLabel(frequencyHead, summary), 0, 0);
    grid->addWidget(new QLabel(lengthHead, summary), 1, 0);
    for (int k = 0; k < kAlertTones; ++k) {
        const Tone& tone = tones_[static_cast<std::size_t>(k)];
        grid->addWidget(tone.frequencySummary, 0, k + 1);
        grid->addWidget(tone.lengthSummary, 1, k + 1);
    }
    grid->addWidget(new QLabel(Tr(txt::AlertIntervalLabel), summary), 2, 0);
    // The interval summary spans the columns of the first two tones.
    grid->addWidget(intervalSummary_, 2, 1, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(table);
    layout->addLayout(settings);
    layout->addWidget(summary);
}

}  // namespace tarnwick
