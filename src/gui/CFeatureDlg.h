#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "core/model/ConfigImage.h"

class QBoxLayout;
class QLineEdit;
class QPushButton;

namespace tarnwick {

class CMR5190Doc;
class RadioDialogKeys;

// What every feature dialog shares: its caption, OK and Cancel from the language table,
// the image snapshot written back on Cancel, and the dialog keys (Enter moves on, presses
// OK or Cancel only on them; Shift+Insert does nothing).
class CFeatureDlg : public QDialog {
    Q_OBJECT

public:
    CFeatureDlg(CMR5190Doc& doc, int captionId, QWidget* parent);

    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // OK commits the field being edited first, as moving to the button would.
    void accept() override;
    void reject() override;

protected:
    ConfigImage& Image();
    // Taken where the dialog's opening says; Cancel restores it only once taken.
    void TakeSnapshot();
    // Appends OK and Cancel at the bottom right of `layout` and sets up the dialog keys;
    // call once every control exists. Enter and Tab in `order[i]` move to `order[i + 1]`;
    // the keys returned take further Enter moves.
    RadioDialogKeys* FinishLayout(QBoxLayout* layout, const std::vector<QWidget*>& order);
    // `commit` runs when `field` loses the focus to another control of the dialog (a click
    // on OK included), not when a menu or popup merely opens over it.
    void CommitOnLeave(QWidget* field, std::function<void()> commit);

    CMR5190Doc& doc_;

private:
    QPushButton* ok_;
    QPushButton* cancel_;
    bool snapshotTaken_ = false;
    bool closing_ = false;  // no field commits once the dialog is ending
};

// A digit edit: 0 to 9 only, at most `maxLength` characters, no context menu.
QLineEdit* DigitEdit(int maxLength, QWidget* parent);
// A DTMF edit: 0 to 9, A to D, * and #, with a to d turned upper case as they are typed
// (caret and selection stay); fixed-pitch, no context menu.
QLineEdit* DtmfEdit(int maxLength, QWidget* parent);

}  // namespace tarnwick
