/*
 * Drives the hidden service sheet (CHidden) through the GUI harness. The first test checks that
 * the ServiceSettings command is visible and the sheet opens only with the service command line
 * and with bit 0x40 of Flags clear (0x3F leaves it clear, 0x7F sets it). The second edits four
 * pages (function ports, channels, keys, emergency) and checks that each edit lands in the image
 * at once. It then shows that Cancel puts back the whole image while OK keeps the edits. The
 * helpers set up the RB180 image, pick combo entries as a user would, and type into fields,
 * leaving them with Tab.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "GuiHarness.h"
#include "core/app/MenuRules.h"
#include "core/features/Emergency.h"
#include "core/trunking/FunctionPort.h"
#include "gui/CHidden.h"
#include "gui/CHiddenEmerDlg.h"
#include "gui/CHiddenFuncDlg.h"
#include "gui/CHiddenKeyDlg.h"
#include "gui/CHiddenModelChDlg.h"
#include "gui/SpinEdit.h"

namespace tarnwick::test {
namespace {

// Passed as the harness's command line to turn on service mode; an empty list leaves it off.
const QStringList kServiceCommandLine = {"Pumcqymm", "Lrfyfdlqh"};
// Tab indexes of the sheet's pages; page 0 holds the function ports.
constexpr int kChannelsTab = 1, kKeysTab = 3, kEmergencyTab = 4;

// An RB180 whose capability bit is clear, as a service technician would open it.
void UseServiceImage(GuiHarness& h) {
    h.UseIdentity("RB180", 0x31);
    h.Image()[off::Flags] = 0x3F;
}

void Choose(QComboBox* list, int index) {
    // setCurrentIndex does not emit activated, so it is emitted by hand to reach the handlers that
    // react to a user's pick.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Types into a field of the shown page and leaves it with Tab, as a person would.
void TypeInto(QWidget* field, const QString& text) {
    field->setFocus();
    QApplication::processEvents();
    // Ctrl+A selects the old text so the typed text replaces it; keys go to the widget that
    // actually holds focus, which may not be field itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
}

TEST(ServiceSheetGui, OpensOnlyInServiceModeWhileTheCapabilityBitIsClear) {
    struct Case {
        bool serviceMode;
        std::uint8_t flags;
        bool opens;
    };
    for (const Case c :
         {Case{true, 0x3F, true}, Case{true, 0x7F, false}, Case{false, 0x3F, false}}) {
        GuiHarness h({c.serviceMode ? kServiceCommandLine : QStringList{}, QString()});
        UseServiceImage(h);
        h.Image()[off::Flags] = c.flags;
        // Emitting aboutToShow makes the menu update its items' visibility without opening it.
        emit h.Frame().Menu(2)->aboutToShow();
        EXPECT_EQ(h.Frame().Action(cmd::ServiceSettings)->isVisible(), c.opens);
        bool focusOnTabs = false;
        // RunDialog reports whether the sheet opened; the callback records whether focus started
        // inside the tab strip, then closes it.
        EXPECT_EQ(h.RunDialog<CHidden>(cmd::ServiceSettings,
                                       [&](CHidden& d) {
                                           focusOnTabs = d.Tabs()->isAncestorOf(h.Focus());
                                           d.reject();
                                       }),
                  c.opens)
            << c.serviceMode << " " << int(c.flags);
        EXPECT_EQ(focusOnTabs, c.opens) << "the tab strip takes the focus";
    }
}

TEST(ServiceSheetGui, EditsTheImageAndCancelBringsTheWholeImageBack) {
    GuiHarness h({kServiceCommandLine, QString()});
    UseServiceImage(h);
    // Logic 2 makes the emergency page open with horn time greyed, as the edit expects.
    h.Image()[off::EmergencyHornLogic] = 2;
    const ConfigImage before = h.Image();
    auto edit = [&](CHidden& d) {
        // Port 1 to trunking control: port 2 becomes its busy line.
        auto* ports = static_cast<CHiddenFuncDlg*>(d.Page(0));
        Choose(ports->Port(1), ports->Port(1)->findData(kTrunkControl));
        EXPECT_EQ(h.Image()[off::FunctionCodes + 1], kTrunkBusy);
        EXPECT_EQ(ports->Port(2)->currentData().toInt(), kTrunkBusy);

        // A code of 17 stores code 1 with the scrambler on.
        d.Tabs()->setCurrentIndex(kChannelsTab);
        auto* channels = static_cast<CHiddenModelChDlg*>(d.Page(kChannelsTab));
        // Writes a raw value and reloads the page so the code field starts from it.
        h.Image()[0x03E] = 0x52;
        channels->Refresh();
        TypeInto(channels->Code(2), "17");
        EXPECT_EQ(h.Image()[0x03E], 0x0A);
        EXPECT_TRUE(channels->Scrambler(2)->isChecked());
        EXPECT_EQ(channels->Code(2)->Text(), "1");

        d.Tabs()->setCurrentIndex(kKeysTab);
        auto* keys = static_cast<CHiddenKeyDlg*>(d.Page(kKeysTab));
        Choose(keys->Key(0), keys->Key(0)->findData(6));
        EXPECT_EQ(h.Image()[0x240], 6);
        // Enter moves on through the page's fields, from the last one to OK.
        keys->Key(4)->setFocus();
        QTest::keyClick(keys->Key(4), Qt::Key_Return);
        EXPECT_EQ(h.Focus(), keys->Key(5));
        QTest::keyClick(keys->Key(5), Qt::Key_Return);
        EXPECT_EQ(h.Focus(), d.OkButton());
        EXPECT_TRUE(d.isVisible());

        // The horn time opens greyed with pulse logic; continuous lets 45 in as 30.
        d.Tabs()->setCurrentIndex(kEmergencyTab);
        auto* emergency = static_cast<CHiddenEmerDlg*>(d.Page(kEmergencyTab));
        EXPECT_FALSE(emergency->HornTime()->isEnabled());
        Choose(emergency->HornLogic(), 0);
        ASSERT_TRUE(emergency->HornTime()->isEnabled());
        TypeInto(emergency->HornTime(), "45");
        EXPECT_EQ(h.Image()[off::EmergencyHornTime], 30);
        EXPECT_EQ(emergency->HornTime()->Text(), "30");
    };
    // The same edits run twice, once closed with Cancel and once with Return on OK.
    ASSERT_TRUE(h.RunDialog<CHidden>(cmd::ServiceSettings, [&](CHidden& d) {
        edit(d);
        QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
    }));
    EXPECT_TRUE(h.Image() == before) << "Cancel restores every page's changes";

    ASSERT_TRUE(h.RunDialog<CHidden>(cmd::ServiceSettings, [&](CHidden& d) {
        edit(d);
        d.OkButton()->setFocus();
        QTest::keyClick(d.OkButton(), Qt::Key_Return);
    }));
    // Port 1 is stored at FunctionCodes + 0, just before port 2's busy code at + 1.
    EXPECT_EQ(h.Image()[off::FunctionCodes], kTrunkControl);
    EXPECT_EQ(h.Image()[off::EmergencyHornTime], 30);
}

}  // namespace
}  // namespace tarnwick::test
