/*
 * Shared editing behaviour of the grid delegates. Frequency fields commit through setModelData
 * with TypedRole or EditRole. Tone lists commit a chosen entry at once through their activated
 * handler and typed text when left. Choice lists write through the model as their index changes.
 * open_ records the editor from Opened so FinishEditing can commit and close it on request, and
 * destroyEditor or Forget clears it when the view or a subclass closes it first.
 */
#include "gui/GridDelegate.h"

#include "gui/ChannelEditors.h"
#include "gui/ChannelTableModel.h"

namespace tarnwick {

ToneEditor* GridDelegate::NewToneEditor(QWidget* parent, const QModelIndex& index) const {
    auto* tone = new ToneEditor(parent);
    // Choosing from the list stores at once; typing is stored when the cell is left.
    connect(tone, &QComboBox::activated, this, [tone, index](int) {
        const_cast<QAbstractItemModel*>(index.model())
            ->setData(index, tone->currentText(), ChannelTableModel::ChosenRole);
    });
    return tone;
}

QWidget* GridDelegate::Opened(QWidget* editor) const {
    // open_ is a QPointer, so it reads null by itself if the editor is deleted elsewhere.
    open_ = editor;
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* f = qobject_cast<FrequencyEditor*>(editor)) {
        f->setText(index.data(Qt::EditRole).toString());
        // Cleared so setModelData sends EditRole unless the user changes the text.
        f->setModified(false);
        f->selectAll();
    } else if (auto* tone = qobject_cast<ToneEditor*>(editor)) {
        tone->ShowText(index.data(Qt::EditRole).toString());
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // The list is set up only once. setData signals the whole row, and later calls would
        // otherwise reset the user's pick and connect another handler.
        if (list->property("filled").toBool()) return;
        list->setProperty("filled", true);
        // The bandwidth rule may just have cleared the wide bit.
        list->setCurrentIndex(qMin(index.data(Qt::EditRole).toInt(), list->count() - 1));
        connect(list, &QComboBox::currentIndexChanged, this, [index](int i) {
            // Index -1, which a cleared list reports, is not written.
            if (i >= 0)
                const_cast<QAbstractItemModel*>(index.model())->setData(index, i, Qt::EditRole);
        });
    }
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    if (auto* f = qobject_cast<FrequencyEditor*>(editor)) {
        // An untouched frequency goes back under EditRole, so the commit can tell it was not
        // typed.
        model->setData(index, f->text(),
                       f->isModified() ? int(ChannelTableModel::TypedRole) : int(Qt::EditRole));
        f->setModified(false);
    } else if (auto* tone = qobject_cast<ToneEditor*>(editor)) {
        model->setData(index, tone->currentText(), ChannelTableModel::TypedRole);
    }
    // Choice lists wrote their bit when the selection changed.
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (open_ == editor) open_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void GridDelegate::FinishEditing() {
    if (!open_) return;
    QWidget* editor = open_;
    // Cleared before the signals, so a nested call returns at once and destroyEditor finds nothing
    // to clear.
    open_ = nullptr;
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
}

}  // namespace tarnwick
