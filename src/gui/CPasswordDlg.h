#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace tarnwick {

// The data password prompt of a read, with the radio's embedded message for a hint.
// OK closes only once `accept` took the typed password.
class CPasswordDlg : public QDialog {
    Q_OBJECT

public:
    using Accept = std::function<bool(const std::string&)>;
    CPasswordDlg(Accept accept, const std::string& line1, const std::string& line2,
                 QWidget* parent);

    QLineEdit* PasswordEdit() const { return edit_; }
    QLineEdit* MessageLine(int line) const { return line == 1 ? line1_ : line2_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    void accept() override;

private:
    Accept accept_;
    QLineEdit* edit_;
    QLineEdit* line1_;
    QLineEdit* line2_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tarnwick
