/*
 * Tests the function port dialog: picking a device type must show or hide the trunking menu
 * entries while the dialog is still open; port lists must leave out codes another port holds;
 * Cancel must undo every change. Visible turns a menu into the ordered ids of its shown entries,
 * so a whole menu can be compared with a baseline recorded before the dialog opened. Choose stands
 * in for a person's pick in a list. Each test builds its own GuiHarness, so no menu state carries
 * over between tests.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

#include "GuiHarness.h"
#include "core/app/MenuRules.h"
#include "core/trunking/FunctionPort.h"
#include "gui/CFunctionPortDlg.h"

namespace tarnwick::test {
namespace {

// The commands a menu shows, in order.
std::vector<int> Visible(QMenu* menu) {
    // Each action's objectName holds its command number as text. Hidden entries and separators are
    // skipped, so the vector lists exactly what a person would see, in menu order.
    std::vector<int> ids;
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator()) ids.push_back(a->objectName().toInt());
    return ids;
}

// setCurrentIndex alone does not emit activated, the signal for a user's pick. Emitting it by hand
// runs the dialog's handler, just as a click in the list would.
void Choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

TEST(FunctionPortGui, DeviceTypeThreeBringsTheTrunkingEntriesAtOnce) {
    GuiHarness h;
    h.UseIdentity("RB180", 0x31);
    // Baselines taken before any dialog runs; later expectations are built from them and compared
    // whole.
    const std::vector<int> edit = Visible(h.Frame().Menu(2));
    const std::vector<int> program = Visible(h.Frame().Menu(3));
    EXPECT_FALSE(h.Frame().Action(cmd::SmarTrunkSettings)->isVisible());

    ASSERT_TRUE(h.RunDialog<CFunctionPortDlg>(cmd::FunctionPort, [&](CFunctionPortDlg& d) {
        Choose(d.Device(), 3);
        // The menus follow before the dialog closes.
        std::vector<int> withBoard = edit;
        // Expected menu 2: the baseline with SmarTrunkSettings inserted directly after the
        // FunctionPort entry.
        withBoard.insert(std::find(withBoard.begin(), withBoard.end(), cmd::FunctionPort) + 1,
                         cmd::SmarTrunkSettings);
        EXPECT_EQ(Visible(h.Frame().Menu(2)), withBoard);
        std::vector<int> programWithBoard = program;
        // Expected menu 3: the baseline with the three board entries inserted after MemoryMap, in
        // this order.
        programWithBoard.insert(
            std::find(programWithBoard.begin(), programWithBoard.end(), cmd::MemoryMap) + 1,
            {cmd::BoardRead, cmd::BoardWrite, cmd::BoardAlignment});
        EXPECT_EQ(Visible(h.Frame().Menu(3)), programWithBoard);
        EXPECT_EQ(h.Image()[off::FunctionCodes], 38);
        EXPECT_FALSE(d.Port(1)->isEnabled());
        // The expected text is two language texts joined, with nothing between them.
        EXPECT_EQ(d.Port(3)->currentText(), Tr(3019003) + Tr(3017021));
        EXPECT_TRUE(d.Ignition()->isEnabled());
        d.OkButton()->click();
    }));
    EXPECT_TRUE(State().smarTrunkInUse);
    // After OK with device type 3, row 1's Rx cell is expected to show text 3019155.
    EXPECT_EQ(h.View().Model().data(h.View().Model().IndexOf({1, Column::Rx}), Qt::DisplayRole),
              Tr(3019155))
        << "row 1 becomes the trunking row";

    ASSERT_TRUE(h.RunDialog<CFunctionPortDlg>(cmd::FunctionPort, [&](CFunctionPortDlg& d) {
        // Switching back to type 1 must hide the settings entry at once, and grey and uncheck the
        // ignition box while the dialog is still open.
        Choose(d.Device(), 1);
        EXPECT_FALSE(h.Frame().Action(cmd::SmarTrunkSettings)->isVisible());
        EXPECT_FALSE(d.Ignition()->isEnabled());
        EXPECT_FALSE(d.Ignition()->isChecked());
        d.OkButton()->click();
    }));
    EXPECT_FALSE(State().smarTrunkInUse);
    // After OK, both menus must match their baselines exactly, entry for entry.
    EXPECT_EQ(Visible(h.Frame().Menu(2)), edit);
    EXPECT_EQ(Visible(h.Frame().Menu(3)), program);
    EXPECT_EQ(h.Image()[off::TrunkGroupCount], 1);
}

TEST(FunctionPortGui, LinesOfferWhatNoOtherLineHoldsAndCancelRestores) {
    GuiHarness h;
    h.UseIdentity("RB180", 0x31);
    // The device type is set before the snapshot, so `before` includes it. Opening the dialog then
    // changes the image, as the check on FunctionCodes + 2 shows, and Cancel has to undo that too.
    h.Image()[off::DeviceType] = 4;  // opening rewrites the lines even before any choice
    const ConfigImage before = h.Image();
    ASSERT_TRUE(h.RunDialog<CFunctionPortDlg>(cmd::FunctionPort, [&](CFunctionPortDlg& d) {
        EXPECT_EQ(h.Image()[off::FunctionCodes + 2], 37);
        Choose(d.Device(), 0);
        EXPECT_TRUE(d.Port(2)->isEnabled());
        QComboBox* port3 = d.Port(3);
        // findData locates the list entry whose item data is the function code 9. The code picked
        // for port 3 is expected at FunctionCodes + 2.
        Choose(port3, port3->findData(9));
        EXPECT_EQ(h.Image()[off::FunctionCodes + 2], 9);
        // Port 4 must not offer 9, which port 3 now holds, nor 38.
        EXPECT_EQ(d.Port(4)->findData(9), -1) << "held by port 3";
        EXPECT_EQ(d.Port(4)->findData(38), -1);
        Choose(d.Port(2), d.Port(2)->findData(0));
        // Setting port 2 to code 0 is expected to move port 1 to 38 as well.
        EXPECT_EQ(d.Port(1)->currentData().toInt(), 38) << "the control line goes with it";
        d.Ignition()->click();
        EXPECT_EQ(h.Image()[off::FunctionPortExtra], 1);
        d.CancelButton()->click();
    }));
    // The whole image is compared, including the bytes the dialog rewrote when it opened.
    EXPECT_EQ(h.Image(), before);
}

}  // namespace
}  // namespace tarnwick::test
