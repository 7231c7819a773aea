#pragma once

#include <QLabel>

namespace tarnwick {

// A label named after the control it stands for, so that tests and reviews find it.
inline QLabel* NamedLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace tarnwick
