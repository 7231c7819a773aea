#include "gui/ChannelDelegate.h"

#include <QKeyEvent>

#include "core/view/ChannelForm.h"
#include "gui/ChannelEditors.h"
#include "gui/FocusRules.h"
#include "gui/ChannelTableModel.h"
#include "gui/Texts.h"

namespace tarnwick {

ChannelDelegate::ChannelDelegate(ChannelTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

QWidget* ChannelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    const Cell cell = ChannelTableModel::CellOf(index);
    QWidget* editor = nullptr;
    switch (cell.column) {
        case Column::Rx:
        case Column::Tx:
            editor = new FrequencyEditor(parent);
            break;
        case Column::Decode:
        case Column::Encode: {
            auto* tone = new ToneEditor(parent);
            // Choosing from the list stores at once; typing is stored when the cell is left.
            connect(tone, &QComboBox::activated, this, [this, tone, index](int) {
                model_.setData(index, tone->currentText(), ChannelTableModel::ChosenRole);
            });
            editor = tone;
            break;
        }
        default: {
            auto* list = new QComboBox(parent);
            list->addItem(Tr(ChoiceTextId(cell.column, 0)));
            if (model_.ChoiceOffered(cell, 1)) list->addItem(Tr(ChoiceTextId(cell.column, 1)));
            editor = list;
            break;
        }
    }
    open_ = editor;
    return editor;
}

void ChannelDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const Cell cell = ChannelTableModel::CellOf(index);
    if (auto* f = qobject_cast<FrequencyEditor*>(editor)) {
        f->setText(index.data(Qt::EditRole).toString());
        f->setModified(false);
        f->selectAll();
    } else if (auto* tone = qobject_cast<ToneEditor*>(editor)) {
        tone->ShowText(index.data(Qt::EditRole).toString());
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        if (list->property("filled").toBool()) return;
        list->setProperty("filled", true);
        // The bandwidth rule may just have cleared the wide bit.
        list->setCurrentIndex(qMin(index.data(Qt::EditRole).toInt(), list->count() - 1));
        connect(list, &QComboBox::currentIndexChanged, this, [this, index, cell](int i) {
            if (i >= 0 && IsChoiceColumn(cell.column)) model_.setData(index, i, Qt::EditRole);
        });
    }
}

void ChannelDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    if (auto* f = qobject_cast<FrequencyEditor*>(editor)) {
        model->setData(index, f->text(),
                       f->isModified() ? int(ChannelTableModel::TypedRole) : int(Qt::EditRole));
        f->setModified(false);
    } else if (auto* tone = qobject_cast<ToneEditor*>(editor)) {
        model->setData(index, tone->currentText(), ChannelTableModel::TypedRole);
    }
    // Choice lists wrote their bit when the selection changed.
}

void ChannelDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

void ChannelDelegate::FinishEditing() {
    if (!open_) return;
    QWidget* editor = open_;
    open_ = nullptr;
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
}

bool ChannelDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    // The cell stays open under a menu; its commit waits for the focus to really move.
    if (event->type() == QEvent::FocusOut && !LeavesForReal(*static_cast<QFocusEvent*>(event)))
        return false;
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        EndEditHint hint = NoHint;
        if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && !plain))
            hint = EditPreviousItem;
        else if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Return ||
                           key->key() == Qt::Key_Enter))
            hint = key->modifiers() & Qt::ShiftModifier && key->key() == Qt::Key_Tab
                       ? EditPreviousItem
                       : EditNextItem;
        if (hint != NoHint) {
            open_ = nullptr;
            emit commitData(editor);
            emit closeEditor(editor, hint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace tarnwick
