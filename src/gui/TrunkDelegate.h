#pragma once

#include "gui/GridDelegate.h"

namespace tarnwick {

class TrunkTableModel;

// Editors of a trunking group's table: frequency fields, tone lists and the on/off lists.
class TrunkDelegate : public GridDelegate {
    Q_OBJECT

public:
    TrunkDelegate(TrunkTableModel& model, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    TrunkTableModel& model_;
};

}  // namespace tarnwick
