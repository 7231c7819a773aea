#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class QLabel;
class QTableWidget;

namespace tarnwick {

// A read-only list under a caption, for what the check and the comparison found; a sentence
// takes its place when there is nothing to list.
class CResultListDlg : public QDialog {
    Q_OBJECT

public:
    CResultListDlg(const QString& caption, const QStringList& headings,
                   const std::vector<QStringList>& rows, const QString& emptyText, QWidget* parent);

    QTableWidget* Table() const { return table_; }
    QLabel* EmptyLine() const { return empty_; }

private:
    QTableWidget* table_;
    QLabel* empty_;
};

}  // namespace tarnwick
