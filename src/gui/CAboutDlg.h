#pragma once

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;

namespace tarnwick {

// The About box: the program's title and the lines of its About section.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent);

    // The About section's text ids, in the order shown.
    static constexpr int kLineIds[] = {1005001, 1005003, 1005005, 1005007, 1005009, 1005011};

    QLabel* Line(int index) const { return lines_.at(index); }
    QPushButton* OkButton() const { return ok_; }

private:
    std::vector<QLabel*> lines_;
    QPushButton* ok_;
};

}  // namespace tarnwick
