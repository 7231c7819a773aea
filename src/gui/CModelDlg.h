#pragma once

#include <QDialog>
#include <memory>

#include "core/model/ModelSelection.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace tarnwick {

class CMR5190Doc;

// The Model dialog: model, band and variant, and in service mode the capability box.
// It edits the image while open; Cancel puts the image back as it was.
class CModelDlg : public QDialog {
    Q_OBJECT

public:
    CModelDlg(CMR5190Doc& doc, QWidget* parent);
    ~CModelDlg() override;

    bool IdentityChanged() const { return selection_->IdentityChanged(); }
    bool ClearTestArea() const { return selection_->ClearTestArea(); }

    QComboBox* ModelList() const { return models_; }
    QComboBox* BandList() const { return bands_; }
    QCheckBox* ServiceBox() const { return service_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillBands();

    std::unique_ptr<ModelSelection> selection_;
    QComboBox* models_;
    QComboBox* bands_;
    QCheckBox* service_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tarnwick
