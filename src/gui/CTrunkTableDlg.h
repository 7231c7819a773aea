#pragma once

#include "gui/CFeatureDlg.h"

class QTableView;

namespace tarnwick {

class TrunkDelegate;
class TrunkTableModel;

// The sixteen channels of one trunking group as a table; every cell is written to the
// image as it is committed, Cancel restores the image as it was.
class CTrunkTableDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CTrunkTableDlg(CMR5190Doc& doc, int group, bool restrictedVariant, QWidget* parent);

    QTableView* Table() const { return table_; }
    TrunkTableModel& Model() const { return *model_; }
    int CurrentRow() const;

    void accept() override;
    void reject() override;

private:
    void AddKey(const QKeySequence& key, void (CTrunkTableDlg::*action)());
    void DeleteRow();
    void InsertRow();
    // Copies the current row until the copy dialog is cancelled.
    void CopyRow();
    void CopyGroup();
    // The transmit frequency and encode tone dialogs for the current row.
    void TxFrequency();
    void EncodeTone();
    void FocusRx(int row);

    TrunkTableModel* model_;
    TrunkDelegate* delegate_;
    QTableView* table_;
};

}  // namespace tarnwick
