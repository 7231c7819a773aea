#pragma once

#include <QDialog>
#include <array>

#include "core/model/ConfigImage.h"
#include "core/printing/PrintSections.h"

class QCheckBox;
class QPrinter;
class QPushButton;

namespace tarnwick {

// Which sections to print: one box per section, greyed where the configuration has no such
// section; OK only with a box ticked.
class CPrintSelectDlg : public QDialog {
    Q_OBJECT

public:
    CPrintSelectDlg(const ConfigImage& image, bool serviceMode, QPrinter& printer, QWidget* parent);

    PrintSelection Selection() const;
    QCheckBox* Box(PrintSection section) const { return boxes_[SectionBit(section)]; }
    QPushButton* SelectAllButton() const { return selectAll_; }
    QPushButton* ClearButton() const { return clear_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* SetupButton() const { return setup_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectAll();
    void Clear();
    void UpdateOk();
    void Setup();

    const ConfigImage& image_;
    bool serviceMode_;
    QPrinter& printer_;
    std::array<QCheckBox*, kPrintSections> boxes_{};
    QPushButton* selectAll_;
    QPushButton* clear_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* setup_;
};

}  // namespace tarnwick
