/*
 * Chooses the editor for a trunk cell by column: a frequency editor for Rx and Tx, a tone editor
 * for the other non-choice columns, or a list of one or two choice entries. Every editor is
 * returned through Opened.
 */
#include "gui/TrunkDelegate.h"

#include "gui/ChannelEditors.h"
#include "gui/Texts.h"
#include "gui/TrunkTableModel.h"

namespace tarnwick {

TrunkDelegate::TrunkDelegate(TrunkTableModel& model, QObject* parent)
    : GridDelegate(parent), model_(model) {}

QWidget* TrunkDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const {
    const TrunkCell cell = TrunkTableModel::CellOf(index);
    QWidget* editor = nullptr;
    if (cell.column == TrunkColumn::Rx || cell.column == TrunkColumn::Tx) {
        editor = new FrequencyEditor(parent);
    } else if (!IsTrunkChoice(cell.column)) {
        editor = NewToneEditor(parent, index);
    } else {
        // The bandwidth rule runs before the list is built, so a forbidden wide setting is already
        // cleared when the list opens.
        if (cell.column == TrunkColumn::Bandwidth) model_.ApplyBandwidthRule(cell.row);
        auto* list = new QComboBox(parent);
        list->addItem(Tr(TrunkChoiceTextId(cell.column, 0)));
        // The second entry is added only if the model offers it, so a column may show a single
        // choice.
        if (model_.ChoiceOffered(cell, 1)) list->addItem(Tr(TrunkChoiceTextId(cell.column, 1)));
        editor = list;
    }
    return Opened(editor);
}

}  // namespace tarnwick
