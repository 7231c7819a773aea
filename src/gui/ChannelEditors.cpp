/*
 * Filters keys for the channel table's cell editors. FrequencyEditor limits the length and lets
 * the shared frequency rules decide which printable characters and which Delete presses get
 * through, then selects all its text after taking the focus. ToneEditor is an editable combo box
 * that offers the no-tone entry and the tone list. It passes each printable key through its
 * KeyFilter and inserts the returned character only while the text left outside the selection is
 * shorter than kToneFieldLength.
 */
#include "gui/ChannelEditors.h"

#include <QKeyEvent>
#include <QTimer>

#include "core/model/Frequency.h"
#include "core/model/Tone.h"
#include "core/view/ChannelForm.h"
#include "gui/Texts.h"

namespace tarnwick {

FrequencyEditor::FrequencyEditor(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(static_cast<int>(kFrequencyFieldLength));
    setContextMenuPolicy(Qt::NoContextMenu);
}

void FrequencyEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        // With a selection, the rule is given the selection's start, since Delete removes from
        // there.
        if (DeleteKeyAllowed(text().toStdString(),
                             hasSelectedText() ? selectionStart() : cursorPosition()))
            QLineEdit::keyPressEvent(event);
        return;
    }
    // Keys with no single printable character, such as arrows, Backspace or shortcuts, fall
    // through to the base class untouched.
    const QString t = event->text();
    const bool printable = t.size() == 1 && t[0].isPrint();
    if (printable && !IsFrequencyCharacter(t[0].toLatin1())) return;
    QLineEdit::keyPressEvent(event);
}

void FrequencyEditor::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The selection is queued to the event loop, so it is made after the focus event and whatever
    // the same input goes on to do has been handled.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

ToneEditor::ToneEditor(QWidget* parent, KeyFilter filter) : QComboBox(parent), filter_(filter) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    addItem(Qs(NoToneText()));
    for (const auto& t : ToneListEntries()) addItem(Qs(t));
}

void ToneEditor::ShowText(const QString& text) {
    const int i = findText(text, Qt::MatchExactly);
    if (i >= 0) {
        setCurrentIndex(i);
    } else {
        setCurrentIndex(-1);
        setEditText(text);
    }
    lineEdit()->selectAll();
}

void ToneEditor::keyPressEvent(QKeyEvent* event) {
    const QString t = event->text();
    // Control combinations and non-printable keys reach the combo box unchanged.
    if (t.size() != 1 || !t[0].isPrint() || event->modifiers() & Qt::ControlModifier) {
        QComboBox::keyPressEvent(event);
        return;
    }
    QLineEdit* edit = lineEdit();
    const char c = filter_(t[0].toLatin1(), edit->text().toStdString());
    // The number of characters that stay after the insert replaces the selection. For example,
    // "67.0" with "7.0" selected keeps 1.
    const int kept = static_cast<int>(edit->text().size() - edit->selectedText().size());
    if (c != '\0' && kept < static_cast<int>(kToneFieldLength)) edit->insert(QString(QChar(c)));
}

}  // namespace tarnwick
