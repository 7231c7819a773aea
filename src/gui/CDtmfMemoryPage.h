#pragma once

#include <QWidget>
#include <array>
#include <vector>

class QLineEdit;

namespace tarnwick {

class CDtmfDlg;

// The nine DTMF code memories, each up to 16 characters.
class CDtmfMemoryPage : public QWidget {
    Q_OBJECT

public:
    explicit CDtmfMemoryPage(CDtmfDlg& dialog);

    QLineEdit* Memory(int n) const { return edits_[static_cast<std::size_t>(n - 1)]; }  // 1..9
    std::vector<QWidget*> FieldOrder() const { return {edits_.begin(), edits_.end()}; }

private:
    CDtmfDlg& dialog_;
    std::array<QLineEdit*, 9> edits_{};
};

}  // namespace tarnwick
