#pragma once

#include <QObject>
#include <map>

class QDialog;
class QPushButton;
class QWidget;

namespace tarnwick {

// The keys of the radio dialogs: Shift+Insert does nothing anywhere in the dialog, Enter
// presses OK or Cancel only while that button has the focus, and Enter in a field listed
// with MoveOnEnter goes on to the given widget.
class RadioDialogKeys : public QObject {
public:
    RadioDialogKeys(QDialog& dialog, QPushButton* ok, QPushButton* cancel);
    void MoveOnEnter(QWidget* from, QWidget* to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* ok_;
    QPushButton* cancel_;
    std::map<QWidget*, QWidget*> next_;
};

}  // namespace tarnwick
