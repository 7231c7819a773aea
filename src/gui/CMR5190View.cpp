/*
 * Builds the main channel form as two table views over one shared ChannelTableModel. Each view
 * shows only its own group's rows, and each row has a ">>" button in its detail column. current_
 * holds the last cell or button that had focus. Keyboard moves, commands, RestoreFocus and help
 * lookups all read it, and focus changes in the views and buttons keep it up to date. An
 * application-wide event filter catches the form's shortcut keys and window activation. Each
 * editing command commits the open cell, changes the image, then calls Reload and FocusCell.
 */
#include "gui/CMR5190View.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <numeric>

#include "core/app/HelpContexts.h"
#include "core/app/ProgramState.h"
#include "core/app/StartupSettings.h"
#include "core/model/BlankImage.h"
#include "core/model/Frequency.h"
#include "core/model/TestDefaults.h"
#include "gui/CGroupCopyDlg.h"
#include "gui/CMR5190Doc.h"
#include "gui/ChannelDelegate.h"
#include "gui/ChannelTableView.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {

// The natural column widths in pixels, in column order. They add up to 634, and FitForm scales
// them up from there.
const int kColumnWidths[kColumnCount] = {84, 84, 72, 72, 64, 76, 64, 84, 34};
constexpr int kRowHeight = 24;
// Taller rows beyond this only spread the text apart.
constexpr double kMaxRowScale = 1.4;

QLabel* Caption(int textId, const char* name, QWidget* parent) {
    auto* label = new QLabel(Tr(textId), parent);
    label->setObjectName(name);
    return label;
}

QFrame* Separator(const char* name, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

CMR5190View::CMR5190View(CMR5190Doc& doc, QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      model_(new ChannelTableModel(doc, State().restrictedVariant, this)) {
    BuildForm();
    // The connection is queued, so warning boxes appear from the event loop and not in the middle
    // of the model's own update.
    connect(model_, &ChannelTableModel::Warn, this, &CMR5190View::ShowWarnings,
            Qt::QueuedConnection);
    connect(model_, &QAbstractItemModel::dataChanged, this, &CMR5190View::UpdateDetailButtons);
    connect(this, &CMR5190View::DetailRequested, this, &CMR5190View::OnChannelDetails);
    // Installed on the application, so the filter sees key events and window activation for every
    // object, dialogs included.
    qApp->installEventFilter(this);
    // The help context is worked out when help is asked for, from the current column, whether a
    // list is open, and whether the current row is one of the trunking rows.
    SetHelpContext(this, [this]() -> std::optional<std::uint32_t> {
        return help::FormContext(current_.column, ListOpen(),
                                 current_.row <= TrunkingRowCount(doc_.Image()));
    });
    // A detail button reached by mouse is remembered like a cell.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Only the button that just got focus changes current_. Focus moving to anything else
        // leaves it as it was.
        for (int r = 1; r <= kFormRows; ++r)
            if (details_[r - 1] == now) current_ = {r, Column::Detail};
    });
}

void CMR5190View::BuildForm() {
    auto* layout = new QVBoxLayout(this);
    auto* captions = new QHBoxLayout;
    captions->setSpacing(0);
    captions->addSpacing(28);
    frequencyCaption_ = Caption(txt::FrequencyCaption, "1208", this);
    frequencyCaption_->setAlignment(Qt::AlignCenter);
    toneCaption_ = Caption(txt::ToneCaption, "1209", this);
    toneCaption_->setAlignment(Qt::AlignCenter);
    captions->addWidget(frequencyCaption_);
    captions->addWidget(toneCaption_);
    captions->addStretch();
    layout->addLayout(captions);

    // Both groups use the same model and differ only in which rows they show, so an edit in either
    // view updates the shared data.
    for (int g = 1; g <= 2; ++g) {
        QLabel* caption = Caption(g == 1 ? txt::Group1Caption : txt::Group2Caption,
                                  g == 1 ? "1242" : "1243", this);
        layout->addWidget(caption);
        auto* view = new ChannelTableView(this);
        view->setObjectName(g == 1 ? "group1" : "group2");
        view->setModel(model_);
        delegates_[g - 1] = new ChannelDelegate(*model_, view);
        view->setItemDelegate(delegates_[g - 1]);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        // CurrentChanged opens a cell's editor as soon as the cell becomes current. FocusCell
        // relies on this when it moves to a new index.
        view->setEditTriggers(QAbstractItemView::CurrentChanged |
                              QAbstractItemView::SelectedClicked |
                              QAbstractItemView::AnyKeyPressed);
        // The view does not use Tab itself. Moves between cells come through the view's Navigate
        // signal and HandleKey.
        view->setTabKeyNavigation(false);
        view->verticalHeader()->setDefaultSectionSize(kRowHeight);
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->horizontalHeader()->setVisible(g == 1);
        view->verticalHeader()->setFixedWidth(26);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The minimum width is the row header plus both frames plus the 634 pixels of natural
        // columns, so columns never drop below their natural width.
        view->setMinimumWidth(view->verticalHeader()->width() + 2 * view->frameWidth() +
                              std::accumulate(std::begin(kColumnWidths), std::end(kColumnWidths), 0));
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Rows are 0-based here. Group 1 shows rows below kGroupRows and group 2 shows the rest,
        // so with kGroupRows at 4, group 1 shows rows 0 to 3.
        for (int r = 0; r < kFormRows; ++r) view->setRowHidden(r, (r < kGroupRows) != (g == 1));
        // Cells use 1-based rows, so group g gets buttons for rows (g-1)*kGroupRows+1 to
        // g*kGroupRows, and details_ is indexed by row minus one.
        for (int r = (g - 1) * kGroupRows + 1; r <= g * kGroupRows; ++r) {
            auto* button = new QPushButton(QStringLiteral(">>"), view);
            button->setObjectName(QString("detail%1").arg(r));
            // The button never becomes the default on focus, so Enter on it goes to HandleKey.
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, r] { emit DetailRequested(r); });
            // Each button is placed as the index widget of its row's detail cell, which is why
            // FocusCell sends the detail column to the button.
            view->setIndexWidget(model_->IndexOf({r, Column::Detail}), button);
            details_[r - 1] = button;
        }
        connect(view, &ChannelTableView::Navigate, this,
                [this, view](bool forward) { Navigate(view, forward); });
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& index) {
                    // An invalid index, such as one cleared during a reload, leaves current_
                    // unchanged.
                    if (index.isValid()) current_ = ChannelTableModel::CellOf(index);
                });
        views_[g - 1] = view;
        layout->addWidget(view);
        QFrame* separator = Separator(g == 1 ? "1240" : "1241", this);
        layout->addWidget(separator);
        groupDecorations_.insert(groupDecorations_.end(), {caption, separator});
    }
    layout->addStretch();
    auto* trunkTable = new QPushButton(this);
    trunkTable->setObjectName("1288");
    // The trunk-table button is never added to a layout and stays hidden. Only its click handler
    // is used.
    trunkTable->hide();
    connect(trunkTable, &QPushButton::clicked, this, [this] { OnTrunkTable(lastTrunkGroup_); });
    // Needs both views and both captions built, since it sizes all of them.
    FitForm();
}

void CMR5190View::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitForm();
}

void CMR5190View::FitForm() {
    const ChannelTableView* first = views_[0];
    const int chrome = first->verticalHeader()->width() + 2 * first->frameWidth();
    const int natural = std::accumulate(std::begin(kColumnWidths), std::end(kColumnWidths), 0);
    // room is never below the natural total, so scale is at least 1 and the columns only grow.
    const int room = std::max(natural, first->width() - chrome);
    const double scale = double(room) / natural;
    std::array<int, kColumnCount> widths{};
    int used = 0;
    // Each width is scaled and truncated. With 900 pixels of room, scale is about 1.42, giving
    // 119,119,102,102,90,107,90,119,48, which adds up to 896.
    for (int c = 0; c < kColumnCount; ++c) used += widths[c] = int(kColumnWidths[c] * scale);
    // The pixels lost to truncation go to the signalling column, so in the example above it gets 4
    // more and the columns fill exactly 900.
    widths[static_cast<int>(Column::Signalling)] += room - used;
    // Row height follows the same scale but stops at 1.4 times the natural height. At scale 1.42
    // the row is int(24*1.4) = 33.
    const int row = int(kRowHeight * std::min(scale, kMaxRowScale));
    for (ChannelTableView* view : views_) {
        for (int c = 0; c < kColumnCount; ++c) view->setColumnWidth(c, widths[c]);
        for (int r = 0; r < kFormRows; ++r) view->setRowHeight(r, row);
        // Only the first view shows its horizontal header, so only its height includes the header.
        const int header = view == first ? view->horizontalHeader()->sizeHint().height() : 0;
        // Each view is exactly tall enough for one group of rows, so the form never scrolls inside
        // a table.
        view->setFixedHeight(header + kGroupRows * row + 2 * view->frameWidth());
    }
    // The captions span the first two and the next two columns, so they stay lined up with the
    // columns as they resize.
    frequencyCaption_->setFixedWidth(widths[0] + widths[1]);
    toneCaption_->setFixedWidth(widths[2] + widths[3]);
}

void CMR5190View::InitialUpdate(const std::string& modelSetting) {
    ConfigImage& image = doc_.Image();
    // The whole raw image is filled with 0xFF first. Then the blank image, the model identity for
    // the current mode, and the test defaults are written over it, in that order.
    image.Raw().fill(0xFF);
    doc_.SetNewFileName();
    MakeBlankImage(image, doc_.Board());
    LoadModelIdentity(image, modelSetting, State().serviceMode);
    ApplyTestDefaults(image);
    Reload();
}

void CMR5190View::Reload() {
    // The trunking device is settled before the layout is read, since the second group's
    // visibility below depends on the layout.
    SettleTrunkingDevice(doc_.Image());
    const FormLayout layout = model_->Layout();
    const bool shown = layout.group2 != Group2Layout::Hidden;
    views_[1]->setVisible(shown);
    for (QWidget* w : groupDecorations_) w->setVisible(shown);
    model_->Reload();
    UpdateDetailButtons();
}

void CMR5190View::UpdateDetailButtons() {
    for (int r = 1; r <= kFormRows; ++r) {
        details_[r - 1]->setEnabled(model_->Enabled({r, Column::Detail}));
        // Every update clears the default flag, so no detail button answers Enter as a default
        // button.
        details_[r - 1]->setDefault(false);
    }
}

int CMR5190View::CurrentRow() const {
    QWidget* focus = QApplication::focusWidget();
    // Returns 0 when nothing has focus or the focus is outside the form, even if current_ still
    // names a row.
    return focus && isAncestorOf(focus) ? current_.row : 0;
}

void CMR5190View::FocusCell(Cell cell) {
    current_ = cell;
    // The detail column has no model editor, so the focus goes to the row's button instead.
    if (cell.column == Column::Detail) {
        details_[cell.row - 1]->setFocus(Qt::TabFocusReason);
        return;
    }
    ChannelTableView* view = views_[cell.row <= kGroupRows ? 0 : 1];
    const QModelIndex index = model_->IndexOf(cell);
    // A cell with an open index widget, such as a list editor, gets the focus directly.
    if (QWidget* editor = view->indexWidget(index)) {
        editor->setFocus(Qt::TabFocusReason);
        return;
    }
    view->setFocus(Qt::TabFocusReason);
    // Setting an index that is already current would not trigger CurrentChanged, so the editor is
    // opened explicitly in that case.
    if (view->currentIndex() == index)
        view->edit(index);
    else
        view->setCurrentIndex(index);
}

void CMR5190View::FinishEditing() {
    for (ChannelDelegate* d : delegates_) d->FinishEditing();
}

void CMR5190View::Navigate(ChannelTableView* view, bool forward) {
    const Cell from = ChannelTableModel::CellOf(view->currentIndex());
    // The next cell is chosen from the image and the current layout, so rows hidden by the layout
    // can be skipped.
    FocusCell(NextCell(doc_.Image(), model_->Layout(), from, forward));
}

void CMR5190View::ShowWarnings(const FormWarnings& w) {
    if (w.outOfBand)
        ShowMessage(this, txt::FrequencyOutOfBand, txt::WarningCaption, QMessageBox::Warning);
    if (w.dropped.emergency)
        ShowMessage(this, txt::EmergencyChannelCleared, txt::EmergencyCaption,
                    QMessageBox::Warning);
    if (w.dropped.data)
        ShowMessage(this, txt::DataChannelCleared, txt::DataChannelCaption, QMessageBox::Warning);
}

void CMR5190View::OnActivated() {
    // A board set up on the function port stays fitted; its rows are marked again.
    ConfigImage& image = doc_.Image();
    // Either a fitted board or SmarTrunk in use forces the device byte to the trunking board
    // before the reload marks the rows.
    if (image.TrunkingBoardFitted() || State().smarTrunkInUse) {
        image[off::DeviceType] = kDeviceTrunkingBoard;
        Reload();
        // current_ is moved only after the reload, once the new trunking row count is in place.
        if (State().trunkGroupCountChanged) current_ = FocusAfterTrunkGroupChange(image, current_);
    }
    RestoreFocus();
}

void CMR5190View::RestoreFocus() {
    // A dialog over the window (the file dialog's preview among them) keeps its focus.
    if (fileDialogShowing_ || QApplication::activeModalWidget()) return;
    // FocusCell also reopens the cell's editor, so activation puts the user back where they left
    // off.
    FocusCell(current_);
}

bool CMR5190View::ListOpen() const {
    // The list is a child of its table; its popup is a window of its own owned by the list.
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        for (const ChannelTableView* view : views_)
            if (w->parentWidget() == view->viewport()) return true;
    return false;
}

bool CMR5190View::eventFilter(QObject* watched, QEvent* event) {
    // Activation is handled, and the event still goes on to the checks below and to the base
    // filter.
    if (event->type() == QEvent::WindowActivate && watched == window()) OnActivated();
    const bool press = event->type() == QEvent::KeyPress;
    // Only KeyPress and ShortcutOverride are examined. All other events pass through unchanged.
    if (!press && event->type() != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift+Insert pastes nowhere in the program, dialogs included.
    if (watched->isWidgetType() && key->key() == Qt::Key_Insert &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        event->accept();
        return true;
    }
    QWidget* focus = QApplication::focusWidget();
    // Only the event delivered to the focused widget inside the form is handled. When the same key
    // travels on to parents it passes through, so each key is acted on once.
    if (!focus || !isAncestorOf(focus) || watched != focus)
        return QWidget::eventFilter(watched, event);
    // A ShortcutOverride is answered by a dry run, and accepting it keeps a window shortcut from
    // firing so the key arrives as a KeyPress. The action runs only on the KeyPress.
    if (!HandleKey(key, !press)) return QWidget::eventFilter(watched, event);
    event->accept();
    return true;
}

// The form's own keys, seen before any cell; with dryRun only tells whether it takes it.
bool CMR5190View::HandleKey(QKeyEvent* key, bool dryRun) {
    const int k = key->key();
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool shift = mods == Qt::ShiftModifier;
    const bool none = mods == Qt::NoModifier;
    const int row = current_.row;
    auto detailFocused = [&] {
        for (auto* b : details_)
            if (b->hasFocus()) return true;
        return false;
    };

    // Tab, Backtab, Return and Enter on a detail button move through the form as they do from a
    // cell.
    if (detailFocused() &&
        (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter)) {
        if (!dryRun) {
            // Backtab, or Tab with Shift alone, moves backwards. Return and Enter move forwards.
            const bool back = k == Qt::Key_Backtab || (k == Qt::Key_Tab && shift);
            FocusCell(NextCell(doc_.Image(), model_->Layout(), current_, !back));
        }
        return true;
    }
    // The action is only chosen here, so a dry run can report that the key is taken without doing
    // anything.
    std::function<void()> action;
    if ((ctrl && k == Qt::Key_D) || (shift && k == Qt::Key_F10))
        action = [this] { DeleteCurrent(); };
    else if (ctrl && k == Qt::Key_I)
        action = [this] { InsertCurrent(); };
    else if ((ctrl && k == Qt::Key_G) || (shift && k == Qt::Key_F8))
        action = [this] { GroupCopyCurrent(); };
    else if (none && k == Qt::Key_F10)
        action = [this, row] {
            FocusCell({row, Column::Detail});
            emit DetailRequested(row);
        };
    else if ((ctrl && k == Qt::Key_E) || (shift && k == Qt::Key_F3))
        action = [this, row] { emit ChannelCopyRequested(row); };
    else if ((ctrl && k == Qt::Key_F) || (shift && k == Qt::Key_F4))
        action = [this, row] { emit TxFrequencyRequested(row); };
    else if (ctrl && k == Qt::Key_Q)
        action = [this, row] { emit EncodeToneRequested(row); };
    if (!action) return false;
    if (!dryRun) action();
    return true;
}

void CMR5190View::DeleteCurrent() {
    // The cell is saved before the edit is committed, and the focus returns to that row
    // afterwards.
    const Cell at = current_;
    FinishEditing();
    // A delete the image refuses changes nothing, so the form is neither reloaded nor refocused.
    if (!DeleteChannel(doc_.Image(), at.row)) return;
    Reload();
    FocusCell({at.row, Column::Rx});
    // After the delete, only channel-reference warnings can appear. The out-of-band flag is always
    // false here.
    ShowWarnings({false, CheckChannelReferences(doc_.Image(), 0)});
}

void CMR5190View::InsertCurrent() {
    const Cell at = current_;
    const bool onDetail = at.column == Column::Detail;
    FinishEditing();
    if (!InsertChannel(doc_.Image(), at.row)) return;
    Reload();
    // An insert started from a detail button keeps the focus on that button. Otherwise the focus
    // goes to the row's receive cell.
    FocusCell(onDetail ? at : Cell{at.row, Column::Rx});
    ShowWarnings({false, CheckChannelReferences(doc_.Image(), 0)});
}

void CMR5190View::GroupCopyCurrent() {
    const Cell at = current_;
    FinishEditing();
    if (!GroupCopyAvailable(doc_.Image(), at.row)) return;
    CGroupCopyDlg dialog(GroupOf(at.row), this);
    // The group is copied only when the dialog is accepted. Any other result leaves the image as
    // it was.
    if (MessageService::Run(dialog) != QDialog::Accepted) return;
    CopyGroup(doc_.Image(), GroupOf(at.row));
    Reload();
    FocusCell({at.row, Column::Rx});
}

void CMR5190View::AfterLoad() {
    Reload();
    emit TitleChanged();
    emit MenusChanged();
    // After a load the title and menus are refreshed, and the focus starts at row 1's receive
    // cell.
    FocusCell({1, Column::Rx});
}

}  // namespace tarnwick
