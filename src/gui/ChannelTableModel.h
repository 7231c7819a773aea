#pragma once

#include <QAbstractTableModel>

#include "core/view/ChannelForm.h"

namespace tarnwick {

class CMR5190Doc;

// The channel table over the document's image; it keeps no copy of the channels.
class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Roles of setData beyond Qt::EditRole (a text committed without being typed in).
    enum Role {
        TypedRole = Qt::UserRole,  // a frequency or tone text the user typed
        ChosenRole,                // a tone chosen from the list
    };

    ChannelTableModel(CMR5190Doc& doc, bool restrictedVariant, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    static Cell CellOf(const QModelIndex& index);
    QModelIndex IndexOf(Cell cell) const;
    FormLayout Layout() const;
    bool Enabled(Cell cell) const;
    bool ChoiceOffered(Cell cell, int entry) const;

    // Redraws every row from the image.
    void Reload();

signals:
    // Queued by the view so that message boxes never open inside an editor's commit.
    void Warn(tarnwick::FormWarnings warnings);

private:
    QString DisplayText(Cell cell) const;

    CMR5190Doc& doc_;
    bool restrictedVariant_;
};

}  // namespace tarnwick

Q_DECLARE_METATYPE(tarnwick::FormWarnings)
