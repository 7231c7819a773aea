#pragma once

#include <QWidget>
#include <map>
#include <utility>
#include <vector>

#include "core/features/Dtmf.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tarnwick {

class CDtmfDlg;
class SpinEdit;

// How DTMF codes are sent (speed, timing, begin and end codes, dialling options) and
// received (ID and group code, call alert, transpond, stun, horn alert).
class CDtmfEncDecPage : public QWidget {
    Q_OBJECT

public:
    explicit CDtmfEncDecPage(CDtmfDlg& dialog);

    SpinEdit* Spin(DtmfSpin field) const { return spins_.at(field); }
    QComboBox* List(DtmfList list) const { return lists_.at(list); }
    QLineEdit* BeginCode() const { return begin_; }
    QLineEdit* IdCode() const { return id_; }
    QLineEdit* StunCode() const { return stun_; }
    QCheckBox* ManualDialBox() const { return manualDial_; }
    QCheckBox* KeypadAutoPttBox() const { return keypadAutoPtt_; }
    QCheckBox* HoldTimeBox() const { return holdTime_; }

    // The fields in Tab and Enter order.
    const std::vector<QWidget*>& FieldOrder() const { return order_; }
    // The ID or the stun code has been edited to too few characters.
    bool CodeTooShort() const { return idTooShort_ || stunTooShort_; }
    // The code field whose too short text was just refused, once; null when none.
    QLineEdit* TakeRefusedField() { return std::exchange(refused_, nullptr); }

private:
    SpinEdit* AddSpin(DtmfSpin field, const char* id);
    QComboBox* AddList(DtmfList list, const char* id);
    QCheckBox* AddBox(const char* id, int textId, std::size_t offset, std::uint8_t on);
    QLineEdit* AddCode(const char* id, std::size_t offset);
    QLineEdit* AddCheckedCode(QLineEdit* edit, const char* id, bool (*tooShort)(std::string_view),
                              bool (*commit)(ConfigImage&, std::string_view),
                              std::string (*shown)(const ConfigImage&), bool& tooShortFlag);
    void ShowSpin(DtmfSpin field);
    void UpdateEnabling();
    void LayOut();

    CDtmfDlg& dialog_;
    std::map<DtmfSpin, SpinEdit*> spins_;
    std::map<DtmfList, QComboBox*> lists_;
    QLineEdit* begin_ = nullptr;
    QLineEdit* end_ = nullptr;
    QLineEdit* id_ = nullptr;
    QLineEdit* stun_ = nullptr;
    QCheckBox* manualDial_ = nullptr;
    QCheckBox* keypadAutoPtt_ = nullptr;
    QCheckBox* holdTime_ = nullptr;
    QCheckBox* autoDial_ = nullptr;
    QCheckBox* clearToTranspond_ = nullptr;
    std::vector<QWidget*> order_;
    bool idTooShort_ = false;
    bool stunTooShort_ = false;
    QLineEdit* refused_ = nullptr;
};

}  // namespace tarnwick
