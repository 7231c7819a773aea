#pragma once

#include "core/features/MemoryMap.h"
#include "gui/CFeatureDlg.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace tarnwick {

// The whole image as a hexadecimal grid, bottom-up; any byte can be edited in place.
// The grid is a working copy: OK writes it into the image, Cancel drops it.
class CMemoryMapDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CMemoryMapDlg(CMR5190Doc& doc, QWidget* parent);

    QTableWidget* Grid() const { return grid_; }
    QLabel* AddressLine() const { return address_; }
    MapCell Current() const;
    void SetCurrent(MapCell cell);

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    bool GridKey(QKeyEvent* key);
    void StartEditing(const QString& text, bool selectAll);
    // Leaving the edit: the normalised text goes into the current cell.
    void CommitEdit();
    void CancelEdit();
    void ShowAddress();

    QTableWidget* grid_;
    QLineEdit* edit_;
    QLabel* address_;
};

}  // namespace tarnwick
