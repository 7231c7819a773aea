/*
 * Converts the hint of a closing editor into a Navigate signal, so the form decides the next cell.
 */
#include "gui/ChannelTableView.h"

namespace tarnwick {

void ChannelTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Passing NoHint stops QTableView from moving to its own next cell.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (hint == QAbstractItemDelegate::EditNextItem) emit Navigate(true);
    if (hint == QAbstractItemDelegate::EditPreviousItem) emit Navigate(false);
}

}  // namespace tarnwick
