/*
 * Runs the dialog that assigns functions to the radio's two programmable keys, writing the chosen
 * codes straight into the configuration image. Each key gets a list of the codes from
 * KeyListCodes, and a picture shows which key is being edited. ShowKey displays the stored code,
 * CommitKey writes the chosen code when the list is left and then redisplays it, and the event
 * filter handles focus and Enter on the two lists. RunKeyAssignment commits any pending cell edit
 * first, runs the dialog, then applies the channel bank rule and reloads the form, whichever way
 * the dialog closed.
 */
#include "gui/CKeyDlg.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>

#include "core/app/HelpContexts.h"
#include "core/features/KeyAssignment.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/RadioPicture.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {

constexpr int kCaption = 3002105;
// The image offsets of the two key bytes, indexed by key number minus one, so key 1 reads and
// writes off::KeyFunction1.
constexpr std::size_t kKeyBytes[] = {off::KeyFunction1, off::KeyFunction2};

}  // namespace

CKeyDlg::CKeyDlg(CMR5190Doc& doc, QWidget* parent)
    : CFeatureDlg(doc, kCaption, parent), picture_(new RadioPicture(this)) {
    SetHelpContext(this, help::DialogContext(141));
    picture_->setObjectName("1091");
    // The snapshot is taken before any list is built, so it holds the image as it was before any
    // commit below writes a key byte.
    TakeSnapshot();
    auto* keys = new QGridLayout;
    // One code list serves both keys. The list position of an entry is its index into this vector.
    const std::vector<std::uint8_t> codes = KeyListCodes(Image());
    for (int key : {1, 2}) {
        auto* symbol = new RadioPicture(this, key);
        symbol->setObjectName(key == 1 ? "1092" : "1093");
        QComboBox* list = new QComboBox(this);
        list->setObjectName(key == 1 ? "1096" : "1097");
        list->setContextMenuPolicy(Qt::NoContextMenu);
        for (std::uint8_t code : codes) list->addItem(Tr(KeyNameTextId(Image(), code)));
        lists_[key - 1] = list;
        // The lambda keeps its own copy of the codes, so help lookups still work after the
        // constructor returns. An index outside the list, such as -1 when nothing is chosen, asks
        // for the context of code -1.
        SetListHelpContexts(list, [codes](int index) {
            const auto i = static_cast<std::size_t>(index);
            return help::KeyFunctionContext(i < codes.size() ? codes[i] : -1);
        });
        keys->addWidget(symbol, key - 1, 0);
        keys->addWidget(list, key - 1, 1);
        // Each list shows the stored code before its commit is hooked up, so filling the list does
        // not write the image.
        ShowKey(key);
        CommitOnLeave(list, [this, key] { CommitKey(key); });
    }
    keys->setRowStretch(2, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(picture_);
    row->addSpacing(12);
    row->addLayout(keys, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    FinishLayout(layout, {lists_[0], lists_[1]});
    // After the dialog keys, so Enter on key 2 comes here first.
    for (QComboBox* list : lists_) list->installEventFilter(this);
}

void CKeyDlg::ShowKey(int key) {
    QComboBox* list = lists_[key - 1];
    // The stored byte is read from the image each time it is shown, so changes made by a commit
    // appear at once.
    const std::uint8_t code = Image()[kKeyBytes[key - 1]];
    const int position = KeyListPosition(Image(), code);
    const int name = KeyNameTextId(Image(), code);
    // The list entry is used only if its code has the same name text as the stored code. Otherwise
    // the placeholder path below shows the stored code's own name.
    if (position >= 0 && KeyNameTextId(Image(), KeyListCodes(Image())[position]) == name) {
        list->setCurrentIndex(position);
        return;
    }
    // A code the list does not offer keeps its own name until a choice replaces it.
    list->setPlaceholderText(Tr(name));
    list->setCurrentIndex(-1);
}

void CKeyDlg::CommitKey(int key) {
    const int position = lists_[key - 1]->currentIndex();
    // A list with no choice (index -1) leaves the byte untouched. ShowKey still runs, so a code
    // the list lacks goes back to showing its placeholder.
    if (position >= 0) Image()[kKeyBytes[key - 1]] = KeyCodeAt(Image(), position);
    ShowKey(key);
}

bool CKeyDlg::eventFilter(QObject* watched, QEvent* event) {
    // Key 0 means the event is not for either list and goes straight to the base filter.
    const int key = watched == lists_[0] ? 1 : watched == lists_[1] ? 2 : 0;
    if (key == 0) return CFeatureDlg::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            // Focus that returns from the list's own popup is skipped, so a choice made in the
            // popup is not reset to the stored code.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) break;
            // The list opens on the entry of the key's code, as its choice starts there.
            lists_[key - 1]->setCurrentIndex(KeyListPosition(Image(), Image()[kKeyBytes[key - 1]]));
            picture_->SetLitKey(key);
            break;
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                picture_->SetLitKey(0);
            break;
        case QEvent::KeyPress: {
            const int k = static_cast<QKeyEvent*>(event)->key();
            // Enter on key 2 wraps round to key 1 and is consumed, so the dialog does not act on
            // it.
            if (key == 2 && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
                lists_[0]->setFocus(Qt::TabFocusReason);
                return true;
            }
            break;
        }
        default:
            break;
    }
    return CFeatureDlg::eventFilter(watched, event);
}

void RunKeyAssignment(CMR5190View& view) {
    // A cell still being edited is committed first, so the dialog reads the current image.
    view.FinishEditing();
    CKeyDlg dialog(view.Doc(), &view);
    MessageService::Run(dialog);
    // However the dialog closed, the image as it now is decides channels 5 to 8.
    const bool secondGroupUsable = ApplyChannelBankRule(view.Doc().Image());
    // When channels 5 to 8 can no longer be used and the focus sits in the second group, it moves
    // to the receive cell of row 1 before the form reloads.
    if (!secondGroupUsable && view.CurrentCell().row > kGroupRows) view.FocusCell({1, Column::Rx});
    view.Reload();
}

}  // namespace tarnwick
