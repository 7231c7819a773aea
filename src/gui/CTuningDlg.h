#pragma once

#include <QDialog>
#include <vector>

#include "core/link/Tuning.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace tarnwick {

class PttControl;
class VolumeControl;

// Adjusting one tuning item: a page per value with slider, bar and spin; every move goes to
// the radio at once. OK lets the radio keep the values, Cancel sends the values as read.
class CTuningDlg : public QDialog {
    Q_OBJECT

public:
    struct Page {
        QSlider* slider;
        QProgressBar* bar;
        QSpinBox* spin;
        QLabel* rx;
        QLabel* tx;
    };

    // `session` has been opened; `bandByte` chooses the test frequencies shown.
    CTuningDlg(link::TuningSession& session, std::uint8_t bandByte, QWidget* parent);

    QTabWidget* Tabs() const { return tabs_; }
    const Page& PageAt(int tab) const { return pages_[static_cast<std::size_t>(tab)]; }
    QPushButton* PttButton() const { return ptt_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    VolumeControl* Volume() const { return volume_; }

    // The radio stopped answering while the dialog was open.
    bool Failed() const { return failed_; }

    void accept() override;
    void reject() override;

private:
    QWidget* NewPage(const link::TuningPage& page, std::uint8_t bandByte);
    void SetValue(int value);
    void ChangeTab(int tab);
    void Refresh();
    // The radio stopped answering: close without a further command.
    void Fail();

    link::TuningSession& session_;
    QTabWidget* tabs_;
    std::vector<Page> pages_;
    QPushButton* ptt_;
    QPushButton* ok_;
    QPushButton* cancel_;
    VolumeControl* volume_;
    PttControl* pttControl_;
    bool closing_ = false;
    bool failed_ = false;
};

}  // namespace tarnwick
