/*
 * Reads and writes the document's channel image directly. Each index maps to a Cell whose row
 * counts from 1. Display and edit values come from the form functions, and flags follow the layout
 * computed from the image. setData checks that the cell is editable, routes frequency, tone and
 * choice columns to their commit functions, then signals the whole row. Reload signals every cell
 * and the row headers after the image changed elsewhere, and frequency warnings leave through
 * Warn.
 */
#include "gui/ChannelTableModel.h"

#include "gui/CMR5190Doc.h"
#include "gui/Texts.h"

namespace tarnwick {

ChannelTableModel::ChannelTableModel(CMR5190Doc& doc, bool restrictedVariant, QObject* parent)
    : QAbstractTableModel(parent), doc_(doc), restrictedVariant_(restrictedVariant) {
    // Registration lets Warn's argument travel over a queued connection.
    qRegisterMetaType<FormWarnings>();
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat, so any valid parent has no rows and no columns.
    return parent.isValid() ? 0 : kFormRows;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

Cell ChannelTableModel::CellOf(const QModelIndex& index) {
    // Model rows count from 0 and form rows from 1, so model row 0 is channel 1; IndexOf subtracts
    // the 1 again.
    return {index.row() + 1, static_cast<Column>(index.column())};
}

QModelIndex ChannelTableModel::IndexOf(Cell cell) const {
    return index(cell.row - 1, static_cast<int>(cell.column));
}

FormLayout ChannelTableModel::Layout() const {
    return CurrentLayout(doc_.Image());
}

bool ChannelTableModel::Enabled(Cell cell) const {
    return CellEnabled(doc_.Image(), Layout(), cell);
}

bool ChannelTableModel::ChoiceOffered(Cell cell, int entry) const {
    return tarnwick::ChoiceOffered(doc_.Image().Channel(cell.row), cell.column, entry,
                                   restrictedVariant_);
}

QString ChannelTableModel::DisplayText(Cell cell) const {
    return Qs(CellText(doc_.Image(), cell));
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Cell cell = CellOf(index);
    if (role == Qt::DisplayRole) return DisplayText(cell);
    if (role == Qt::EditRole) {
        // Choice columns hand the editor the entry number, not its text, so a list can select it
        // by index.
        if (IsChoiceColumn(cell.column))
            return ChoiceEntry(doc_.Image().Channel(cell.row), cell.column);
        return DisplayText(cell);
    }
    return {};
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row headers show the same 1-based channel numbers that CellOf uses.
    if (orientation == Qt::Vertical) return section + 1;
    if (section >= kColumnCount) return {};
    const int id = HeaderTextId(static_cast<Column>(section));
    // An id of 0 means the column has no heading.
    return id ? Tr(id) : QString();
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Cell cell = CellOf(index);
    const FormLayout layout = Layout();
    // The layout is computed once and used for both the enabled and the editable check.
    if (!CellEnabled(doc_.Image(), layout, cell)) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (CellEditable(doc_.Image(), layout, cell)) f |= Qt::ItemIsEditable;
    return f;
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Going through flags makes disabled or read-only cells refuse writes from any caller, not
    // only from the view.
    if (!index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
    const Cell cell = CellOf(index);
    ConfigImage& image = doc_.Image();
    const std::string text = value.toString().toStdString();
    switch (cell.column) {
        case Column::Rx:
        case Column::Tx: {
            const FormWarnings w =
                CommitFrequency(image, cell, text, restrictedVariant_, role == TypedRole);
            if (w.Any()) emit Warn(w);
            break;
        }
        case Column::Decode:
        case Column::Encode:
            // ChosenRole marks a pick from the list, as against a typed text.
            CommitTone(image, cell, text, role == ChosenRole);
            break;
        default:
            // Any other column is a choice list, and the value is the entry index it sent.
            SetChoice(image.Channel(cell.row), cell.column, value.toInt());
            break;
    }
    // The whole row is signalled, so any other column of the channel that the commit changed is
    // redrawn as well.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumnCount - 1));
    return true;
}

void ChannelTableModel::Reload() {
    emit dataChanged(index(0, 0), index(kFormRows - 1, kColumnCount - 1));
    emit headerDataChanged(Qt::Vertical, 0, kFormRows - 1);
}

}  // namespace tarnwick
