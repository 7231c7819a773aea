// F1 and Help topics open the manual at the right page.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "GuiHarness.h"
#include "core/app/HelpContexts.h"
#include "core/app/MenuRules.h"
#include "gui/CAboutDlg.h"
#include "gui/CDtmfDlg.h"
#include "gui/CDtmfEncDecPage.h"
#include "gui/CKeyDlg.h"
#include "gui/CMemoryMapDlg.h"
#include "gui/CModelDlg.h"
#include "gui/CScanDlg.h"
#include "gui/HelpDispatch.h"

namespace tarnwick::test {
namespace {

// Each test gets a fresh harness with an identity set. Window() is null until help has opened a
// window.
class Help : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h_.started);
        h_.UseIdentity("RB180", 0x31);
    }

    // May return null; Shown() checks it before use.
    HelpWindow* Window() { return h_.Frame().HelpDispatcher().Window(); }
    // The page shown, with its anchor: "model.html", "scan.html#revert".
    QString Shown() {
        // Handles the queued F1 or help request before the window is read.
        QApplication::processEvents();
        // Returns an empty string when no help window is visible, so "nothing shown" compares as
        // "".
        if (!Window() || !Window()->isVisible()) return {};
        const QUrl url = Window()->Page();
        // For example, a URL ending in scan.html with fragment revert gives "scan.html#revert".
        return url.fileName() + (url.hasFragment() ? "#" + url.fragment() : QString());
    }
    // The key goes to the focus widget, which may be a child that `widget` passed focus to.
    static void PressF1(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    }
    // Opens the dialog, presses F1 on the widget `target` returns, and records the page shown. It
    // then rejects, so the dialog closes and RunDialog returns. EXPECT_TRUE is used because ASSERT
    // cannot be used in a function that returns a value. The result is empty when the dialog never
    // opened.
    template <class D>
    QString F1In(int command, const std::function<QWidget*(D&)>& target) {
        QString shown;
        EXPECT_TRUE(h_.RunDialog<D>(command, [&](D& dlg) {
            PressF1(target(dlg));
            shown = Shown();
            dlg.reject();
        }));
        return shown;
    }

    GuiHarness h_;
};

TEST_F(Help, F1InDialogsOpensTheirPages) {
    EXPECT_EQ(F1In<CModelDlg>(cmd::Model, [](CModelDlg& d) { return d.focusWidget(); }),
              "model.html");
    // An ASSERT because Window() is dereferenced on the next line.
    ASSERT_TRUE(Window());
    // The page itself came out of the compiled help.
    EXPECT_EQ(Window()->Browser()->documentTitle(), "Model");
    // F1 on the revert list opens the scan page at its revert anchor.
    EXPECT_EQ(F1In<CScanDlg>(cmd::Scan, [](CScanDlg& d) { return d.RevertList(); }),
              "scan.html#revert");
    // Key 1 holds Monitor: its list opens the function's own paragraph.
    EXPECT_EQ(F1In<CKeyDlg>(cmd::Key, [](CKeyDlg& d) { return d.KeyList(1); }),
              "key-assignment.html#monitor");
    // A list of the DTMF page names its field; the tab strip its page.
    EXPECT_EQ(F1In<CDtmfDlg>(cmd::Dtmf,
                             [](CDtmfDlg& d) { return d.EncDecPage()->List(DtmfList::CallAlert); }),
              "dtmf.html#call-alert");
    EXPECT_EQ(F1In<CDtmfDlg>(cmd::Dtmf,
                             [](CDtmfDlg& d) {
                                 // The page is switched before the tab strip takes the focus, so
                                 // F1 names the memories page.
                                 d.Tabs()->setCurrentIndex(1);
                                 return d.Tabs()->findChild<QTabBar*>();
                             }),
              "dtmf.html#memories");
}

// As the program runs a dialog: modal. The help window belongs to it, so the dialog does not
// block it, and it does not block the dialog.
TEST_F(Help, HelpOverAModalDialogIsUsableAndClosesWithIt) {
    QString shown;
    bool besideDialog = false;
    // This runner calls exec, so the dialog is truly modal. The queued lambda then runs inside
    // exec's own event loop, after the dialog is up.
    MessageService::SetDialogRunner([&](QDialog& d) {
        QTimer::singleShot(0, &d, [&] {
            QTest::keyClick(&d, Qt::Key_F1);
            shown = Shown();
            // All three must hold together: the help window's parent is the dialog, the window is
            // visible, and the dialog is still the active modal widget.
            besideDialog = Window() && Window()->parentWidget() == &d && Window()->isVisible() &&
                           QApplication::activeModalWidget() == &d;
            // Ends exec, so trigger() below returns.
            d.reject();
        });
        return d.exec();
    });
    // Returns only once the runner's exec has finished.
    h_.Frame().Action(cmd::Scan)->trigger();
    MessageService::SetDialogRunner({});
    EXPECT_EQ(shown, "scan.html");
    EXPECT_TRUE(besideDialog);
    // Once the dialog is gone, no help window is left.
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(Help, HelpTopicsOpensTheContents) {
    // Help topics opens the contents on the first tab, titled as the compiled help gives it.
    h_.Frame().Action(cmd::HelpTopics)->trigger();
    EXPECT_EQ(Shown(), "index.html");
    EXPECT_EQ(Window()->Tabs()->currentIndex(), 0);
    EXPECT_EQ(Window()->Browser()->documentTitle(), "Tarnwick help");
}

TEST_F(Help, SearchFindsThePageAndOpensIt) {
    h_.Frame().Action(cmd::HelpTopics)->trigger();
    auto* query = Window()->findChild<QLineEdit*>("helpQuery");
    auto* results = Window()->findChild<QListWidget*>("helpResults");
    // The results come back asynchronously, so the test waits for them for up to 10000 ms.
    QTest::keyClicks(query, "dialout");
    QTest::keyClick(query, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return results->count() > 0; }, 10000));
    QStringList titles;
    for (int i = 0; i < results->count(); ++i) titles << results->item(i)->text();
    EXPECT_TRUE(titles.contains("Troubleshooting")) << titles.join(", ").toStdString();
    // Activates the found item as a person would; value(0) yields null when nothing matched.
    emit results->itemActivated(results->findItems("Troubleshooting", Qt::MatchExactly).value(0));
    EXPECT_EQ(Shown(), "troubleshooting.html");
}

TEST_F(Help, ContextsWithoutAPageOpenTheContents) {
    // 123456 stands for a context with no page, and it falls back to the contents.
    h_.Frame().HelpDispatcher().ShowContext(123456);
    EXPECT_EQ(Shown(), "index.html");
    // The About box has no number of its own.
    EXPECT_EQ(F1In<CAboutDlg>(cmd::About, [](CAboutDlg& d) { return d.focusWidget(); }),
              "index.html");
}

TEST_F(Help, F1OverAMenuEntryAndInTheForm) {
    QMenu* program = h_.Frame().Menu(3);
    // The menu must be showing before an entry can become active.
    program->popup(QPoint(0, 0));
    QApplication::processEvents();
    // F1 applies to the highlighted entry, here Write.
    program->setActiveAction(h_.Frame().Action(cmd::Write));
    QTest::keyClick(program, Qt::Key_F1);
    EXPECT_EQ(Shown(), "write.html");
    // Closed so the popup does not catch later keys.
    program->close();

    // The popup took the activation; the main window needs it back for the form's F1.
    QApplication::setActiveWindow(&h_.Frame());
    h_.View().FocusCell({2, Column::Rx});
    PressF1(QApplication::focusWidget());
    EXPECT_EQ(Shown(), "channel-form.html#rx");
}

TEST_F(Help, TheMemoryMapGridSwallowsF1) {
    // Starts as "unset", so an empty result can only come from Shown() after F1.
    QString shown = "unset";
    ASSERT_TRUE(h_.RunDialog<CMemoryMapDlg>(cmd::MemoryMap, [&](CMemoryMapDlg& dlg) {
        PressF1(dlg.Grid());
        shown = Shown();
        dlg.reject();
    }));
    EXPECT_EQ(shown, "");
}

}  // namespace
}  // namespace tarnwick::test
