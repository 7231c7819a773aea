/*
 * Drives the memory map dialog opened by the Ctrl+M command twice with the same edits, once closed
 * by Cancel and once by OK, to show that typed bytes reach the configuration image only on OK. The
 * shared edit lambda types a byte at address 0x000, empties the byte at 0x00F, types and escapes
 * at 0x262, and presses Left on the first address. After the OK run, exactly the two bytes 0x000
 * and 0x00F differ from the starting image.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "GuiHarness.h"
#include "core/app/MenuRules.h"
#include "gui/CMemoryMapDlg.h"

namespace tarnwick::test {
namespace {

TEST(MemoryMapGui, TypedBytesLandOnOkOnly) {
    GuiHarness h;
    h.UseIdentity("RB180", 0x31, 11);
    const ConfigImage before = h.Image();

    // Both runs use this lambda, so the closing button is the only thing that differs between
    // them.
    auto edit = [](CMemoryMapDlg& map) {
        // The dialog opens on address 0x000, which the grid shows in cell {128, 1}.
        EXPECT_EQ(map.Current(), (MapCell{128, 1}));
        EXPECT_EQ(map.AddressLine()->text().left(4), "0000");
        QTest::keyClicks(map.Grid(), "5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Return commits the typed byte and moves the cursor one column to the right.
        EXPECT_EQ(map.Current(), (MapCell{128, 2}));
        map.SetCurrent(MapCellOf(0x00F));
        QTest::keyClick(map.Grid(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // empty is FF
        EXPECT_EQ(map.Current(), MapCellOf(0x010));
        map.SetCurrent(MapCellOf(0x262));
        EXPECT_TRUE(map.AddressLine()->text().contains("scan.dwell_time"));
        QTest::keyClicks(map.Grid(), "a");
        // Escape drops the pending "a" and puts the stored text back in the cell, so nothing is
        // written for 0x262.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // put back
        // QTableWidget::item takes zero-based indices, while MapCell counts from one.
        EXPECT_EQ(map.Grid()->item(MapCellOf(0x262).row - 1, MapCellOf(0x262).column - 1)->text(),
                  "06");
        map.SetCurrent(MapCellOf(0));
        QTest::keyClick(map.Grid(), Qt::Key_Left);  // address 0x000 stays
        EXPECT_EQ(map.Current(), MapCellOf(0));
    };
    EXPECT_EQ(h.Frame().Action(cmd::MemoryMap)->shortcut(), QKeySequence("Ctrl+M"));
    ASSERT_TRUE(h.RunDialog<CMemoryMapDlg>(cmd::MemoryMap, [&](CMemoryMapDlg& map) {
        edit(map);
        map.CancelButton()->click();
    }));
    EXPECT_EQ(h.Image(), before);

    ASSERT_TRUE(h.RunDialog<CMemoryMapDlg>(cmd::MemoryMap, [&](CMemoryMapDlg& map) {
        edit(map);
        map.OkButton()->click();
    }));
    // The escaped edit at 0x262 and the Left press leave no trace, so only two bytes change.
    ConfigImage expected = before;
    expected[0x000] = 0x05;
    expected[0x00F] = 0xFF;
    EXPECT_EQ(h.Image(), expected);
}

}  // namespace
}  // namespace tarnwick::test
