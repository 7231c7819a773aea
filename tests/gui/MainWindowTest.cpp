/*
 * Tests the main window: start-up from saved settings and the command line, the title, status bar
 * hints, the form's fit and scrolling, menus that follow the image, closing, settings written at
 * exit, the splash and the About box. Each test constructs its own GuiHarness, which clears the
 * settings and resets ProgramState first, so no test depends on another. Setting builds the saved
 * "Model" value a harness starts from.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QDate>
#include <QDir>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include "GuiHarness.h"
#include "core/app/MenuRules.h"
#include "core/app/WindowTitle.h"
#include "core/model/Frequency.h"
#include "gui/CAboutDlg.h"
#include "gui/CCustomFileDlg.h"
#include "gui/ChannelTableView.h"

namespace tarnwick::test {
namespace {

// The model code, then the band byte, the flags byte and 0xFF, taken as Latin-1 so each byte is
// one character. For example, "RB180", 0x41, 0x7F gives eight characters.
QString Setting(const char* code, char band, char flags) {
    return QString::fromLatin1(QByteArray(code) + band + flags + '\xFF');
}

TEST(MainWindow, StartsWithTheSavedModelAndTitle) {
    // The setting carries flags 0x7F, but outside service mode the image is expected to come up
    // with 0xFF.
    GuiHarness h({{}, Setting("RB180", 0x41, 0x7F)});
    ASSERT_TRUE(h.started);
    EXPECT_EQ(h.Image().ModelCode(), "RB180");
    EXPECT_EQ(h.Image()[off::BandByte], 0x41);
    EXPECT_EQ(h.Image()[off::Flags], 0xFF);  // outside service mode
    const QString title = h.Frame().windowTitle();
    // The title must contain each of these texts; the line after pins its exact form.
    for (int id : {3001001, 3005004, 3018001, 3005015, 3019099, 3018005, 3001003})
        EXPECT_TRUE(title.contains(Tr(id))) << id << " " << title.toStdString();
    EXPECT_EQ(title.toStdString(), BuildWindowTitle(h.Image(), Texts().Text(3001003)));
    EXPECT_EQ(h.Frame().size(), QSize(800, 600));
    // The time pane must end in a non-breaking space.
    EXPECT_TRUE(h.Frame().TimePane()->text().endsWith(QChar::Nbsp));
    // The locale's date with the year in full.
    EXPECT_TRUE(h.Frame().DatePane()->text().contains(QString::number(QDate::currentDate().year())));
}

// Menu entries hint in the message pane; Save leaves a note there.
TEST(MainWindow, StatusBarHintsAndConfirmations) {
    GuiHarness h;
    EXPECT_EQ(h.Frame().Action(cmd::Open)->statusTip(), "Open...");
    // The status tip is the part before the tab in text 3002037 with its markers removed.
    EXPECT_EQ(h.Frame().Action(cmd::Read)->statusTip(), TrStripped(3002037).section('\t', 0, 0));
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("saved.dat");
    // The chooser stands in for the file dialog, so OnSaveAs runs with no window to answer. It is
    // cleared afterwards so later saves use the real dialog.
    CCustomFileDlg::SetChooser([&](CCustomFileDlg&) { return path; });
    h.View().OnSaveAs();
    CCustomFileDlg::SetChooser({});
    // The note is text 3020045 followed by the path in native separators.
    EXPECT_EQ(h.Frame().statusBar()->currentMessage(), Tr(3020045) + QDir::toNativeSeparators(path));
}

// The form fills a large window; a small one scrolls, following the focus, so no column is
// ever out of reach.
TEST(MainWindow, FormFillsTheWindowAndScrollsWhenSmaller) {
    GuiHarness h;
    auto* scroller = h.Frame().findChild<QScrollArea*>("formScroller");
    auto* table = h.View().findChild<ChannelTableView*>("group1");
    ASSERT_TRUE(scroller && table);
    // The right edge of the last column in viewport coordinates. Equal to the viewport width means
    // the columns fill it exactly, with no gap and no overflow.
    const auto columnsEnd = [table] {
        return table->columnViewportPosition(kColumnCount - 1) + table->columnWidth(kColumnCount - 1);
    };
    // At 1100 by 700, neither scroll bar shows and the table takes over nine tenths of the
    // viewport width.
    h.Frame().resize(1100, 700);
    QApplication::processEvents();
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    EXPECT_GT(table->width(), scroller->viewport()->width() * 9 / 10);
    EXPECT_EQ(columnsEnd(), table->viewport()->width());

    // At 600 by 380, the table outgrows the scroller: a horizontal bar appears, yet the columns
    // still fill the table's own viewport, and nothing has scrolled yet.
    h.Frame().resize(600, 380);
    QApplication::processEvents();
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_EQ(columnsEnd(), table->viewport()->width());
    EXPECT_EQ(scroller->horizontalScrollBar()->value(), 0);
    QApplication::processEvents();
    // The ">>" button is live on a channel with a frequency.
    StoreRxFrequency(h.Image().Channel(1), "146.5", 1, 1);
    h.View().Reload();
    // Focusing the detail column must scroll right far enough that the button's right edge lies
    // inside the viewport.
    h.View().FocusCell({1, Column::Detail});
    QApplication::processEvents();
    EXPECT_GT(scroller->horizontalScrollBar()->value(), 0);
    QWidget* detail = h.View().findChild<QWidget*>("detail1");
    const QPoint right = detail->mapTo(scroller->viewport(), QPoint(detail->width(), 0));
    EXPECT_LE(right.x(), scroller->viewport()->width());
}

TEST(MainWindow, ServiceCommandLineKeepsFlagsAndShowsServiceEntry) {
    struct Case {
        QStringList args;
        bool service;
    };
    // The arguments are used as they stand. Only the first case, with exactly these capitals and
    // no third argument, expects service mode.
    const Case cases[] = {{{"Pumcqymm", "Lrfyfdlqh"}, true},
                          {{"pumcqymm", "lrfyfdlqh"}, false},
                          {{"Pumcqymm", "Lrfyfdlqh", "a.dat"}, false}};
    for (const auto& c : cases) {
        GuiHarness h({c.args, Setting("RB100", 0x31, 0x3F)});
        EXPECT_EQ(State().serviceMode, c.service);
        // Service mode keeps the saved flags 0x3F; otherwise they are expected to be 0xFF.
        EXPECT_EQ(h.Image()[off::Flags], c.service ? 0x3F : 0xFF);
        // Emitting aboutToShow runs the same refresh as opening the menu.
        emit h.Frame().Menu(2)->aboutToShow();
        EXPECT_EQ(h.Frame().Action(cmd::ServiceSettings)->isVisible(), c.service);
        // A file name among the arguments is not opened: the document keeps the untitled name
        // 3001003.
        EXPECT_EQ(h.Doc().FileName(), Tr(3001003));  // a named file is never opened
        if (!c.service) continue;
        // Beside the service entry the alignment entry carries its fixed text, greyed.
        QAction* alignment = h.Frame().Action(cmd::BoardAlignment);
        EXPECT_EQ(alignment->text(), "Trunking A&lignment Mode\tCtrl+A");
        EXPECT_FALSE(alignment->isEnabled());
        // With flags 0x7F, refreshing menu 3 must hide the service entry and give the alignment
        // entry text 3019123.
        h.Image()[off::Flags] = 0x7F;
        emit h.Frame().Menu(3)->aboutToShow();
        EXPECT_FALSE(h.Frame().Action(cmd::ServiceSettings)->isVisible());
        EXPECT_EQ(alignment->text(), Tr(3019123));
    }
}

TEST(MainWindow, EmptyModelSettingStartsAsRb100) {
    GuiHarness h;
    // No "Model" setting: the image starts as RB100 with band byte 0x31.
    EXPECT_EQ(h.Image().ModelCode(), "RB100");
    EXPECT_EQ(h.Image()[off::BandByte], 0x31);
}

TEST(MainWindow, MenusFollowTheImage) {
    GuiHarness h;
    QAction* telvar = h.Frame().Action(cmd::Telvar);
    EXPECT_TRUE(telvar->isEnabled());  // capability bit set at start (flags 0xFF)
    EXPECT_TRUE(h.Frame().Action(cmd::Read)->isEnabled());
    EXPECT_TRUE(h.Frame().Action(cmd::Read)->isVisible());
    EXPECT_EQ(h.Frame().Action(cmd::Read)->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_FALSE(h.Frame().Action(cmd::SmarTrunkSettings)->isVisible());
    // Writing the image does not refresh the menus by itself; UpdateMenus must be called after
    // each change.
    h.Image()[off::BandByte] = 0x23;
    h.Frame().UpdateMenus();
    EXPECT_FALSE(telvar->isEnabled());
    // Device type 3 shows the trunking entries.
    h.Image()[off::DeviceType] = 3;
    h.Frame().UpdateMenus();
    EXPECT_TRUE(h.Frame().Action(cmd::SmarTrunkSettings)->isVisible());
    EXPECT_TRUE(h.Frame().Action(cmd::BoardAlignment)->isVisible());
    // New removes them again: the blank image has no board.
    h.View().OnNew();
    EXPECT_FALSE(h.Frame().Action(cmd::BoardRead)->isVisible());
}

TEST(MainWindow, RestrictedVariantHidesMemoryMap) {
    // Start{arguments, model, lid}: only the LID differs from the default "000000".
    GuiHarness h({{}, {}, "123444"});
    EXPECT_TRUE(State().restrictedVariant);
    EXPECT_FALSE(h.Frame().Action(cmd::MemoryMap)->isVisible());
}

TEST(MainWindow, CloseAsksOnceAndOnlyYesCloses) {
    GuiHarness h;
    // The queued No answers the first question; once the queue is empty, the responder answers Yes
    // when Yes is offered.
    h.answers = {QMessageBox::No};
    EXPECT_FALSE(h.Frame().close());
    // Exactly one question, id 3003021, offering Yes and No.
    EXPECT_EQ(h.MessageTextIds(), std::vector<int>{3003021});
    EXPECT_EQ(h.messages.back().buttons, QMessageBox::Yes | QMessageBox::No);
    h.messages.clear();
    // With the queue empty, the one question gets Yes and the frame closes.
    h.Frame().OnExit();  // answered Yes
    EXPECT_EQ(h.messages.size(), 1u);
    EXPECT_FALSE(h.Frame().isVisible());
}

TEST(MainWindow, SettingsWrittenAtExit) {
    {
        // The harness lives in this block, so it is destroyed before the settings are read below.
        GuiHarness h;
        h.UseIdentity("RA180", 0x23);
        h.Doc().SetDataFolder("/tmp/tarnwick-folder");
        // Called directly; this is the step that writes the settings.
        h.app->ExitInstance();
    }
    QSettings s("MERIDAN", "Tarnwick");
    s.beginGroup("Backup");
    // The first six characters: the model code, then band byte 0x23 as one character.
    EXPECT_EQ(s.value("Model").toString().left(6), QString("RA180\x23"));
    EXPECT_EQ(s.value("Directry").toString(), "/tmp/tarnwick-folder");
    // The test never sets ComPort, yet it is expected to be 1.
    EXPECT_EQ(s.value("ComPort").toInt(), 1);
}

TEST(MainWindow, SplashSwallowsTheFirstKey) {
    GuiHarness h;
    h.Frame().ShowSplash();
    QApplication::setActiveWindow(&h.Frame());
    h.View().FocusCell({1, Column::Rx});
    QApplication::processEvents();
    QWidget* editor = h.Focus();
    ASSERT_NE(editor, nullptr);
    // The first key goes to the splash, which must be gone or hidden afterwards. Only the second
    // key reaches the editor, so it holds "2" alone.
    QTest::keyClick(editor, Qt::Key_1);
    QApplication::processEvents();
    EXPECT_TRUE(h.Frame().Splash() == nullptr || !h.Frame().Splash()->isVisible());
    QTest::keyClick(h.Focus(), Qt::Key_2);
    EXPECT_EQ(qobject_cast<QLineEdit*>(h.Focus())->text(), "2");
}

// Help > About shows the title and the About lines; Enter and Esc both close it.
TEST(MainWindow, AboutBoxShowsItsLinesAndClosesByKey) {
    GuiHarness h;
    QAction* about = h.Frame().Action(cmd::About);
    ASSERT_TRUE(about->isEnabled());
    // Each key in turn, with a fresh runner and fresh captured values each pass.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QStringList lines;
        QString caption, ok;
        bool closed = false;
        // Caption, OK text and lines are read before exec. The key is posted by singleShot so it
        // arrives inside exec's loop, sent to the focus widget or, if none, to the dialog.
        MessageService::SetDialogRunner([&](QDialog& d) {
            auto& dlg = dynamic_cast<CAboutDlg&>(d);
            caption = d.windowTitle();
            ok = dlg.OkButton()->text();
            // One label per entry of kLineIds, read in order.
            for (std::size_t i = 0; i < std::size(CAboutDlg::kLineIds); ++i)
                lines << dlg.Line(static_cast<int>(i))->text();
            QTimer::singleShot(
                0, &d, [&d, key] { QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, key); });
            d.exec();
            // True when the dialog is hidden once exec has returned.
            closed = !d.isVisible();
            return d.result();
        });
        about->trigger();
        EXPECT_TRUE(closed) << key;
        EXPECT_EQ(caption, Tr(3001001));
        EXPECT_EQ(ok, Tr(1001001));
        QStringList expected;
        for (int id : {1005001, 1005003, 1005005, 1005007, 1005009, 1005011}) expected << Tr(id);
        // One version everywhere: the project's, in the language file's words.
        expected[1] = "Version " TARNWICK_VERSION;
        EXPECT_EQ(lines, expected);
    }
}

}  // namespace
}  // namespace tarnwick::test
