/*
 * Builds the About box as a fixed-size column of plain-text labels, one per id in kLineIds and in
 * that order, with a centred OK button under them. The version id shows VersionLine() instead of
 * its text, and the first line is set bold.
 */
#include "gui/CAboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/text/TextIds.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// The second entry of kLineIds.
constexpr int kVersionLineId = 1005003;
}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), ok_(new QPushButton(Tr(txt::Ok), this)) {
    setWindowTitle(Tr(txt::ProgramTitle));
    auto* layout = new QVBoxLayout(this);
    for (int id : kLineIds) {
        auto* label = new QLabel(id == kVersionLineId ? VersionLine() : Tr(id), this);
        // Each label is named by its text id, so a line can be found by the id it shows.
        label->setObjectName(QString::number(id));
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        lines_.push_back(label);
    }
    // kLineIds is never empty, so front() is the label of its first id.
    QFont name = lines_.front()->font();
    name.setBold(true);
    lines_.front()->setFont(name);
    layout->addSpacing(8);
    layout->addWidget(ok_, 0, Qt::AlignCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Enter presses OK wherever the focus is; Esc closes as Cancel would.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tarnwick
