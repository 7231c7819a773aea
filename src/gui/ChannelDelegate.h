#pragma once

#include "gui/GridDelegate.h"

namespace tarnwick {

class ChannelTableModel;

// Editors of the channel table: frequency fields, two-entry choice lists and tone lists.
// Tab, Shift+Tab and Enter commit and ask the view for the next cell.
class ChannelDelegate : public GridDelegate {
    Q_OBJECT

public:
    ChannelDelegate(ChannelTableModel& model, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    ChannelTableModel& model_;
};

}  // namespace tarnwick
