#pragma once

#include <QWidget>
#include <array>

class QLineEdit;

namespace tarnwick {

class CDtmfDlg;
class RadioDialogKeys;

// The nine DTMF code memories, each up to 16 characters.
class CDtmfMemoryPage : public QWidget {
    Q_OBJECT

public:
    explicit CDtmfMemoryPage(CDtmfDlg& dialog);

    QLineEdit* Memory(int n) const { return edits_[static_cast<std::size_t>(n - 1)]; }  // 1..9
    // Enter goes on to the next memory and from the last back to the first.
    void ChainEnter(RadioDialogKeys& keys);

private:
    CDtmfDlg& dialog_;
    std::array<QLineEdit*, 9> edits_{};
};

}  // namespace tarnwick
