#pragma once

#include <QDialog>

namespace tarnwick {

// Copies the four channels of one group over the other group's.
class CGroupCopyDlg : public QDialog {
    Q_OBJECT

public:
    CGroupCopyDlg(int sourceGroup, QWidget* parent);
};

}  // namespace tarnwick
