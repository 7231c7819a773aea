#pragma once

class QWidget;

namespace tarnwick {

// Enter in `last` goes back to `first`, where a dialog's Enter order runs in a circle;
// Tab still leaves for OK. Install after the dialog's layout is finished.
void WrapOnEnter(QWidget* last, QWidget* first);

}  // namespace tarnwick
