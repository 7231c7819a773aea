/*
 * Shows the document's configuration image as a grid of hexadecimal cells, one cell per byte,
 * placed by MapCellOf. Edits change only the cell texts until accept parses each cell and writes
 * it back into the image. Typing is not done by the grid itself: a hidden line edit on the grid's
 * viewport is laid over the current cell by StartEditing, and the event filter sends grid keys to
 * GridKey and commits the edit when focus really leaves it. ShowAddress follows the current cell
 * and names the setting found at its offset.
 */
#include "gui/CMemoryMapDlg.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/settings/Setting.h"
#include "gui/CMR5190Doc.h"
#include "gui/FocusRules.h"
#include "gui/HelpContext.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr int kCaption = 3002111;
// A byte changed since opening is drawn in this colour.
const QColor kChangedColour(0xC0, 0x30, 0x00);

// Empty or multi-character texts fail, so only a single typed hex digit starts an edit.
bool IsHexDigit(const QString& text) {
    return text.size() == 1 && std::isxdigit(text[0].toLatin1());
}
}  // namespace

CMemoryMapDlg::CMemoryMapDlg(CMR5190Doc& doc, QWidget* parent)
    : CFeatureDlg(doc, kCaption, parent),
      grid_(new QTableWidget(kMapRows, kMapColumns, this)),
      edit_(new QLineEdit(grid_->viewport())),
      address_(new QLabel(this)) {
    SetHelpContext(this, help::DialogContext(155));
    // No help for the raw view.
    SetHelpContext(grid_, [] { return std::optional<std::uint32_t>(); });
    grid_->setObjectName("1037");
    edit_->setObjectName("1003");
    address_->setObjectName("1038");
    // The grid's own editor never opens; every edit goes through edit_, driven from the event
    // filter.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid instead of moving from cell to cell.
    grid_->setTabKeyNavigation(false);
    const QFontMetrics metrics(grid_->font());
    for (int c = 1; c <= kMapColumns; ++c) {
        grid_->setHorizontalHeaderItem(c - 1, new QTableWidgetItem(Qs(MapColumnHeader(c))));
        // Every column is sized from the same sample text plus 12 pixels, so all columns are
        // equally wide; fixed resizing below keeps them that way.
        grid_->setColumnWidth(c - 1, metrics.horizontalAdvance("---0") + 12);
    }
    for (int r = 1; r <= kMapRows; ++r)
        grid_->setVerticalHeaderItem(r - 1, new QTableWidgetItem(Qs(MapRowHeader(r))));
    grid_->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum width adds the row header, both frame edges, the vertical scroll bar and every
    // column, so the whole width fits without a horizontal scroll bar; the height fits 16 rows.
    int width = grid_->verticalHeader()->sizeHint().width() + 2 * grid_->frameWidth() +
                grid_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kMapColumns; ++c) width += grid_->columnWidth(c);
    grid_->setMinimumSize(width, 16 * grid_->verticalHeader()->defaultSectionSize());
    Fill();

    // The edit takes at most two characters, and the validator allows zero to two hex digits; an
    // empty entry is left to NormaliseMapEntry.
    edit_->hide();
    edit_->setMaxLength(2);
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setContextMenuPolicy(Qt::NoContextMenu);
    edit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f]{0,2}"), edit_));
    edit_->installEventFilter(this);
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::currentCellChanged, this, &CMemoryMapDlg::ShowAddress);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(address_);
    FinishLayout(layout, {grid_});
    // The grid opens at its end, where address 0x000 is.
    SetCurrent(MapCellOf(0));
}

// Qt rows and columns are 0-based, while MapCell is 1-based, hence the minus one on each.
void CMemoryMapDlg::Fill() {
    const ConfigImage& image = doc_.Image();
    for (std::size_t o = 0; o < kImageSize; ++o) {
        const MapCell cell = MapCellOf(o);
        auto* item = new QTableWidgetItem(Qs(MapByteText(image[o])));
        item->setTextAlignment(Qt::AlignCenter);
        grid_->setItem(cell.row - 1, cell.column - 1, item);
    }
}

// Converts Qt's 0-based position to the 1-based MapCell that the Map helpers expect.
MapCell CMemoryMapDlg::Current() const {
    return {grid_->currentRow() + 1, grid_->currentColumn() + 1};
}

void CMemoryMapDlg::SetCurrent(MapCell cell) {
    grid_->setCurrentCell(cell.row - 1, cell.column - 1);
    grid_->scrollToItem(grid_->currentItem());
}

// The setting's name follows the address after four spaces, and only when SettingAt finds one for
// this offset.
void CMemoryMapDlg::ShowAddress() {
    const std::size_t offset = MapOffset(Current());
    const Setting* s = SettingAt(offset);
    address_->setText(Qs(MapAddressText(offset)) +
                      (s ? QStringLiteral("    ") + Qs(std::string(s->name)) : QString()));
}

// CommitEdit hides the edit, which can cause a second focus-out; the visibility check keeps that
// one from committing again. The focus-out event is not consumed and still goes to the base
// filter.
bool CMemoryMapDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::FocusOut &&
        LeavesForReal(*static_cast<QFocusEvent*>(event)) && edit_->isVisible())
        CommitEdit();
    if (event->type() != QEvent::KeyPress) return CFeatureDlg::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == grid_) return GridKey(key);
    if (watched == edit_) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            grid_->setFocus(Qt::OtherFocusReason);  // commits
            // After the commit, Enter moves on to the next cell in map order.
            SetCurrent(MapStepForward(Current()));
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            // CancelEdit puts the cell's own text back into the edit first, so the commit that the
            // focus change causes writes back the unchanged text.
            CancelEdit();
            return true;
        }
    }
    return false;
}

// Plain means no Ctrl or Alt. A hex digit opens the edit holding that digit, Backspace or "." open
// it empty, and Enter opens it with the whole current text selected. Right in the last column and
// Left in the first wrap through MapStepForward and MapStepBack. Every other key returns false, so
// the grid handles it normally.
bool CMemoryMapDlg::GridKey(QKeyEvent* key) {
    const QString text = key->text();
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && IsHexDigit(text)) {
        StartEditing(text, false);
    } else if (key->key() == Qt::Key_Backspace || (plain && text == ".")) {
        StartEditing({}, false);
    } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        StartEditing(grid_->currentItem()->text(), true);
    } else if (key->key() == Qt::Key_Right && Current().column == kMapColumns) {
        SetCurrent(MapStepForward(Current()));
    } else if (key->key() == Qt::Key_Left && Current().column == 1) {
        SetCurrent(MapStepBack(Current()));
    } else {
        return false;
    }
    return true;
}

void CMemoryMapDlg::StartEditing(const QString& text, bool selectAll) {
    // The edit is a child of the viewport, so the item's visual rectangle is already in the edit's
    // coordinates.
    const QRect cell = grid_->visualItemRect(grid_->currentItem());
    edit_->setGeometry(cell);
    edit_->setText(text);
    if (selectAll) edit_->selectAll();
    edit_->show();
    edit_->setFocus(Qt::OtherFocusReason);
}

// When normalising fails, the cell keeps its old text. The colour compares the parsed value with
// the image byte, so typing the original value back restores the normal text colour.
void CMemoryMapDlg::CommitEdit() {
    edit_->hide();
    const std::optional<std::string> text = NormaliseMapEntry(edit_->text().toStdString());
    QTableWidgetItem* item = grid_->currentItem();
    if (!text || !item) return;
    item->setText(Qs(*text));
    const std::size_t offset = MapOffset(Current());
    const bool changed = ParseMapByte(*text) != doc_.Image()[offset];
    item->setForeground(changed ? QBrush(kChangedColour) : grid_->palette().text());
}

void CMemoryMapDlg::CancelEdit() {
    edit_->setText(grid_->currentItem()->text());
    grid_->setFocus(Qt::OtherFocusReason);
}

// When an edit is open, moving focus to the grid commits it before the cells are read. A cell
// whose text does not parse leaves its image byte unchanged.
void CMemoryMapDlg::accept() {
    if (edit_->isVisible()) grid_->setFocus(Qt::OtherFocusReason);
    ConfigImage& image = doc_.Image();
    for (std::size_t o = 0; o < kImageSize; ++o) {
        const MapCell cell = MapCellOf(o);
        if (const auto b = ParseMapByte(grid_->item(cell.row - 1, cell.column - 1)->text().toStdString()))
            image[o] = *b;
    }
    CFeatureDlg::accept();
}

}  // namespace tarnwick
