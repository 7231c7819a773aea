#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace tarnwick {

class ChannelTableModel;

// Editors of the channel table: frequency fields, two-entry choice lists and tone lists.
// Tab, Shift+Tab and Enter commit and ask the view for the next cell.
class ChannelDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    ChannelDelegate(ChannelTableModel& model, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // Commits and closes the open editor, as losing the focus would.
    void FinishEditing();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    ChannelTableModel& model_;
    mutable QPointer<QWidget> open_;
};

}  // namespace tarnwick
