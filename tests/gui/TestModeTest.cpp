// Test mode of the application against the virtual radio over a pseudo-terminal.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "GuiHarness.h"
#include "SimHarness.h"
#include "core/app/MenuRules.h"
#include "core/model/DataFile.h"
#include "gui/CTestModeDlg.h"
#include "gui/CTuningDlg.h"
#include "gui/RadioLink.h"
#include "gui/TestModeControls.h"

namespace tarnwick::test {
namespace {

class TestModeTest : public ::testing::Test {
protected:
    // The radio holds the configuration of the form, so their test records agree.
    void StartSim(std::vector<std::string> args = {}) {
        h_.UseIdentity("RB100", 0x31);
        ASSERT_TRUE(WriteDataFile(dir_.Path("radio.dat"), h_.Image()));
        args.insert(args.end(), {"--load", dir_.Path("radio.dat"), "--log", dir_.Path("log.txt")});
        sim_ = std::make_unique<e2e::SimProcess>(args);
        ASSERT_TRUE(sim_->Started());
        RadioPort().SetDevicePath(sim_->PtyPath());
    }
    // The simulator's log once it has ended.
    std::string Log() {
        sim_->Stop();
        std::ifstream in(dir_.Path("log.txt"));
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void TearDown() override { RadioPort().SetOpen(false); }

    GuiHarness h_;
    e2e::ScratchDir dir_;
    std::unique_ptr<e2e::SimProcess> sim_;
};

bool Has(const std::string& log, const std::string& line) {
    return log.find(line + "\n") != std::string::npos;
}

// A technician on the bench: second test channel, key and unkey, reference frequency moved
// to 120 and one up with the arrow key, then OK or Cancel.
TEST_F(TestModeTest, SliderMoveIsKeptOnOkAndUndoneOnCancel) {
    for (const bool ok : {true, false}) {
        StartSim();
        const auto channels = link::FilledTestChannels(h_.Image());
        ASSERT_GE(channels.size(), 2u);
        QString shownRx, pageRx, caption;
        bool transmitting = false;
        MessageService::SetDialogRunner([&](QDialog& d) {
            d.show();
            if (auto* tuning = dynamic_cast<CTuningDlg*>(&d)) {
                caption = d.windowTitle();
                pageRx = tuning->PageAt(0).rx->text();
                EXPECT_EQ(tuning->Tabs()->count(), 1);
                tuning->PageAt(0).slider->setValue(120);
                QTest::keyClick(tuning->PageAt(0).slider, Qt::Key_Up);
                EXPECT_EQ(tuning->PageAt(0).bar->value(), 121);
                QTest::mouseClick(ok ? tuning->OkButton() : tuning->CancelButton(), Qt::LeftButton);
                return d.result();
            }
            auto& dlg = dynamic_cast<CTestModeDlg&>(d);
            EXPECT_TRUE(dlg.PrintButton()->isEnabled());
            EXPECT_FALSE(dlg.TuningButton()->isEnabled());
            QApplication::setActiveWindow(&d);
            dlg.Channels()->setFocus();
            QTest::keyClick(dlg.Channels(), Qt::Key_Return);
            EXPECT_EQ(d.focusWidget(), dlg.Patterns());
            QTest::keyClick(dlg.Patterns(), Qt::Key_Return);
            EXPECT_EQ(d.focusWidget(), dlg.Volume()->Spin());
            QTest::keyClick(dlg.Volume()->Spin(), Qt::Key_Return);
            EXPECT_EQ(d.focusWidget(), dlg.Channels());
            dlg.Channels()->setCurrentRow(1);
            shownRx = dlg.RxFrequency()->text();
            QTest::mouseClick(dlg.PttButton(), Qt::LeftButton);
            transmitting = dlg.PttButton()->isChecked();
            EXPECT_FALSE(dlg.Volume()->isEnabled());
            QTest::keyClick(dlg.PttButton(), Qt::Key_Return);  // Enter unkeys as well
            EXPECT_TRUE(dlg.Volume()->isEnabled());
            dlg.Items()->setCurrentRow(0);
            QTest::mouseClick(dlg.TuningButton(), Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            QTest::mouseClick(dlg.ExitButton(), Qt::LeftButton);
            return d.result();
        });
        h_.messages.clear();
        h_.Frame().Action(cmd::TestMode)->trigger();
        MessageService::SetDialogRunner({});

        EXPECT_TRUE(h_.messages.empty());
        EXPECT_TRUE(transmitting);
        EXPECT_TRUE(shownRx.endsWith("MHz")) << shownRx.toStdString();
        EXPECT_EQ(caption, Tr(3012013));
        EXPECT_TRUE(pageRx.startsWith("470.05000")) << pageRx.toStdString();  // band 3
        const std::string log = Log();
        EXPECT_TRUE(Has(log, "# test channel " + std::to_string(channels[1]))) << log;
        EXPECT_TRUE(Has(log, "# transmitter on"));
        EXPECT_TRUE(Has(log, "# transmitter off"));
        EXPECT_TRUE(Has(log, "# alignment 22 set 121 stored 106"));
        // Kept on OK; on Cancel the value as read goes back and is kept.
        EXPECT_EQ(Has(log, "# alignment 22 set 121 stored 121"), ok) << log;
        EXPECT_EQ(Has(log, "# alignment 22 set 106 stored 106"), !ok) << log;
        EXPECT_TRUE(h_.Frame().Action(cmd::TestMode)->isEnabled());
    }
}

// Six values: tab 0 moves the others along on every page and in the radio; another tab is
// typed into; OK keeps all six.
TEST_F(TestModeTest, FirstTabMovesTheOtherValues) {
    StartSim();
    std::vector<int> shown;
    MessageService::SetDialogRunner([&](QDialog& d) {
        d.show();
        if (auto* tuning = dynamic_cast<CTuningDlg*>(&d)) {
            EXPECT_EQ(tuning->Tabs()->count(), 6);
            tuning->PageAt(0).slider->setValue(80);  // 70 + 10
            for (int i = 0; i < 6; ++i) shown.push_back(tuning->PageAt(i).spin->value());
            tuning->Tabs()->setCurrentIndex(2);
            QSpinBox* spin = tuning->PageAt(2).spin;
            QApplication::setActiveWindow(&d);
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, "50");
            QTest::keyClick(spin, Qt::Key_Return);  // on to the slider, and the value goes
            EXPECT_EQ(d.focusWidget(), tuning->PageAt(2).slider);
            QTest::mouseClick(tuning->OkButton(), Qt::LeftButton);
            return d.result();
        }
        auto& dlg = dynamic_cast<CTestModeDlg&>(d);
        dlg.Items()->setCurrentRow(1);
        QTest::mouseClick(dlg.TuningButton(), Qt::LeftButton);
        QTest::mouseClick(dlg.ExitButton(), Qt::LeftButton);
        return d.result();
    });
    h_.Frame().Action(cmd::TestMode)->trigger();
    MessageService::SetDialogRunner({});
    EXPECT_EQ(shown, (std::vector<int>{80, 83, 86, 89, 92, 95}));
    const std::string log = Log();
    EXPECT_TRUE(Has(log, "< 33 0D")) << log;
    for (const char* kept : {"10 set 80 stored 80", "11 set 83 stored 83", "12 set 50 stored 50",
                             "15 set 95 stored 95"})
        EXPECT_TRUE(Has(log, std::string("# alignment ") + kept)) << kept;
}

// The radio falls silent when the transmitter is keyed: the error message, Cancel, and the
// dialog closes with the program usable.
TEST_F(TestModeTest, SilentRadioClosesTheDialog) {
    // Frames: TUNING, STX, ACK, ENQ, ACK, 16 records with their ACK, channel and ACK, pattern;
    // the 41st is the PTT.
    StartSim({"--fault", "silent@41"});
    MessageService::SetDialogRunner([&](QDialog& d) {
        d.show();
        auto& dlg = dynamic_cast<CTestModeDlg&>(d);
        QTest::mouseClick(dlg.PttButton(), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    h_.messages.clear();
    h_.answers = {QMessageBox::Cancel};
    h_.Frame().Action(cmd::TestMode)->trigger();
    MessageService::SetDialogRunner({});
    ASSERT_EQ(h_.messages.size(), 1u);
    EXPECT_TRUE(h_.messages[0].text.startsWith(Tr(3003005)));
    EXPECT_FALSE(RadioPort().IsOpen());
    EXPECT_TRUE(h_.Frame().Action(cmd::TestMode)->isEnabled());
    sim_->Stop();
    const auto frames = e2e::ReadFrameLog(dir_.Path("log.txt"));
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[frames.size() - 3], "< 08 0D");  // left without an answer
    EXPECT_EQ(frames[frames.size() - 2], "< 45");
    EXPECT_EQ(frames.back(), "< 65");
}

// Print reads the alignment values again and hands them to the summary page; Cancel at the
// question reads nothing.
TEST_F(TestModeTest, PrintHandsTheValuesReadNowToTheSummaryPage) {
    StartSim();
    int previews = 0, pages = 0;
    MessageService::SetDialogRunner([&](QDialog& d) {
        d.show();
        if (auto* preview = dynamic_cast<QPrintPreviewDialog*>(&d)) {
            ++previews;
            pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
            return int(QDialog::Accepted);  // as when the pages went to the printer
        }
        auto& dlg = dynamic_cast<CTestModeDlg&>(d);
        h_.answers = {QMessageBox::Cancel, QMessageBox::Ok};
        QTest::mouseClick(dlg.PrintButton(), Qt::LeftButton);
        EXPECT_EQ(previews, 0);
        QTest::mouseClick(dlg.PrintButton(), Qt::LeftButton);
        QTest::mouseClick(dlg.ExitButton(), Qt::LeftButton);
        return d.result();
    });
    h_.messages.clear();
    h_.Frame().Action(cmd::TestMode)->trigger();
    MessageService::SetDialogRunner({});
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(pages, 1);
    ASSERT_EQ(h_.messages.size(), 3u);
    EXPECT_EQ(h_.messages[0].text, Tr(3003033));
    EXPECT_EQ(h_.messages[0].defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(h_.messages[2].text, Tr(3003035));
    sim_->Stop();
    const auto all = e2e::ReadFrameLog(dir_.Path("log.txt"));
    EXPECT_EQ(std::count(all.begin(), all.end(), "< 05"), 2) << "at entry and before printing";
}

}  // namespace
}  // namespace tarnwick::test
