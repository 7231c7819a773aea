/*
 * Shows a read-only table of result rows under a caption, or a single sentence in its place when
 * there are no rows. Exactly one of the table and the sentence is visible, chosen by whether rows
 * is empty.
 */
#include "gui/CResultListDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/text/TextIds.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 320;
}  // namespace

CResultListDlg::CResultListDlg(const QString& caption, const QStringList& headings,
                               const std::vector<QStringList>& rows, const QString& emptyText,
                               QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(static_cast<int>(rows.size()), headings.size(), this)),
      empty_(new QLabel(emptyText, this)) {
    setWindowTitle(caption);
    table_->setObjectName("results");
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    // Cells cannot be edited, and a click selects a whole row.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < rows[r].size() && c < headings.size(); ++c)
            table_->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setVisible(!rows.empty());
    empty_->setObjectName("nothingFound");
    empty_->setVisible(rows.empty());

    auto* ok = new QPushButton(Tr(txt::Ok), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(empty_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    // The minimum size applies only when there are rows, so a dialog holding just the sentence
    // stays compact.
    if (!rows.empty()) setMinimumSize(kMinimumWidth, kMinimumHeight);
}

}  // namespace tarnwick
