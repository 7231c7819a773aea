/*
 * Builds the print selection dialog: one check box per print section in two columns, beside OK,
 * Cancel, Select All, Clear and Setup. Each box's enabled and shown state comes from the
 * configuration image. Every toggle re-runs UpdateOk, so OK is enabled only while Selection() has
 * a bit set. Selection() reads the boxes into a bitset indexed by SectionBit. An event filter on
 * each box turns Enter into a move to the next usable box.
 */
#include "gui/CPrintSelectDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPageSetupDialog>
#include <QPushButton>
#include <algorithm>

#include "core/text/TextIds.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr int kCaption = 3008001, kSelectAllText = 3008003, kClearText = 3008005,
              kSetupText = 3002045;
// The check boxes' control numbers, in section order.
constexpr const char* kBoxNames[kPrintSections] = {"1015", "1016", "1020", "1068", "1067",
                                                   "1017", "1021", "1022", "1023", "1018",
                                                   "1019", "1024", "1014"};

QPushButton* Button(int textId, const char* name, QWidget* parent) {
    auto* b = new QPushButton(Tr(textId), parent);
    b->setObjectName(name);
    return b;
}
}  // namespace

CPrintSelectDlg::CPrintSelectDlg(const ConfigImage& image, bool serviceMode, QPrinter& printer,
                                 QWidget* parent)
    : QDialog(parent),
      image_(image),
      serviceMode_(serviceMode),
      printer_(printer),
      selectAll_(Button(kSelectAllText, "1030", this)),
      clear_(Button(kClearText, "1031", this)),
      ok_(Button(txt::Ok, "1", this)),
      cancel_(Button(txt::Cancel, "2", this)),
      setup_(Button(kSetupText, "57606", this)) {
    setWindowTitle(Tr(kCaption));
    auto* boxes = new QGridLayout;
    // The row count is the section count halved and rounded up, and boxes fill the first column
    // top to bottom. For example, with 13 sections kRows is 7, so bit 8 sits at row 1, column 1.
    constexpr int kRows = (kPrintSections + 1) / 2;
    for (const PrintSectionInfo& s : PrintSections()) {
        const std::size_t i = SectionBit(s.section);
        auto* box = new QCheckBox(Qs(PrintSectionLabel(s.section)), this);
        box->setObjectName(kBoxNames[i]);
        box->setEnabled(PrintSectionEnabled(s.section, image_));
        box->setVisible(PrintSectionShown(s.section, image_));
        box->installEventFilter(this);
        connect(box, &QCheckBox::toggled, this, &CPrintSelectDlg::UpdateOk);
        boxes->addWidget(box, static_cast<int>(i) % kRows, static_cast<int>(i) / kRows);
        boxes_[i] = box;
    }
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {ok_, cancel_, selectAll_, clear_, setup_}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(boxes, 1);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    // OK starts disabled because no box is checked yet. The setChecked calls in SelectAll and
    // Clear fire toggled, which then enables or disables it.
    ok_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(selectAll_, &QPushButton::clicked, this, &CPrintSelectDlg::SelectAll);
    connect(clear_, &QPushButton::clicked, this, &CPrintSelectDlg::Clear);
    connect(setup_, &QPushButton::clicked, this, &CPrintSelectDlg::Setup);
    boxes_[0]->setFocus();
}

PrintSelection CPrintSelectDlg::Selection() const {
    PrintSelection selection;
    for (std::size_t i = 0; i < kPrintSections; ++i) selection.set(i, boxes_[i]->isChecked());
    return selection;
}

void CPrintSelectDlg::SelectAll() {
    // Only sections in the returned set are ticked, and boxes already ticked stay ticked, so this
    // adds to the selection rather than replacing it.
    const PrintSelection all = SelectAllSections(image_, serviceMode_);
    for (std::size_t i = 0; i < kPrintSections; ++i)
        if (all.test(i)) boxes_[i]->setChecked(true);
}

void CPrintSelectDlg::Clear() {
    for (QCheckBox* box : boxes_) box->setChecked(false);
}

void CPrintSelectDlg::UpdateOk() {
    ok_->setEnabled(Selection().any());
}

void CPrintSelectDlg::Setup() {
    QPageSetupDialog dialog(&printer_, this);
    MessageService::Run(dialog);
}

// Enter on a box goes on to the next box that can take the focus.
bool CPrintSelectDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const auto at = std::find(boxes_.begin(), boxes_.end(), watched);
            // The search starts after the watched box, wraps to the first box at the end, and
            // stops on coming back round to it, skipping disabled or hidden boxes. Enter is
            // consumed even when no other box qualifies, so it does not go on to the dialog.
            for (auto it = at + 1; at != boxes_.end(); ++it) {
                if (it == boxes_.end()) it = boxes_.begin();
                if (it == at) break;
                if ((*it)->isEnabled() && (*it)->isVisibleTo(this)) {
                    (*it)->setFocus();
                    break;
                }
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tarnwick
