#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tarnwick {

// Asks for the trunking board's access code before each board command: five digits; OK only
// while all five are there. A new code set earlier in the run opens the edit, selected.
class CAccessCodeDlg : public QDialog {
    Q_OBJECT

public:
    CAccessCodeDlg(const QString& prefill, QWidget* parent);

    QString Code() const;
    QLineEdit* CodeEdit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// Sets a new access code for the board (from the SmarTrunk settings): the code and its
// confirmation; on agreement and a confirmed question the block carries it to the board with
// the next write.
class CNewAccessCodeDlg : public QDialog {
    Q_OBJECT

public:
    explicit CNewAccessCodeDlg(QWidget* parent);

    // The new code once the dialog was accepted.
    QString Code() const;
    QLineEdit* NewEdit() const { return new_; }
    QLineEdit* ConfirmEdit() const { return confirm_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    void accept() override;

private:
    void NewCodeEdited();
    void NewCodeEntered();

    QLineEdit* new_;
    QLineEdit* confirm_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tarnwick
