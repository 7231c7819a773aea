#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>

#include "gui/HelpWindow.h"

namespace tarnwick {

// F1 anywhere in the program: over an open menu the highlighted entry's topic, elsewhere the
// number of the control with the focus or of its dialog; each opens its page of the help.
class HelpDispatch : public QObject {
    Q_OBJECT

public:
    explicit HelpDispatch(QObject* parent);
    ~HelpDispatch() override;

    void ShowContext(std::uint32_t context);
    // Help topics: the contents.
    void ShowTopics();
    // Null until help was first asked for (or after a dialog it was shown over closed).
    HelpWindow* Window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelpWindow& OpenWindow();

    QPointer<HelpWindow> window_;
};

}  // namespace tarnwick
