/*
 * Supplies the channel table's cell editors and decides which keys end an edit. Frequency columns
 * get a FrequencyEditor and tone columns a tone editor. Every other column gets a list whose
 * second choice appears only when the model offers it for that cell. Tab, Return and Enter commit
 * and move on; Backtab, Shift+Tab and Ctrl- or Alt+Tab commit and move back.
 */
#include "gui/ChannelDelegate.h"

#include <QKeyEvent>

#include "core/view/ChannelForm.h"
#include "gui/ChannelEditors.h"
#include "gui/FocusRules.h"
#include "gui/ChannelTableModel.h"
#include "gui/Texts.h"

namespace tarnwick {

ChannelDelegate::ChannelDelegate(ChannelTableModel& model, QObject* parent)
    : GridDelegate(parent), model_(model) {}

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
        case Column::Encode:
            editor = NewToneEditor(parent, index);
            break;
        default: {
            auto* list = new QComboBox(parent);
            list->addItem(Tr(ChoiceTextId(cell.column, 0)));
            // Choice 0 is always listed, so the list never opens empty.
            if (model_.ChoiceOffered(cell, 1)) list->addItem(Tr(ChoiceTextId(cell.column, 1)));
            editor = list;
            break;
        }
    }
    return Opened(editor);
}

bool ChannelDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    // The cell stays open under a menu; its commit waits for the focus to really move.
    if (event->type() == QEvent::FocusOut && !LeavesForReal(*static_cast<QFocusEvent*>(event)))
        return false;
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Plain means no Ctrl or Alt; Shift is still allowed.
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        EndEditHint hint = NoHint;
        // E.g. Ctrl+Tab gives EditPreviousItem, Shift+Tab gives EditPreviousItem through the
        // branch below, and Enter gives EditNextItem. Ctrl+Enter gives no hint and passes on.
        if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && !plain))
            hint = EditPreviousItem;
        else if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Return ||
                           key->key() == Qt::Key_Enter))
            hint = key->modifiers() & Qt::ShiftModifier && key->key() == Qt::Key_Tab
                       ? EditPreviousItem
                       : EditNextItem;
        if (hint != NoHint) {
            Forget();
            // The data is committed before the editor is closed, so the value is stored while the
            // editor still exists. Returning true keeps the key from the editor.
            emit commitData(editor);
            emit closeEditor(editor, hint);
            return true;
        }
    }
    return GridDelegate::eventFilter(object, event);
}

}  // namespace tarnwick
