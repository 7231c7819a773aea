/*
 * A table over one trunking group of the image, with kTrunkEntries rows and kTrunkColumns columns.
 * It keeps no copy of the entries: every read and write goes through the image. Cell rows count
 * from 1, while model rows count from 0. Each write redraws the row it touched, and Reload redraws
 * the whole table.
 */
#include "gui/TrunkTableModel.h"

#include "core/view/ChannelForm.h"
#include "gui/ChannelTableModel.h"
#include "gui/Texts.h"

namespace tarnwick {

TrunkTableModel::TrunkTableModel(ConfigImage& image, int group, bool restrictedVariant,
                                 QObject* parent)
    : QAbstractTableModel(parent),
      image_(image),
      group_(group),
      restrictedVariant_(restrictedVariant) {}

int TrunkTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kTrunkEntries;
}

int TrunkTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kTrunkColumns;
}

TrunkCell TrunkTableModel::CellOf(const QModelIndex& index) {
    // For example, model row 0, column 2 becomes trunk row 1 of the third TrunkColumn.
    return {index.row() + 1, static_cast<TrunkColumn>(index.column())};
}

QModelIndex TrunkTableModel::IndexOf(TrunkCell cell) const {
    return index(cell.row - 1, static_cast<int>(cell.column));
}

QVariant TrunkTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const TrunkCell cell = CellOf(index);
    // In the edit role, choice columns give the entry's choice value for the list editor; all
    // other cells give their text.
    if (role == Qt::EditRole && IsTrunkChoice(cell.column))
        return TrunkChoiceEntry(image_.TrunkEntry(group_, cell.row), cell.column);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Qs(TrunkCellText(image_, group_, cell));
    return {};
}

QVariant TrunkTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row headings count from 1, matching the trunk row numbers.
    if (orientation == Qt::Vertical) return section + 1;
    return Tr(TrunkHeaderTextId(static_cast<TrunkColumn>(section)));
}

Qt::ItemFlags TrunkTableModel::flags(const QModelIndex& index) const {
    // A cell the core rules disable gets no flags, so it can be neither selected nor edited.
    if (!index.isValid() || !TrunkCellEnabled(image_, group_, CellOf(index)))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool TrunkTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Writes to disabled cells are refused.
    if (!index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
    const TrunkCell cell = CellOf(index);
    const std::string text = value.toString().toStdString();
    switch (cell.column) {
        case TrunkColumn::Rx:
        case TrunkColumn::Tx:
            // A typed entry is marked as such through TypedRole. OutOfBand is emitted only when
            // the commit reports it.
            if (CommitTrunkFrequency(image_, group_, cell, text, restrictedVariant_,
                                     role == ChannelTableModel::TypedRole))
                emit OutOfBand();
            break;
        case TrunkColumn::Decode:
        case TrunkColumn::Encode:
            // Whether the tone was picked from the list or typed is passed on through ChosenRole.
            CommitTrunkTone(image_, group_, cell, text, role == ChannelTableModel::ChosenRole);
            break;
        default:
            // Every other column is a choice column, which takes the list's value as an integer.
            SetTrunkChoice(image_.TrunkEntry(group_, cell.row), cell.column, value.toInt());
            break;
    }
    // The whole row is redrawn, since a commit can change other cells in the same entry.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kTrunkColumns - 1));
    return true;
}

bool TrunkTableModel::ChoiceOffered(TrunkCell cell, int entry) const {
    return TrunkChoiceOffered(image_.TrunkEntry(group_, cell.row), cell.column, entry,
                              restrictedVariant_);
}

void TrunkTableModel::ApplyBandwidthRule(int row) {
    // The row is redrawn only if the rule actually changed the entry.
    if (EnforceBandwidthRule(image_.TrunkEntry(group_, row), restrictedVariant_))
        emit dataChanged(index(row - 1, 0), index(row - 1, kTrunkColumns - 1));
}

void TrunkTableModel::Reload() {
    emit dataChanged(index(0, 0), index(kTrunkEntries - 1, kTrunkColumns - 1));
}

}  // namespace tarnwick
