/*
 * Edits the trunking board's data block through the board settings table, whose first
 * kSystemFields entries become the system page's controls, the next board::kSpeedDials the
 * speed-dial grid and the rest the code grid. Each control writes through its setting's set
 * function into doc_.Board() when committed. Each control also registers a refresher closure that
 * reads the setting back with get. Refresh runs every refresher, so one commit redisplays all
 * three pages as the board now holds them, and reject copies the block taken at opening back into
 * the document.
 */
#include "gui/CSmarTrunkDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/settings/BoardSetting.h"
#include "core/trunking/BoardFields.h"
#include "gui/BoardLink.h"
#include "gui/CAccessCodeDlg.h"
#include "gui/CMR5190Doc.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/SpinEdit.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// The settings table lists the system page's entries first, then one per speed dial, then the code
// entries, so kCodeFirst is where the code grid starts.
constexpr int kSystemFields = 13;
constexpr int kCodeFirst = kSystemFields + board::kSpeedDials;

// The edits of the system page: how many digits each takes.
int MaxLength(const BoardSetting& s) {
    // SystemTone takes one digit and SystemId two; every other edit takes four.
    if (s.offset == board::SystemTone) return 1;
    if (s.offset == board::SystemId) return 2;
    return 4;
}

bool TakesFocusBack(const BoardSetting& s, const SetResult& r) {
    // True only when set reported an Adjusted value for the primary or secondary code; other
    // statuses and settings leave the focus where the user moved it.
    return r.status == SetResult::Status::Adjusted &&
           (s.offset == board::PrimaryCode || s.offset == board::SecondaryCode);
}

std::string Text(const QString& text) {
    return text.toStdString();
}
}  // namespace

// saved_ copies the board block as it is at opening; reject restores exactly that copy.
CSmarTrunkDlg::CSmarTrunkDlg(CMR5190Doc& doc, QWidget* parent)
    : CFeatureDlg(doc, txt::SmarTrunkCaption, parent),
      saved_(doc.Board()),
      tabs_(new QTabWidget(this)),
      accessCode_(new QPushButton(Tr(txt::AccessCodeButton), this)) {
    SetHelpContext(this, help::ctx::SmarTrunk);
    tabs_->setObjectName("tabs");
    accessCode_->setObjectName("accessCode");
    // Not auto-default, so Enter in a field does not open the access code dialog.
    accessCode_->setAutoDefault(false);
    connect(accessCode_, &QPushButton::clicked, this, [this] {
        CNewAccessCodeDlg dialog(this);
        // The new code reaches the board only when the dialog is accepted; a cancelled dialog
        // changes nothing.
        if (MessageService::Run(dialog) == QDialog::Accepted)
            link::SetNewAccessCode(Block(), BoardRunState(), dialog.Code().toStdString());
    });

    tabs_->addTab(BuildSystemPage(), Tr(txt::SmarTrunkCaption));
    // Row m of this grid edits setting kSystemFields + m, so row 0 is setting 13.
    speedDials_ = BuildGrid(board::kSpeedDials, kSystemFields, board::kSpeedDialLength);
    speedDials_->setObjectName("speedDials");
    speedDials_->horizontalHeader()->setVisible(false);
    for (int m = 0; m < board::kSpeedDials; ++m) {
        QString label(QChar(SpeedDialKey(m)));
        // Rows 0 and 10 get a heading text in front of their key character; every other row shows
        // the character alone.
        if (m == 0) label = Tr(txt::SpeedDialTab) + " " + label;
        if (m == 10) label = Tr(txt::MemoryLabel) + " " + label;
        speedDials_->item(m, 0)->setText(label);
    }
    speedDials_->setColumnWidth(0, 100);
    speedDials_->setColumnWidth(1, 140);
    tabs_->addTab(speedDials_, Tr(txt::SpeedDialTab));
    // Row e edits setting kCodeFirst + e, up to four digits, and its first column numbers the
    // entries from 0.
    codes_ = BuildGrid(board::kCodeEntries, kCodeFirst, 4);
    codes_->setObjectName("codes");
    codes_->setHorizontalHeaderLabels({Tr(txt::CodeNumberHeader), Tr(txt::CodeHeader)});
    for (int e = 0; e < board::kCodeEntries; ++e) codes_->item(e, 0)->setText(QString::number(e));
    codes_->setColumnWidth(0, 50);
    codes_->setColumnWidth(1, 100);
    tabs_->addTab(codes_, Tr(txt::CodeTableTab));
    SetTabHelpContexts(tabs_, help::ctx::SmarTrunkTabs);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accessCode_);
    buttons->addStretch();
    layout->addLayout(buttons);
    std::vector<QWidget*> order;
    // Only the system page's controls are passed as the focus order, in the order they were added
    // to the form.
    for (const auto& [setting, widget] : fields_) order.push_back(widget);
    FinishLayout(layout, order);
    // The buttons' letters, whatever page has the focus.
    for (const auto& [key, button] :
         {std::pair{"Alt+O", OkButton()}, std::pair{"Alt+C", CancelButton()}})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, button,
                &QPushButton::click);
    // Fills every control from the block; until this runs all the fields are empty.
    Refresh();
}

BoardDataBlock& CSmarTrunkDlg::Block() {
    // Returns the document's live block rather than a copy, so every commit lands in the data that
    // reject later overwrites with saved_.
    return doc_.Board();
}

QWidget* CSmarTrunkDlg::Field(const char* name) const {
    // Linear search by setting name; gives nullptr for any name not on the system page, including
    // the grids' settings.
    for (const auto& [setting, widget] : fields_)
        if (setting->name == name) return widget;
    return nullptr;
}

// Each field of the page is a board.* setting: lists commit on a choice, edits when left.
QWidget* CSmarTrunkDlg::BuildSystemPage() {
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    // Each closure keeps a pointer into BoardSettings(), so that table must outlive the dialog.
    for (const BoardSetting& s : BoardSettings().first(kSystemFields)) {
        const BoardSetting* setting = &s;
        QWidget* widget = nullptr;
        if (!s.choices.empty()) {
            auto* list = new QComboBox(page);
            for (const SettingChoice& c : s.choices)
                list->addItem(Tr(c.textId), Qs(std::string(c.token)));
            connect(list, &QComboBox::activated, this, [this, setting, list](int i) {
                setting->set(*setting, Block(), Text(list->itemData(i).toString()));
            });
            refreshers_.push_back([this, setting, list] {
                // findData returns -1 when the stored value matches no token, which leaves the
                // list with no current item.
                list->setCurrentIndex(list->findData(Qs(setting->get(*setting, Block()))));
            });
            widget = list;
        } else if (s.offset == board::SystemTone || s.offset == board::SystemId) {
            auto* spin = new SpinEdit("[0-9]*", MaxLength(s), page);
            const bool tone = s.offset == board::SystemTone;
            spin->SetOnStep([this, spin, tone](int step) {
                (tone ? StepSystemTone : StepSystemId)(Block(), Text(spin->Text()), step);
                Refresh();
            });
            CommitOnLeave(spin, [this, setting, spin] {
                setting->set(*setting, Block(), Text(spin->Text()));
                Refresh();
            });
            refreshers_.push_back(
                [this, setting, spin] { spin->SetText(Qs(setting->get(*setting, Block()))); });
            widget = spin;
        } else {
            QLineEdit* edit = DigitEdit(MaxLength(s), page);
            CommitOnLeave(edit, [this, setting, edit] {
                const SetResult r = setting->set(*setting, Block(), Text(edit->text()));
                // Refreshing first shows the adjusted value before the focus returns to it for
                // correction.
                Refresh();
                if (!TakesFocusBack(*setting, r)) return;
                edit->setFocus(Qt::OtherFocusReason);
                edit->selectAll();
            });
            refreshers_.push_back(
                [this, setting, edit] { edit->setText(Qs(setting->get(*setting, Block()))); });
            widget = edit;
        }
        // The object name is the setting's name, read as Latin-1.
        widget->setObjectName(QString::fromLatin1(s.name.data(), static_cast<int>(s.name.size())));
        form->addRow(Tr(s.labelTextId), widget);
        fields_.push_back({setting, widget});
    }
    return page;
}

// A two-column grid: labels, then the values of the settings from `firstSetting` on.
QTableWidget* CSmarTrunkDlg::BuildGrid(int rows, std::size_t firstSetting, int maxLength) {
    auto* grid = new QTableWidget(rows, 2, this);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Only the value column gets the digit-only editor.
    grid->setItemDelegateForColumn(1, new DigitCellDelegate(maxLength, grid));
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::DoubleClicked);
    for (int r = 0; r < rows; ++r) {
        auto* label = new QTableWidgetItem;
        // Label cells are enabled but neither editable nor selectable.
        label->setFlags(Qt::ItemIsEnabled);
        grid->setItem(r, 0, label);
        grid->setItem(r, 1, new QTableWidgetItem);
        const BoardSetting* setting = &BoardSettings()[firstSetting + static_cast<std::size_t>(r)];
        refreshers_.push_back([this, grid, r, setting] {
            // Blocks itemChanged while the cell is written; otherwise each refresh would commit
            // the shown text back and call Refresh again.
            const QSignalBlocker block(grid);
            grid->item(r, 1)->setText(Qs(setting->get(*setting, Block())));
        });
    }
    connect(grid, &QTableWidget::itemChanged, this,
            [this, grid, firstSetting](QTableWidgetItem* item) {
                // Label cells also emit itemChanged when their text is set in the constructor, and
                // they map to no setting.
                if (item->column() != 1) return;
                // For example, row 3 of the code grid commits setting kCodeFirst + 3.
                const BoardSetting& s =
                    BoardSettings()[firstSetting + static_cast<std::size_t>(item->row())];
                s.set(s, Block(), Text(item->text()));
                Refresh();
            });
    return grid;
}

QWidget* DigitCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
    // Each cell edit gets a new digit-only edit capped at maxLength_.
    return DigitEdit(maxLength_, parent);
}

void CSmarTrunkDlg::Refresh() {
    // Runs in registration order: the system page, then the speed dials, then the codes.
    for (const auto& refresh : refreshers_) refresh();
}

void CSmarTrunkDlg::reject() {
    // Undoes every field committed since opening before the base class closes the dialog.
    doc_.Board() = saved_;
    CFeatureDlg::reject();
}

}  // namespace tarnwick
