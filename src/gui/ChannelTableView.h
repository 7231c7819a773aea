#pragma once

#include <QTableView>

namespace tarnwick {

// One group of the channel table. Tab, Shift+Tab and Enter leave the cell order to the
// form instead of the table's own.
class ChannelTableView : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

signals:
    void Navigate(bool forward);

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};

}  // namespace tarnwick
