#pragma once

#include <QDialog>

#include "core/link/RadioInfoView.h"

class QLabel;
class QPushButton;

namespace tarnwick {

// Who the connected radio says it is: model, band and variant, and its information text.
class CRadioInfoDlg : public QDialog {
    Q_OBJECT

public:
    CRadioInfoDlg(const link::RadioInfoView& info, QWidget* parent);

    QLabel* ModelText() const { return model_; }
    QLabel* BandText() const { return band_; }
    QLabel* InformationText() const { return information_; }
    QPushButton* OkButton() const { return ok_; }

private:
    QLabel* model_;
    QLabel* band_;
    QLabel* information_;
    QPushButton* ok_;
};

}  // namespace tarnwick
