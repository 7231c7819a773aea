#pragma once

#include <QStyledItemDelegate>
#include <functional>
#include <vector>

#include "core/model/BoardDataBlock.h"
#include "gui/CFeatureDlg.h"

class QTabWidget;
class QTableWidget;

namespace tarnwick {

struct BoardSetting;

// The trunking board's own settings on three pages: the system settings, the fourteen
// speed-dial memories and the code table. Each field is written to the board data block as
// it is committed; Cancel puts the whole block back as it was when the dialog opened.
class CSmarTrunkDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CSmarTrunkDlg(CMR5190Doc& doc, QWidget* parent);

    QTabWidget* Tabs() const { return tabs_; }
    // The system page's control of a board.* setting.
    QWidget* Field(const char* name) const;
    QTableWidget* SpeedDials() const { return speedDials_; }
    QTableWidget* Codes() const { return codes_; }
    QPushButton* AccessCodeButton() const { return accessCode_; }

    void reject() override;

private:
    QWidget* BuildSystemPage();
    QTableWidget* BuildGrid(int rows, std::size_t firstSetting, int maxLength);
    void Refresh();
    BoardDataBlock& Block();

    BoardDataBlock saved_;
    QTabWidget* tabs_;
    QTableWidget* speedDials_ = nullptr;
    QTableWidget* codes_ = nullptr;
    QPushButton* accessCode_;
    std::vector<std::pair<const BoardSetting*, QWidget*>> fields_;
    std::vector<std::function<void()>> refreshers_;
};

// The edit a grid cell opens: digits only, at most `maxLength`.
class DigitCellDelegate : public QStyledItemDelegate {
public:
    DigitCellDelegate(int maxLength, QObject* parent)
        : QStyledItemDelegate(parent), maxLength_(maxLength) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override;

private:
    int maxLength_;
};

}  // namespace tarnwick
