// The radio commands of the application against the virtual radio over a pseudo-terminal.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "../OrdinaryUser.h"
#include "GuiHarness.h"
#include "SimHarness.h"
#include "core/app/MenuRules.h"
#include "core/model/DataFile.h"
#include "gui/CCustomFileDlg.h"
#include "gui/CFleetDlg.h"
#include "gui/CResultListDlg.h"
#include "gui/CPasswordDlg.h"
#include "gui/CPortDlg.h"
#include "gui/CRadioInfoDlg.h"
#include "gui/RadioLink.h"

namespace tarnwick::test {
namespace {

// The first text of each message box, by id.
int LinkTextId(const MessageRequest& m) {
    // Tries the ids in the listed order and returns the first whose translated text begins the
    // message, or 0 when none matches, so an unexpected box shows up as a 0 in Ids() comparisons.
    for (int id : {3003001, 3003003, 3003005, 3003011, 3003029, 3003049, 3003051, 3003059})
        if (m.text.startsWith(Tr(id))) return id;
    return 0;
}

// Each test owns a harness, a scratch directory for the radio's memory files and backups, and a
// simulator process; TearDown closes the port and resets the write choices because both are
// reached through global accessors and would otherwise carry over into the next test.
class RadioLinkTest : public ::testing::Test {
protected:
    // The radio starts with `memory` and saves its memory after every session.
    void StartSim(std::vector<std::string> args, const ConfigImage& memory) {
        // radio.dat is what the simulator loads and saved.dat is where it saves, which tests read
        // back with ReadSavedImage; a loop that calls StartSim again replaces sim_, releasing the
        // previous SimProcess object.
        ASSERT_TRUE(WriteDataFile(dir_.Path("radio.dat"), memory));
        args.insert(args.end(),
                    {"--load", dir_.Path("radio.dat"), "--save", dir_.Path("saved.dat")});
        sim_ = std::make_unique<e2e::SimProcess>(args);
        ASSERT_TRUE(sim_->Started());
        // Pointing backups into the scratch directory lets Backups() count only files made by this
        // test.
        RadioPort().SetDevicePath(sim_->PtyPath());
        h_.Doc().SetBackupsPath(Qs(dir_.Path("Backups")));
    }
    void Trigger(int command) {
        // Clearing first means Ids() and indexed checks on messages see only the boxes this
        // command raised.
        h_.messages.clear();
        h_.Frame().Action(command)->trigger();
    }
    // One id per recorded message, in order, with 0 for any box LinkTextId does not know.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& m : h_.messages) ids.push_back(LinkTextId(m));
        return ids;
    }
    void TearDown() override {
        RadioPort().SetOpen(false);
        RadioWriteChoices() = {};
    }
    std::vector<std::string> Backups() const {
        std::vector<std::string> files;
        // A missing directory yields an empty list, since directory_iterator throws on a path that
        // does not exist.
        if (!std::filesystem::exists(dir_.Path("Backups"))) return files;
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path("Backups")))
            files.push_back(e.path().string());
        // Sorted so the result does not depend on the order the directory is listed in.
        std::sort(files.begin(), files.end());
        return files;
    }

    GuiHarness h_;
    e2e::ScratchDir dir_;
    std::unique_ptr<e2e::SimProcess> sim_;
};

// A configuration with a trunking board and channel 2 set, made through the form.
ConfigImage RadioMemory(GuiHarness& h) {
    // Channel 2 is typed through the form so the image carries a real frequency; the device type
    // and group count are then set in the raw bytes, which the read test expects to turn SmarTrunk
    // on.
    h.UseIdentity("RB100", 0x31);
    h.Type({2, Column::Rx}, "450.125");
    ConfigImage memory = h.Image();
    memory[off::DeviceType] = kDeviceTrunkingBoard;
    memory[off::TrunkGroupCount] = 1;
    return memory;
}

TEST_F(RadioLinkTest, ReadShowsTheRadioInFormTitleAndMenus) {
    const ConfigImage memory = RadioMemory(h_);
    StartSim({"--baud", "9600"}, memory);
    // A fresh document named old.dat with its title shown, so the test can see the read rename it
    // and show the SmarTrunk action that starts hidden.
    h_.View().OnNew();
    h_.Doc().SetFileName("old.dat");
    h_.Frame().RefreshTitle();
    ASSERT_FALSE(h_.Frame().Action(cmd::SmarTrunkSettings)->isVisible());

    // While the blocks arrive the progress window moves, repainted between the waits.
    int seenMaximum = 0, seenPosition = 0;
    QString seenCaption, seenLine, seenPercent;
    // The timer only fires while the read spins the event loop; it keeps the highest bar position
    // seen, because the progress window is gone by the time the read returns.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (CProgressDlg* p = h_.Frame().Radio().Ui().Progress()) {
            seenCaption = p->windowTitle();
            seenLine = p->Line()->text();
            seenPercent = p->Bar()->text();
            seenMaximum = p->Bar()->maximum();
            seenPosition = std::max(seenPosition, p->Bar()->value());
        }
    });
    probe.start(100);
    Trigger(cmd::Read);
    probe.stop();

    // Exactly two boxes, the one before the transfer and the done one, whose text also ends up in
    // the status bar.
    EXPECT_EQ(Ids(), (std::vector<int>{3003001, 3003049}));
    EXPECT_EQ(seenCaption, Tr(1001053));
    EXPECT_EQ(seenLine, Tr(1001053));
    EXPECT_EQ(h_.messages.back().caption, Tr(3001001));  // the done message has no caption of its own
    EXPECT_TRUE(seenPercent.endsWith('%')) << seenPercent.toStdString();
    EXPECT_EQ(h_.Frame().statusBar()->currentMessage(), Tr(3003049));
    EXPECT_EQ(seenMaximum, 2048);
    EXPECT_GT(seenPosition, 0);
    // The progress window is torn down once the transfer ends.
    EXPECT_EQ(h_.Frame().Radio().Ui().Progress(), nullptr);
    EXPECT_EQ(h_.Image(), memory);
    EXPECT_TRUE(State().smarTrunkInUse);
    EXPECT_EQ(h_.View().Model().data(h_.View().Model().IndexOf({2, Column::Rx}), Qt::DisplayRole),
              "450.12500");
    EXPECT_TRUE(h_.Frame().Action(cmd::SmarTrunkSettings)->isVisible());
    // The document no longer carries old.dat; it takes the name Tr(3001003), and the window title
    // follows.
    EXPECT_EQ(h_.Doc().FileName(), Tr(3001003));
    EXPECT_TRUE(h_.Frame().windowTitle().contains(Tr(3001003)));
}

// Whatever arrives while the radio is read starts nothing and edits nothing, and the
// windows still repaint.
TEST_F(RadioLinkTest, ReadTakesNoCommandsWhileItRuns) {
    const ConfigImage memory = RadioMemory(h_);
    StartSim({"--baud", "9600"}, memory);
    h_.View().OnNew();
    h_.View().FocusCell({1, Column::Rx});
    // Lets the focus settle on row 1 Rx so the typed digits later have a target.
    QApplication::processEvents();

    // Counts paint events on the view and returns false so they still reach the view.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    h_.View().installEventFilter(&counter);
    int tries = 0, paintsBefore = -1, paintsAfter = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // Ticks before the progress window exists are ignored.
        if (!h_.Frame().Radio().Ui().Progress()) return;
        CMainFrame& frame = h_.Frame();
        // On the first tick during the transfer every kind of input is fired at once: both
        // actions, a direct and a queued Ctrl+N, typing into the focused cell and a close; later
        // ticks only record the paint count.
        if (tries++ == 0) {
            paintsBefore = counter.paints;
            h_.View().update();
            frame.Action(cmd::New)->trigger();
            frame.Action(cmd::Open)->trigger();
            QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
            QCoreApplication::postEvent(
                &frame, new QKeyEvent(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier));
            if (QWidget* focus = frame.focusWidget()) QTest::keyClicks(focus, "123");
            frame.close();
        } else {
            paintsAfter = counter.paints;
        }
    });
    probe.start(50);
    Trigger(cmd::Read);
    probe.stop();

    // More than one tick is needed, or paintsAfter would stay at 0 and the paint check would mean
    // nothing.
    EXPECT_GT(tries, 1);
    EXPECT_GT(paintsAfter, paintsBefore);
    EXPECT_EQ(Ids(), (std::vector<int>{3003001, 3003049}));  // no New, no close question
    EXPECT_TRUE(h_.Frame().isVisible());
    // An unchanged image shows the typed "123" never reached row 1.
    EXPECT_EQ(h_.Image(), memory);
    // The commands come back once the transfer is over.
    EXPECT_TRUE(h_.Frame().Action(cmd::New)->isEnabled());
    EXPECT_TRUE(h_.Frame().Action(cmd::Read)->isEnabled());
    EXPECT_TRUE(h_.Frame().Action(cmd::Print)->isEnabled());
}

TEST_F(RadioLinkTest, FailedOrCancelledReadKeepsTheImage) {
    // sim holds the simulator arguments, answers the buttons given to boxes in turn, and ids the
    // boxes expected.
    struct Case {
        std::vector<std::string> sim;
        std::deque<QMessageBox::StandardButton> answers;
        std::vector<int> ids;
    };
    const std::vector<Case> cases = {
        {{"--fault", "silent@5"}, {QMessageBox::Ok, QMessageBox::Cancel}, {3003001, 3003005}},
        {{}, {QMessageBox::Cancel}, {3003001}},
        {{"--password", "Secret"}, {}, {3003001}},  // the prompt is cancelled
    };
    // Every dialog is rejected; only the password case should raise one, and a dynamic_cast check
    // fails the test for any other kind.
    MessageService::SetDialogRunner([](QDialog& d) {
        EXPECT_NE(dynamic_cast<CPasswordDlg*>(&d), nullptr);
        return static_cast<int>(QDialog::Rejected);
    });
    for (const Case& c : cases) {
        h_.UseIdentity("RB100", 0x31);
        ConfigImage memory = h_.Image();
        // The radio's memory differs from the form over 0x20..0x300, so any read that got through
        // would change the image.
        memory.Fill(0x20, 0x300, 0x11);
        StartSim(c.sim, memory);
        // Typed after the memory is captured, so before also differs from what the radio holds.
        h_.Type({1, Column::Rx}, "440.5");
        const ConfigImage before = h_.Image();
        h_.answers = c.answers;
        Trigger(cmd::Read);
        EXPECT_EQ(Ids(), c.ids) << c.sim.size();
        EXPECT_EQ(h_.Image(), before) << c.sim.size();
        EXPECT_EQ(h_.Doc().FileName(), Tr(3001003));
        // Only the fault case reaches a second box, whose Retry/Cancel error form is checked.
        if (c.ids.size() < 2) continue;
        const MessageRequest& error = h_.messages[1];
        EXPECT_EQ(error.buttons, QMessageBox::Retry | QMessageBox::Cancel);
        EXPECT_EQ(error.icon, QMessageBox::Critical);
        EXPECT_EQ(error.caption, Tr(1001019));
    }
}

// The cable is pulled in the middle of a read and plugged in again: Retry opens the port
// anew and the read goes through.
TEST_F(RadioLinkTest, RetryReopensAPortWhoseLineWentAway) {
    h_.UseIdentity("RB100", 0x31);
    ConfigImage memory = h_.Image();
    memory.Fill(0x20, 0x0C0, 0x22);
    const std::string link = dir_.Path("cable");
    StartSim({"--link", link, "--fault", "replug@20"}, memory);
    // Overrides the pty path StartSim set, so the port is opened through the link name both before
    // and after the replug.
    RadioPort().SetDevicePath(link);
    // Ok at the opening box and Retry at the error box, so the read is expected to go on to its
    // done box.
    h_.answers = {QMessageBox::Ok, QMessageBox::Retry};
    Trigger(cmd::Read);
    EXPECT_EQ(Ids(), (std::vector<int>{3003001, 3003005, 3003049}));
    EXPECT_EQ(h_.Image(), memory);
}

TEST_F(RadioLinkTest, PasswordPromptAsksUntilTheRightPassword) {
    h_.UseIdentity("RB100", 0x31);
    ConfigImage memory = h_.Image();
    std::memcpy(&memory[off::MessageLine1], "HELLO", 5);
    std::memcpy(&memory[off::MessageLine2], "DEPOT 7", 7);
    StartSim({"--password", "Secret"}, memory);

    QStringList shown;
    bool fixedPitch = false;
    // The runner shows the prompt so focus and key handling work, records the two message lines
    // and whether their font is fixed-pitch, then tries the wrong-case password before the right
    // one.
    MessageService::SetDialogRunner([&](QDialog& d) {
        auto& dlg = dynamic_cast<CPasswordDlg&>(d);
        d.show();
        QApplication::setActiveWindow(&d);
        shown = {dlg.MessageLine(1)->text(), dlg.MessageLine(2)->text()};
        fixedPitch = QFontInfo(dlg.MessageLine(1)->font()).fixedPitch();
        QTest::keyClicks(dlg.PasswordEdit(), "secret");
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);  // wrong: the prompt stays
        EXPECT_TRUE(d.isVisible());
        dlg.PasswordEdit()->clear();
        QTest::keyClicks(dlg.PasswordEdit(), "Secret");
        QTest::keyClick(dlg.PasswordEdit(), Qt::Key_Return);  // on to OK
        // Return in the password field moves focus to OK instead of closing the prompt; a second
        // Return on OK accepts.
        EXPECT_EQ(d.focusWidget(), dlg.OkButton());
        QTest::keyClick(dlg.OkButton(), Qt::Key_Return);
        return d.result();
    });
    Trigger(cmd::Read);

    EXPECT_EQ(Ids(), (std::vector<int>{3003001, 3003029, 3003049}));
    EXPECT_EQ(h_.messages[1].icon, QMessageBox::Critical);
    EXPECT_EQ(shown, (QStringList{"HELLO", "DEPOT 7"}));
    EXPECT_TRUE(fixedPitch);
    EXPECT_EQ(h_.Image()[0x0D0], 'S');
}

TEST_F(RadioLinkTest, WriteLeavesTheImageInTheRadio) {
    h_.UseIdentity("RB100", 0x31);
    ConfigImage before = h_.Image();
    // The radio holds 0x5A everywhere from 0x20 except the identity bytes, so any byte a write
    // skips stays 0x5A.
    for (std::size_t a = 0x20; a < kImageSize; ++a)
        if (a < off::ModelCode || a >= off::IdentityEnd) before[a] = 0x5A;
    StartSim({}, before);
    ConfigImage& image = h_.Image();
    for (std::size_t a = 0x20; a < kImageSize; ++a)
        if (a < off::ModelCode || a >= off::IdentityEnd)
            image[a] = static_cast<std::uint8_t>(a * 7 + a / 256);
    image.Fill(0x1D0, 0x1DA, 0xFF);
    image[off::DeviceType] = 0;
    // Removes any earlier save, so the file read afterwards can only come from this write's
    // session.
    std::remove(dir_.Path("saved.dat").c_str());
    Trigger(cmd::Write);

    EXPECT_EQ(Ids(), (std::vector<int>{3003003, 3003051}));
    EXPECT_EQ(image[0x1D0], 0x00);  // an unset password area goes out with a 0x00 first
    const auto saved = e2e::ReadSavedImage(dir_.Path("saved.dat"));
    ASSERT_TRUE(saved);
    for (std::size_t a = 0; a < kImageSize; ++a) {
        // Bytes from 0x20 on are expected to be written, except 0x340..0x37F and 0x3E0..0x3EF,
        // which must keep the radio's earlier values.
        const bool written = a >= 0x20 && !(a >= 0x340 && a < 0x380) && !(a >= 0x3E0 && a < 0x3F0);
        ASSERT_EQ((*saved)[a], written ? image[a] : before[a]) << std::hex << a;
    }
}

// The simulator's terminal typed as a path in the Port dialog, then asked who it is.
TEST_F(RadioLinkTest, PortPathChoiceReachesTheRadioAndTheSettings) {
    // This simulator is started without StartSim, so the port starts with no device path and no
    // memory file is loaded.
    sim_ = std::make_unique<e2e::SimProcess>(
        std::vector<std::string>{"--model", "RB180", "--info", "ABC-123 XYZ"});
    ASSERT_TRUE(sim_->Started());
    ASSERT_TRUE(RadioPort().DevicePath().empty());

    MessageService::SetDialogRunner([&](QDialog& d) {
        auto& dlg = dynamic_cast<CPortDlg&>(d);
        EXPECT_EQ(dlg.PortButton(1), nullptr);
        // The path field opens with the port's current device name before the pty path is typed
        // over it.
        EXPECT_EQ(dlg.PathField()->text(), Qs(RadioPort().DeviceName()));
        dlg.PathField()->clear();
        QTest::keyClicks(dlg.PathField(), Qs(sim_->PtyPath()));
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
        return d.result();
    });
    Trigger(cmd::Port);
    EXPECT_EQ(RadioPort().DevicePath(), sim_->PtyPath());

    QStringList info;
    bool fixedPitch = false;
    MessageService::SetDialogRunner([&](QDialog& d) {
        auto& dlg = dynamic_cast<CRadioInfoDlg&>(d);
        info = {dlg.ModelText()->text(), dlg.InformationText()->text()};
        fixedPitch = QFontInfo(dlg.InformationText()->font()).fixedPitch();
        return static_cast<int>(QDialog::Accepted);
    });
    Trigger(cmd::RadioInformation);
    // Printing the box count explains a failure where the information dialog never opened.
    ASSERT_EQ(info.size(), 2) << Ids().size();
    EXPECT_EQ(info[0], "XR-B180");
    EXPECT_TRUE(info[1].startsWith("ABC-123 XYZ")) << info[1].toStdString();
    EXPECT_TRUE(fixedPitch);

    // ExitInstance stores the port choice in the Backup group, which is read back directly.
    h_.app->ExitInstance();
    QSettings settings("MERIDAN", "Tarnwick");
    settings.beginGroup("Backup");
    EXPECT_EQ(settings.value("ComDevice").toString(), Qs(sim_->PtyPath()));
    // Read back at the next start; a number alone forgets the path.
    RadioPort().SetPortNumber(4);
    LoadPortSetting(settings);
    EXPECT_EQ(RadioPort().DevicePath(), sim_->PtyPath());
    settings.setValue("ComPort", 7);
    settings.remove("ComDevice");
    LoadPortSetting(settings);
    EXPECT_EQ(RadioPort().PortNumber(), 7);
    EXPECT_TRUE(RadioPort().DevicePath().empty());
}

// The configured pseudo-terminal is listed and chosen; a device this user may not open is
// refused with the way to fix it, and the port stays as it was.
TEST_F(RadioLinkTest, PortDialogListsTheConfiguredDeviceAndRefusesAForbiddenOne) {
    sim_ = std::make_unique<e2e::SimProcess>(std::vector<std::string>{"--model", "RB180"});
    ASSERT_TRUE(sim_->Started());
    RadioPort().SetDevicePath(sim_->PtyPath());
    char forbidden[] = "/tmp/tarnwick-ttyXXXXXX";
    // mkstemp replaces the X's and creates the file; mode 0 denies an ordinary user, while root
    // gets 0600 and relies on AsOrdinaryUser for the refusal.
    const int fd = ::mkstemp(forbidden);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ::chmod(forbidden, ::geteuid() == 0 ? 0600 : 0);
    QString chosen;
    bool stayedOpen = false;
    MessageService::SetDialogRunner([&](QDialog& d) {
        auto& dlg = dynamic_cast<CPortDlg&>(d);
        // Records which device the list had selected when the dialog opened.
        if (QListWidgetItem* item = dlg.DeviceList()->currentItem())
            chosen = item->data(Qt::UserRole).toString();
        dlg.PathField()->setText(forbidden);
        {
            // Root may open anything; the refusal is seen as an ordinary user would see it.
            test::AsOrdinaryUser user;
            EXPECT_TRUE(user.Ordinary());
            QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
        }
        // Right after OK the dialog is still not accepted, so the refusal kept it open; reject
        // then closes it.
        stayedOpen = d.result() != QDialog::Accepted;
        dlg.reject();
        return d.result();
    });
    Trigger(cmd::Port);
    ::unlink(forbidden);
    EXPECT_EQ(chosen, Qs(sim_->PtyPath()));
    EXPECT_TRUE(stayedOpen);
    // A single box whose text begins with the refusal and ends with the refused path.
    ASSERT_EQ(h_.messages.size(), 1u);
    EXPECT_TRUE(h_.messages[0].text.startsWith(Tr(3020047))) << h_.messages[0].text.toStdString();
    EXPECT_TRUE(h_.messages[0].text.endsWith(forbidden));
    EXPECT_EQ(RadioPort().DevicePath(), sim_->PtyPath());
}

// Two units from the open configuration, each with its own message line, one log line each;
// the next run skips both, and Cancel at a unit's prompt leaves the rest unrun.
TEST_F(RadioLinkTest, FleetJobWritesEachUnitAndKeepsItsLog) {
    h_.UseIdentity("RB100", 0x31);
    StartSim({}, h_.Image());
    const std::string units = dir_.Path("units.csv"), log = dir_.Path("fleet.jsonl");
    std::ofstream(units) << "unit,message.line1\nALPHA,FIRST UNIT\nBRAVO,SECOND UNIT\n";
    std::vector<QStringList> listed;
    // Each run sets up the job dialog (units file, log file, the again box) and starts it, then
    // copies the unit and status columns of the result table.
    const auto run = [&](bool again) {
        listed.clear();
        MessageService::SetDialogRunner([&](QDialog& d) {
            if (auto* setup = dynamic_cast<CFleetDlg*>(&d)) {
                setup->UnitsField()->setText(Qs(units));
                setup->LogField()->setText(Qs(log));
                setup->AgainBox()->setChecked(again);
                QTest::mouseClick(setup->StartButton(), Qt::LeftButton);
            } else if (auto* list = dynamic_cast<CResultListDlg*>(&d)) {
                for (int r = 0; r < list->Table()->rowCount(); ++r)
                    listed.push_back({list->Table()->item(r, 0)->text(), list->Table()->item(r, 1)->text()});
            }
            return d.result();
        });
        Trigger(cmd::FleetJob);
    };
    run(false);
    EXPECT_EQ(listed, (std::vector<QStringList>{{"ALPHA", Tr(3020175)}, {"BRAVO", Tr(3020175)}}));
    // Two boxes in this run, the second naming BRAVO.
    ASSERT_EQ(h_.messages.size(), 2u);
    EXPECT_TRUE(h_.messages[1].text.contains("BRAVO"));
    const auto saved = e2e::ReadSavedImage(dir_.Path("saved.dat"));
    ASSERT_TRUE(saved);
    // saved.dat holds the last session, BRAVO's, so its 11-character message line is expected.
    EXPECT_EQ(std::string(saved->begin() + off::MessageLine1, saved->begin() + off::MessageLine1 + 11),
              "SECOND UNIT");
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // One JSON line per unit, so exactly two newlines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    EXPECT_NE(text.find(R"("unit":"ALPHA","identity":"RB100)"), std::string::npos) << text;

    // Without the again box, units already logged are not written again: both get Tr(3020183) and
    // no box appears.
    run(false);
    EXPECT_EQ(listed, (std::vector<QStringList>{{"ALPHA", Tr(3020183)}, {"BRAVO", Tr(3020183)}}));
    EXPECT_TRUE(h_.messages.empty());

    // With again ticked the Cancel answer goes to the first unit's prompt; both units are listed
    // with Tr(3020185).
    h_.answers = {QMessageBox::Cancel};
    run(true);
    EXPECT_EQ(listed, (std::vector<QStringList>{{"ALPHA", Tr(3020185)}, {"BRAVO", Tr(3020185)}}));
    EXPECT_EQ(h_.Image()[off::MessageLine1], 0xFF);  // the open configuration is the template still
}

// The two write choices of the Setup menu: ticks, off at first, kept in the settings.
TEST_F(RadioLinkTest, WriteChoicesAreTicksKeptInTheSettings) {
    // Each command id paired with the id of the text its menu item shows; both items belong to
    // Menu(5).
    const std::pair<int, int> items[] = {{cmd::VerifyAfterWrite, 3020059},
                                         {cmd::BackupBeforeWrite, 3020061}};
    for (const auto& [id, text] : items) {
        QAction* action = h_.Frame().Action(id);
        EXPECT_TRUE(action->isCheckable());
        EXPECT_FALSE(action->isChecked());
        EXPECT_TRUE(action->isEnabled());
        EXPECT_EQ(action->text(), Tr(text));
        EXPECT_TRUE(h_.Frame().Menu(5)->actions().contains(action));
    }
    Trigger(cmd::VerifyAfterWrite);
    EXPECT_TRUE(RadioWriteChoices().verifyAfterWrite);
    EXPECT_FALSE(RadioWriteChoices().backupBeforeWrite);
    // ExitInstance saves the ticks; the choices are cleared before loading so the check sees only
    // what came from the settings.
    h_.app->ExitInstance();
    QSettings settings("MERIDAN", "Tarnwick");
    settings.beginGroup("Backup");
    RadioWriteChoices() = {};
    LoadWriteChoices(settings);
    EXPECT_TRUE(RadioWriteChoices().verifyAfterWrite);
    EXPECT_FALSE(RadioWriteChoices().backupBeforeWrite);
}

// With the tick, a byte the radio did not keep fails the write and is named in the details.
TEST_F(RadioLinkTest, VerifyAfterWritingCatchesACorruptedByte) {
    // Ticked once for both passes, since the choice is global and not reset until TearDown.
    Trigger(cmd::VerifyAfterWrite);
    for (const bool corrupt : {false, true}) {
        h_.UseIdentity("RB100", 0x31);
        std::vector<std::string> args;
        if (corrupt) args = {"--fault", "corrupt@1"};
        StartSim(args, h_.Image());
        // Changes a byte so the write carries something the radio has to keep.
        h_.Image()[0x025] = 0x12;
        Trigger(cmd::Write);
        ASSERT_EQ(h_.messages.size(), 2u);
        EXPECT_TRUE(h_.messages[0].text.startsWith(Tr(3003003)));
        if (!corrupt) {
            EXPECT_TRUE(h_.messages[1].text.startsWith(Tr(3003051)));
            continue;
        }
        EXPECT_EQ(h_.messages[1].text, Tr(3020051));
        EXPECT_EQ(h_.messages[1].icon, QMessageBox::Critical);
        // The details name the address 0x020 for the byte that failed the check.
        EXPECT_TRUE(h_.messages[1].details.contains("0x020: "))
            << h_.messages[1].details.toStdString();
    }
}

// A read leaves a backup, listed in File > Open's places; with the tick a write first
// keeps what the radio held.
TEST_F(RadioLinkTest, ReadAndWriteKeepBackups) {
    const ConfigImage memory = RadioMemory(h_);
    StartSim({}, memory);
    Trigger(cmd::Read);
    auto files = Backups();
    ASSERT_EQ(files.size(), 1u);
    ConfigImage kept;
    // The single backup after the read holds exactly the radio's memory.
    ASSERT_EQ(ReadDataFile(files[0], true, kept), ReadStatus::Ok);
    EXPECT_EQ(kept, memory);

    QList<QUrl> places;
    // The chooser returns an empty string, as if Open were cancelled, but first captures the
    // sidebar places; it is reset afterwards so later opens are not intercepted.
    CCustomFileDlg::SetChooser([&](CCustomFileDlg& d) {
        places = d.sidebarUrls();
        return QString();
    });
    h_.View().OnOpen();
    CCustomFileDlg::SetChooser({});
    EXPECT_TRUE(places.contains(QUrl::fromLocalFile(Qs(dir_.Path("Backups")))));

    // With backup before write ticked, the write is expected to leave a second file beside the
    // read's backup.
    Trigger(cmd::BackupBeforeWrite);
    // Flips one bit so the write differs from what the radio holds.
    h_.Image()[0x025] ^= 0x01;
    Trigger(cmd::Write);
    EXPECT_TRUE(h_.messages.back().text.startsWith(Tr(3003051)));
    files = Backups();
    ASSERT_EQ(files.size(), 2u);
}

}  // namespace
}  // namespace tarnwick::test
