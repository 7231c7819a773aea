#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "core/features/AlertTone.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tarnwick {

class AlertPlayer;
class CDtmfDlg;
class SpinEdit;

// The alert tone sequence: sixteen tones of a frequency and a length, the repeat switch and
// the interval, a summary of them all, and PLAY to hear the tones on this computer.
class CAlertTonePage : public QWidget {
    Q_OBJECT

public:
    explicit CAlertTonePage(CDtmfDlg& dialog);

    SpinEdit* FrequencyEdit(int k) const { return tones_[static_cast<std::size_t>(k)].frequency; }
    SpinEdit* LengthEdit(int k) const { return tones_[static_cast<std::size_t>(k)].length; }
    SpinEdit* IntervalEdit() const { return interval_; }
    QCheckBox* RepeatBox() const { return repeat_; }
    QPushButton* PlayButton() const { return play_; }
    QLineEdit* SummaryFrequency(int k) const {
        return tones_[static_cast<std::size_t>(k)].frequencySummary;
    }

    // The fields in Tab and Enter order.
    std::vector<QWidget*> FieldOrder() const;
    void StopPlaying();

private:
    struct Tone {
        SpinEdit* frequency = nullptr;
        SpinEdit* length = nullptr;
        QLineEdit* frequencySummary = nullptr;
        QLineEdit* lengthSummary = nullptr;
    };
    void BuildTone(int k);
    void ShowTone(int k);
    void ShowInterval();
    QString LengthText(int k) const;
    void Play();
    void LayOut();

    CDtmfDlg& dialog_;
    std::array<Tone, kAlertTones> tones_;
    QCheckBox* repeat_;
    SpinEdit* interval_;
    QLineEdit* intervalSummary_;
    QPushButton* play_;
    AlertPlayer* player_;
};

}  // namespace tarnwick
