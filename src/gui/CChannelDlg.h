/*
 * Declares the channel details dialog: a channel index and variant flag fixed at construction, one
 * editor per setting, and the references dropped while editing, held until OK.
 */
#pragma once

#include "core/model/ChannelReferences.h"
#include "gui/CFeatureDlg.h"

class QCheckBox;
class QComboBox;

namespace tarnwick {

class FrequencyEditor;
class ToneEditor;

// Every setting of one conventional channel on one page; each field writes the channel
// record when it is chosen or left.
class CChannelDlg : public CFeatureDlg {
    Q_OBJECT

public:
    // restrictedVariant is passed to every frequency commit and to WideAllowed.
    CChannelDlg(CMR5190Doc& doc, int channel, bool restrictedVariant, QWidget* parent);

    // The accessors hand out the editors themselves, so outside code can read or drive them
    // directly.
    FrequencyEditor* Rx() const { return rx_; }
    FrequencyEditor* Tx() const { return tx_; }
    ToneEditor* Decode() const { return decode_; }
    ToneEditor* Encode() const { return encode_; }
    QComboBox* Unmute() const { return unmute_; }
    QComboBox* Lockout() const { return lockout_; }
    QComboBox* Bandwidth() const { return bandwidth_; }
    QComboBox* PttIdList() const { return pttId_; }
    QComboBox* ScramblerCodeList() const { return scramblerCode_; }
    QCheckBox* HighPower() const { return highPower_; }
    QCheckBox* ScanAdd() const { return scanAdd_; }
    QCheckBox* Dtmf() const { return dtmf_; }
    QCheckBox* BeatShiftBox() const { return beatShift_; }
    QCheckBox* VoiceScramblerBox() const { return voiceScrambler_; }

    void accept() override;

private:
    void CommitFrequencyField(FrequencyEditor* field, bool rx);
    void Refresh();
    void FillList(QComboBox* list, const std::vector<int>& textIds, int current);

    // Index of the record that Refresh reads and every commit writes.
    const int channel_;
    const bool restricted_;
    // Emergency and data flags that frequency commits OR in and accept checks.
    DroppedReferences dropped_;
    FrequencyEditor* rx_;
    FrequencyEditor* tx_;
    ToneEditor* decode_;
    ToneEditor* encode_;
    QComboBox* unmute_;
    QComboBox* lockout_;
    QComboBox* bandwidth_;
    QComboBox* pttId_;
    QComboBox* scramblerCode_;
    QCheckBox* highPower_;
    QCheckBox* scanAdd_;
    QCheckBox* dtmf_;
    QCheckBox* beatShift_;
    QCheckBox* voiceScrambler_;
};

}  // namespace tarnwick
