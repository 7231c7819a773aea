#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace tarnwick {

class ToneEditor;

// What the channel table's and a trunking group's editors share: frequency fields commit
// when left (typed or not), tone lists commit a chosen entry at once and a typed text when
// left, on/off lists write their bit as the selection changes. The models take
// ChannelTableModel's roles.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // An editor the view closed itself is no longer the open one.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // Commits and closes the open editor, as losing the focus would.
    void FinishEditing();

protected:
    // A tone list whose chosen entry is stored at once.
    ToneEditor* NewToneEditor(QWidget* parent, const QModelIndex& index) const;
    // The editor createEditor returns, remembered for FinishEditing.
    QWidget* Opened(QWidget* editor) const;
    // An editor closed by a key of the subclass.
    void Forget() { open_ = nullptr; }

private:
    mutable QPointer<QWidget> open_;
};

}  // namespace tarnwick
