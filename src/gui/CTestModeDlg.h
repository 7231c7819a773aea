#pragma once

#include <QDialog>
#include <functional>

#include "core/link/TestMode.h"
#include "core/model/ConfigImage.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tarnwick {

class PttControl;
class VolumeControl;

// The test-mode bench: test channel, signalling pattern, bandwidth, transmitter, volume and
// the tuning items. The radio stays in test mode while the dialog is open; Exit leaves it.
class CTestModeDlg : public QDialog {
    Q_OBJECT

public:
    CTestModeDlg(link::CTestMode& mode, const ConfigImage& image, QWidget* parent);

    // Selects the first test channel and the first pattern; false when the radio did not
    // take them (the dialog is then not shown).
    bool Start();
    // What Print hands the alignment values to; true when they were printed. Print stays
    // greyed without it.
    void SetSummaryPrinter(std::function<bool(const link::AlignmentValues&)> print);
    // Shows the test state: channel frequencies, pattern texts, bandwidth and transmitter.
    void ShowState();

    QListWidget* Channels() const { return channels_; }
    QListWidget* Patterns() const { return patterns_; }
    QListWidget* Items() const { return items_; }
    QLabel* RxFrequency() const { return rx_; }
    QLabel* TxFrequency() const { return tx_; }
    QRadioButton* WideButton() const { return wide_; }
    QRadioButton* NarrowButton() const { return narrow_; }
    QPushButton* PttButton() const { return ptt_; }
    QPushButton* TuningButton() const { return tuning_; }
    QPushButton* ExitButton() const { return exit_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* SaveButton() const { return save_; }
    VolumeControl* Volume() const { return volume_; }

    void reject() override;

private:
    void BuildLayout();
    void ChooseChannel();
    void ChoosePattern();
    void ChooseBandwidth(bool wide);
    void RunTuning();
    void SaveRecord();
    void PrintSummary();
    // The radio stopped answering: close without a further command.
    void Fail();

    link::CTestMode& mode_;
    const ConfigImage& image_;
    QListWidget* channels_;
    QListWidget* patterns_;
    QListWidget* items_;
    QLabel* rx_;
    QLabel* tx_;
    QLabel* patternRx_;
    QLabel* patternTx_;
    QRadioButton* wide_;
    QRadioButton* narrow_;
    QFrame* wideLamp_;
    QFrame* narrowLamp_;
    QPushButton* ptt_;
    QPushButton* tuning_;
    QPushButton* exit_;
    QPushButton* print_;
    QPushButton* save_;
    VolumeControl* volume_;
    PttControl* pttControl_ = nullptr;
    std::function<bool(const link::AlignmentValues&)> printSummary_;
    bool closing_ = false;
};

}  // namespace tarnwick
