#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tarnwick {

// What a fleet job runs with; the template is the open configuration.
struct FleetChoices {
    QString unitsFile;
    QString logFile;  // none: no log is kept and nothing is skipped
    bool verify = false;
    bool again = false;
};

// Sets up a fleet job: the units file, the log, and whether to verify and to run units the
// log shows as done. Start is offered once a units file is named.
class CFleetDlg : public QDialog {
    Q_OBJECT

public:
    CFleetDlg(const FleetChoices& initial, QWidget* parent);

    FleetChoices Choices() const;
    QLineEdit* UnitsField() const { return units_; }
    QLineEdit* LogField() const { return log_; }
    QCheckBox* VerifyBox() const { return verify_; }
    QCheckBox* AgainBox() const { return again_; }
    QPushButton* StartButton() const { return start_; }

private:
    void UpdateButtons();

    QLineEdit* units_;
    QLineEdit* log_;
    QCheckBox* verify_;
    QCheckBox* again_;
    QPushButton* start_;
};

}  // namespace tarnwick
