#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <string_view>

#include "core/model/Tone.h"

namespace tarnwick {

// A frequency cell: digits and a point, nine characters, the Delete key by its rule.
class FrequencyEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit FrequencyEditor(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// A tone cell: the tone list with an edit field that takes only what a tone can hold.
class ToneEditor : public QComboBox {
    Q_OBJECT

public:
    // The character a key puts into the edit field, '\0' when the key is refused.
    using KeyFilter = char (*)(char c, std::string_view textSoFar);

    explicit ToneEditor(QWidget* parent, KeyFilter filter = ToneInputCharacter);
    // Selects the entry with this text, or puts the text into the edit field.
    void ShowText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyFilter filter_;
};

}  // namespace tarnwick
