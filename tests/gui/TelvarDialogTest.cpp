/*
 * Drives the Telvar dialog and checks that each field commits to the configuration image as it is
 * left. Limits are applied, and one field is filled or cleared from another. Cancel restores the
 * image and OK keeps the edits. A second test checks that the Telvar and function port commands
 * are greyed when the flags byte is cleared.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "GuiHarness.h"
#include "core/app/MenuRules.h"
#include "core/features/Telvar.h"
#include "gui/CTelvarDlg.h"
#include "gui/SpinEdit.h"

namespace tarnwick::test {
namespace {

// Returning, rather than tabbing, commits the field and moves the focus on. Empty text is typed as
// a Delete of the selected contents.
void TypeInto(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // moves on, so commits
}

TEST(TelvarGui, FieldsCommitAsTheyAreLeftAndCancelRestores) {
    GuiHarness h;
    h.UseIdentity("RB180", 0x31, 11);
    EXPECT_TRUE(h.Frame().Action(cmd::Telvar)->isEnabled());
    EXPECT_TRUE(h.Frame().Action(cmd::FunctionPort)->isEnabled());
    // A snapshot taken so the Cancel run can be compared with the whole image.
    const ConfigImage before = h.Image();

    // Both runs make the same edits. A fleet of 50 is raised to 100 and fills the ID with 1000,
    // and a delay of 7000 is cut to 400 and stepped to 401. The image then holds fleet 1, ID 1 and
    // delay low byte 0x91.
    auto edit = [&](CTelvarDlg& d) {
        TypeInto(d.Fleet(), "50");
        EXPECT_EQ(d.Fleet()->text(), "100");
        EXPECT_EQ(d.Id()->text(), "1000");  // a fleet brings an ID
        EXPECT_EQ(QApplication::focusWidget(), d.Id());
        TypeInto(d.Delay(), "7000");
        EXPECT_EQ(d.Delay()->Text(), "400");
        d.Delay()->stepBy(1);
        EXPECT_EQ(d.Delay()->Text(), "401");
        d.Baud()->setFocus();
        // Return on the baud list wraps the focus round to the fleet field.
        QTest::keyClick(d.Baud(), Qt::Key_Return);  // from the list back to the fleet
        EXPECT_EQ(QApplication::focusWidget(), d.Fleet());
        EXPECT_EQ(h.Image()[off::TelvarFleet], 1);
        EXPECT_EQ(h.Image()[off::TelvarId], 1);
        EXPECT_EQ(h.Image()[off::TelvarDelay], 0x91);  // 401 = 0x0191
    };
    ASSERT_TRUE(h.RunDialog<CTelvarDlg>(cmd::Telvar, [&](CTelvarDlg& d) {
        edit(d);
        d.CancelButton()->click();
    }));
    EXPECT_EQ(h.Image(), before);

    // In the OK run the ID is also emptied, which empties the fleet. They are stored as 0xFF and
    // 0, while the delay keeps its high byte 0x01 from 401.
    ASSERT_TRUE(h.RunDialog<CTelvarDlg>(cmd::Telvar, [&](CTelvarDlg& d) {
        edit(d);
        TypeInto(d.Id(), "");  // clearing the ID clears the fleet
        EXPECT_EQ(d.Fleet()->text(), "");
        d.OkButton()->click();
    }));
    EXPECT_EQ(h.Image()[off::TelvarFleet], 0xFF);
    EXPECT_EQ(h.Image()[off::TelvarId], 0);
    EXPECT_EQ(h.Image()[off::TelvarDelay + 1], 0x01);
}

TEST(TelvarGui, GreyWithoutTheCapability) {
    GuiHarness h;
    h.UseIdentity("RB180", 0x31, 11);
    // With the flags byte zero, UpdateMenus disables both the Telvar and function port actions.
    h.Image()[off::Flags] = 0x00;
    h.Frame().UpdateMenus();
    EXPECT_FALSE(h.Frame().Action(cmd::Telvar)->isEnabled());
    EXPECT_FALSE(h.Frame().Action(cmd::FunctionPort)->isEnabled());
}

}  // namespace
}  // namespace tarnwick::test
