/*
 * Drives the SmarTrunk settings dialog on a harness set up as a trunking board, checking each
 * field's effect on the board data block. Fields write their text form into the block as soon as
 * they are committed. Bad entries are refused or limited, Cancel leaves the block as it was, and
 * Alt+O accepts. A second test checks that a warning question comes first and that the command is
 * hidden when the device is not a trunking board.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "GuiHarness.h"
#include "core/app/MenuRules.h"
#include "core/text/TextIds.h"
#include "core/trunking/BoardFields.h"
#include "gui/CSmarTrunkDlg.h"
#include "gui/SpinEdit.h"

namespace tarnwick::test {
namespace {

// Ctrl+A then Delete empties the field so the typed text replaces it. The Tab goes to whichever
// widget holds focus, which may be an inner editor rather than the field itself.
void TypeInto(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // leaves it, so commits
}

// Always edits column 1 of the row. F2 opens the cell editor, and Ctrl+A selects the old text so
// the typed text replaces it.
void EditCell(QTableWidget* grid, int row, const QString& text) {
    grid->setFocus();
    grid->setCurrentCell(row, 1);
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the grid commits once the key is through
}

class SmarTrunkGui : public ::testing::Test {
protected:
    // The device-type byte is set before UpdateMenus so that the SmarTrunk command is shown and
    // enabled when a test triggers it.
    SmarTrunkGui() {
        h.UseIdentity("RB180", 0x31);
        h.Image()[off::DeviceType] = kDeviceTrunkingBoard;
        h.Frame().UpdateMenus();
    }
    // Gives the board block's characters from offset on, for example "001F" at board::SystemId
    // after system ID 31.
    std::string Block(std::size_t offset, std::size_t length) {
        return h.Doc().Board().Chars().substr(offset, length);
    }
    GuiHarness h;
};

TEST_F(SmarTrunkGui, FieldsFollowTheirRulesAndCancelRestoresTheBlock) {
    // A copy taken before any edit, so the check after Cancel can cover the whole block.
    const BoardDataBlock before = h.Doc().Board();
    ASSERT_TRUE(h.RunDialog<CSmarTrunkDlg>(cmd::SmarTrunkSettings, [&](CSmarTrunkDlg& d) {
        auto* primary = static_cast<QLineEdit*>(d.Field("board.primary_code"));
        // "12" is too short: the field shows "0000" again, while "1234" is stored two characters
        // per digit as "01020304".
        TypeInto(primary, "12");
        EXPECT_EQ(primary->text(), "0000");
        EXPECT_EQ(h.Focus(), primary) << "an incomplete code takes the focus back";
        TypeInto(primary, "1234");
        EXPECT_EQ(Block(board::PrimaryCode, 8), "01020304");
        // Committing a lower block copies it into the upper field; an upper block of 0200 is then
        // cut down to 0119.
        TypeInto(d.Field("board.lower_block"), "0100");
        auto* upper = static_cast<QLineEdit*>(d.Field("board.upper_block"));
        EXPECT_EQ(upper->text(), "0100");
        TypeInto(upper, "0200");
        EXPECT_EQ(upper->text(), "0119");
        auto* id = static_cast<SpinEdit*>(d.Field("board.system_id"));
        // 45 is above the limit and becomes 31, stored as hex "001F"; stepping up from 31 gives 0.
        TypeInto(id, "45");
        EXPECT_EQ(id->Text(), "31");
        EXPECT_EQ(Block(board::SystemId, 4), "001F");
        id->stepBy(1);
        EXPECT_EQ(id->Text(), "0") << "the up-down wraps";
        auto* kill = static_cast<QComboBox*>(d.Field("board.radio_kill"));
        kill->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to make the
        // list commit.
        emit kill->activated(1);
        EXPECT_EQ(Block(board::RadioKill, 4), "0001");

        d.Tabs()->setCurrentIndex(1);
        // A speed dial is stored right-aligned in 16 characters, padded with F: "12345" becomes
        // "FFFFFFFFFFF12345".
        EditCell(d.SpeedDials(), 0, "12345");
        EXPECT_EQ(Block(board::SpeedDial, 16), "FFFFFFFFFFF12345");
        EXPECT_EQ(d.SpeedDials()->item(0, 1)->text(), "12345");
        d.Tabs()->setCurrentIndex(2);
        // Code row 3 sits 12 characters into the code table, four per row. The short "042" is
        // stored as "000F" and the cell is left blank.
        EditCell(d.Codes(), 3, "042");
        EXPECT_EQ(Block(board::CodeTable + 12, 4), "000F");
        EXPECT_EQ(d.Codes()->item(3, 1)->text(), "");
        EditCell(d.Codes(), 3, "0421");
        EXPECT_EQ(d.Codes()->item(3, 1)->text(), "0421");
        d.CancelButton()->click();
    }));
    EXPECT_EQ(h.Doc().Board(), before);

    // A second run shows that accepting keeps the edit: system tone 9 is stored as "0006".
    ASSERT_TRUE(h.RunDialog<CSmarTrunkDlg>(cmd::SmarTrunkSettings, [&](CSmarTrunkDlg& d) {
        TypeInto(d.Field("board.system_tone"), "9");
        QTest::keyClick(h.Focus(), Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }));
    EXPECT_EQ(Block(board::SystemTone, 4), "0006");
}

TEST_F(SmarTrunkGui, AskedFirstAndOnlyWithABoard) {
    // Cancel at the first question means the dialog never runs, and exactly one message appears.
    h.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(h.RunDialog<CSmarTrunkDlg>(cmd::SmarTrunkSettings, [](CSmarTrunkDlg&) {}));
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(h.messages[0].text, Tr(txt::SmarTrunkQuestion));
    EXPECT_EQ(h.messages[0].caption, Tr(txt::WarningCaption));

    // Without the trunking device type, the action is hidden and the command does not open the
    // dialog.
    h.Image()[off::DeviceType] = 0;
    h.Frame().UpdateMenus();
    EXPECT_FALSE(h.Frame().Action(cmd::SmarTrunkSettings)->isVisible());
    EXPECT_FALSE(h.RunDialog<CSmarTrunkDlg>(cmd::SmarTrunkSettings, [](CSmarTrunkDlg&) {}));
}

}  // namespace
}  // namespace tarnwick::test
