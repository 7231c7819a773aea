#pragma once

#include "core/features/OptionalFeatures.h"
#include "gui/CFeatureDlg.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tarnwick {

class CMR5190View;
class UpDown;

// Optional features: the time-out timer and its companions, squelch, password, the
// on/off options and the data options.
class COptDlg : public CFeatureDlg {
    Q_OBJECT

public:
    COptDlg(CMR5190Doc& doc, QWidget* parent);

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An edit with its arrow pair.
    struct NumberField {
        QLineEdit* edit;
        UpDown* spin;
    };
    NumberField AddNumber(const char* editId, const char* spinId, int maxLength, int maximum,
                          int step);
    QCheckBox* AddCheck(const char* id, int textId, std::size_t offset, bool onlyOneIsOn);
    void SetUpNumbers();
    void SetUpLists();

    // What each field shows for its stored value.
    void ShowTot();
    void ShowLimited(const NumberField& f, const LimitedField& field);
    void EnableCompanions(bool on);
    void CommitTotEdit();
    void CommitLimitedEdit(const NumberField& f, const LimitedField& field);
    bool ShowsOffText(const QLineEdit* edit) const;

    int groupCountAtOpening_;
    NumberField tot_, preAlert_, rekey_, reset_, minimum_, squelch_;
    QLineEdit* password_;
    QComboBox* dataChannel_;
    QComboBox* pttId_;
    QComboBox* trunkGroups_;
    QCheckBox* dataTxQt_;
};

// The Optional features command: the dialog over the form, the form redrawn after it.
void RunOptionalFeatures(CMR5190View& view);

}  // namespace tarnwick
