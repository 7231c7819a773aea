#pragma once

#include <QAbstractTableModel>

#include "core/trunking/TrunkTable.h"

namespace tarnwick {

// One trunking group's sixteen rows over the image; it keeps no copy. Edits come with the
// roles of ChannelTableModel.
class TrunkTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    TrunkTableModel(ConfigImage& image, int group, bool restrictedVariant, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    static TrunkCell CellOf(const QModelIndex& index);
    QModelIndex IndexOf(TrunkCell cell) const;
    int Group() const { return group_; }
    bool RestrictedVariant() const { return restrictedVariant_; }
    bool ChoiceOffered(TrunkCell cell, int entry) const;
    // The bandwidth list opening: a wide setting the rule forbids is cleared.
    void ApplyBandwidthRule(int row);
    void Reload();

signals:
    void OutOfBand();

private:
    ConfigImage& image_;
    int group_;
    bool restrictedVariant_;
};

}  // namespace tarnwick
