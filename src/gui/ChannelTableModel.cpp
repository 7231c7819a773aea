#include "gui/ChannelTableModel.h"

#include "core/model/Frequency.h"
#include "core/model/Tone.h"
#include "gui/CMR5190Doc.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {

const int kHeaderIds[kColumnCount] = {
    txt::RxHeader,     txt::TxHeader,         txt::DecodeHeader,
    txt::EncodeHeader, txt::PowerHeader,      txt::BandwidthHeader,
    txt::ScanHeader,   txt::SignallingHeader, 0};

ToneSlot SlotOf(Column c) {
    return c == Column::Decode ? ToneSlot::Decode : ToneSlot::Encode;
}

}  // namespace

ChannelTableModel::ChannelTableModel(CMR5190Doc& doc, bool restrictedVariant, QObject* parent)
    : QAbstractTableModel(parent), doc_(doc), restrictedVariant_(restrictedVariant) {
    qRegisterMetaType<FormWarnings>();
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFormRows;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

Cell ChannelTableModel::CellOf(const QModelIndex& index) {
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

bool ChannelTableModel::WideAllowed(int row) const {
    return tarnwick::WideAllowed(doc_.Image().Channel(row), restrictedVariant_);
}

QString ChannelTableModel::DisplayText(Cell cell) const {
    const ChannelRecord rec = doc_.Image().Channel(cell.row);
    if (cell.row <= Layout().trunkingRows)
        return cell.column == Column::Rx ? Tr(txt::TrunkingRowText) : QString();
    if (!rec.RxSet()) return {};
    switch (cell.column) {
        case Column::Rx:
            return Qs(FormatRxFrequency(rec));
        case Column::Tx:
            return Qs(FormatTxFrequency(rec));
        case Column::Decode:
            return Qs(FormatTone(rec, ToneSlot::Decode));
        case Column::Encode:
            return rec.TxSet() ? Qs(FormatTone(rec, ToneSlot::Encode)) : QString();
        case Column::Detail:
            return QStringLiteral(">>");
        default:
            return Tr(ChoiceTextId(cell.column, ChoiceEntry(rec, cell.column)));
    }
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Cell cell = CellOf(index);
    if (role == Qt::DisplayRole) return DisplayText(cell);
    if (role == Qt::EditRole) {
        if (IsChoiceColumn(cell.column))
            return ChoiceEntry(doc_.Image().Channel(cell.row), cell.column);
        return DisplayText(cell);
    }
    return {};
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section < kColumnCount && kHeaderIds[section] ? Tr(kHeaderIds[section]) : QString();
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Cell cell = CellOf(index);
    if (!Enabled(cell)) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool trunkingRow = cell.row <= Layout().trunkingRows;
    if (cell.column != Column::Detail && !trunkingRow) f |= Qt::ItemIsEditable;
    return f;
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
    const Cell cell = CellOf(index);
    ChannelRecord rec = doc_.Image().Channel(cell.row);
    switch (cell.column) {
        case Column::Rx:
        case Column::Tx:
            CommitFrequency(cell, value.toString(), role == TypedRole);
            break;
        case Column::Decode:
        case Column::Encode: {
            const std::string text = value.toString().toStdString();
            if (role == ChosenRole)
                StoreTone(rec, SlotOf(cell.column), text);
            else
                StoreTypedTone(rec, SlotOf(cell.column), text);
            break;
        }
        default:
            SetChoice(rec, cell.column, value.toInt());
            break;
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumnCount - 1));
    return true;
}

void ChannelTableModel::CommitFrequency(Cell cell, const QString& text, bool typed) {
    ConfigImage& image = doc_.Image();
    ChannelRecord rec = image.Channel(cell.row);
    const std::string s = text.toStdString();
    const int band = image.BandCode();
    const int variant = image.VariantCode();
    FormWarnings w;
    if (cell.column == Column::Rx) {
        w.outOfBand = StoreRxFrequency(rec, s, band, variant).outOfBand;
        w.dropped = CheckChannelReferences(image, cell.row);
    } else {
        // Only a transmit frequency that was there and is now gone drops the reference;
        // passing through an empty field changes nothing.
        const bool hadTx = rec.TxSet();
        w.outOfBand = StoreTxFrequency(rec, s, band, variant).outOfBand;
        if (hadTx && !rec.TxSet()) DropEmergencyReferenceOnTxClear(image, cell.row);
    }
    EnforceBandwidthRule(rec, restrictedVariant_);
    w.outOfBand = w.outOfBand && typed;  // an untouched text only gets normalised
    if (w.outOfBand || w.dropped.emergency || w.dropped.data) emit Warn(w);
}

void ChannelTableModel::Reload() {
    emit dataChanged(index(0, 0), index(kFormRows - 1, kColumnCount - 1));
    emit headerDataChanged(Qt::Vertical, 0, kFormRows - 1);
}

}  // namespace tarnwick
