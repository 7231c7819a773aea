#pragma once

#include <QComboBox>
#include <QLineEdit>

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
    explicit ToneEditor(QWidget* parent);
    // Selects the entry with this text, or puts the text into the edit field.
    void ShowText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tarnwick
