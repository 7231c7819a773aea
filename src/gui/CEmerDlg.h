/*
 * Declares the emergency dialog. Its public accessors return single controls. Its private helpers
 * are the steps the constructor runs in order (BuildControls, ShowValues, Connect, LayOut,
 * UpdateEnabling), plus factories for each kind of control bound to an image offset.
 */
#pragma once

#include "gui/CFeatureDlg.h"

class QCheckBox;
class QComboBox;

namespace tarnwick {

class SpinEdit;

// The emergency function: channel, phase durations, DTMF codes or Telvar fleet and ID,
// horn and light outputs, microphone, cycle and the on/off options.
class CEmerDlg : public CFeatureDlg {
    Q_OBJECT

public:
    // Reads and writes the image of `doc`, so `doc` must outlive the dialog.
    CEmerDlg(CMR5190Doc& doc, QWidget* parent);

    QComboBox* ChannelList() const { return channel_; }
    SpinEdit* TxDurationEdit() const { return txDuration_; }
    // Returns only the emergency code; the acknowledge and reset edits have no accessor.
    QLineEdit* CodeEdit() const { return codes_[0]; }
    QComboBox* TypeList() const { return type_; }
    QLineEdit* FleetEdit() const { return fleet_; }
    QLineEdit* IdEdit() const { return id_; }
    QComboBox* HornLogicList() const { return hornLogic_; }
    SpinEdit* HornTimeEdit() const { return hornTime_; }
    QCheckBox* SecretBox() const { return secret_; }
    QCheckBox* PowerSwitchBox() const { return powerSwitch_; }

private:
    void BuildControls();
    void ShowValues();
    void Connect();
    void LayOut();
    void UpdateEnabling();
    // Steps and commits go through the emergency duration rules and show the stored number back.
    SpinEdit* DurationEdit(const char* id, std::size_t offset);
    // Values from 0 to `max`, where 0 is shown with the text of `zeroTextId`.
    SpinEdit* LimitedEdit(const char* id, std::size_t offset, int max, int zeroTextId);
    QComboBox* List(const char* id, const QStringList& entries);
    // Writes 1 or 0 to `offset` on every click.
    QCheckBox* Box(const char* id, int textId, std::size_t offset);

    QComboBox* channel_ = nullptr;
    SpinEdit* txDuration_ = nullptr;
    SpinEdit* rxDuration_ = nullptr;
    // Emergency, acknowledge and reset codes, in that order.
    QLineEdit* codes_[3] = {};
    QComboBox* type_ = nullptr;
    QLineEdit* fleet_ = nullptr;
    QLineEdit* id_ = nullptr;
    QComboBox* hornLogic_ = nullptr;
    SpinEdit* hornTime_ = nullptr;
    QComboBox* lightLogic_ = nullptr;
    SpinEdit* lightTime_ = nullptr;
    QComboBox* mic_ = nullptr;
    SpinEdit* cycle_ = nullptr;
    QCheckBox* secret_ = nullptr;
    QCheckBox* powerSwitch_ = nullptr;
    QCheckBox* recognition_ = nullptr;
    QCheckBox* manualReset_ = nullptr;
};

}  // namespace tarnwick
