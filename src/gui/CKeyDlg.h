#pragma once

#include <array>

#include "gui/CFeatureDlg.h"

class QComboBox;

namespace tarnwick {

class CMR5190View;
class RadioPicture;

// Key assignment: the functions of the radio's two programmable keys.
class CKeyDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CKeyDlg(CMR5190Doc& doc, QWidget* parent);

    QComboBox* KeyList(int key) const { return lists_[key - 1]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The key's name at rest: its list entry, or the name of a code the list lacks.
    void ShowKey(int key);
    void CommitKey(int key);

    std::array<QComboBox*, 2> lists_{};
    RadioPicture* picture_;
};

// The Key command: the dialog, then channels 5 to 8 follow the keys, however it closed.
void RunKeyAssignment(CMR5190View& view);

}  // namespace tarnwick
