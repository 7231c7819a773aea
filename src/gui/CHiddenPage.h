#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/model/ConfigImage.h"

class QComboBox;

namespace tarnwick {

class CHidden;
class SpinEdit;

// A page of the service sheet: it edits the image directly and shows it again whenever it
// comes to the front, since the other pages change the same bytes.
class CHiddenPage : public QWidget {
    Q_OBJECT

public:
    explicit CHiddenPage(CHidden& sheet);

    virtual void Refresh() = 0;
    // The fields in Tab and Enter order.
    const std::vector<QWidget*>& FieldOrder() const { return order_; }

protected:
    ConfigImage& Image();
    void CommitOnLeave(QWidget* field, std::function<void()> commit);
    // A list-edited field: it commits when its list closes on an entry.
    QComboBox* NewList(const QString& id, const QStringList& entries = {});
    // Selects the entry holding `value`; a value the list does not offer keeps its own name.
    static void Select(QComboBox* list, int value, const QString& name);
    // An output time, 0 (unlimited) to 30, with its arrows.
    SpinEdit* NewTimeEdit(const QString& id, std::size_t offset);
    void ShowTime(SpinEdit* edit, std::size_t offset);

    std::vector<QWidget*> order_;

private:
    CHidden& sheet_;
};

}  // namespace tarnwick
