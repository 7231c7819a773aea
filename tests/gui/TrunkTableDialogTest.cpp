/*
 * Tests the trunk table dialog, opened from the detail buttons of the channel view. Cells are
 * typed into through their editors, and the encoded entries are checked in the configuration
 * image. Row deletion, row and group copies, and the transmit frequency and encode tone dialogs
 * are each checked for their effect on the table. One runner serves both the table and the dialogs
 * it opens, by telling them apart with dynamic_cast. Cancel restores the image, and a conventional
 * row opens the channel dialog instead.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "GuiHarness.h"
#include "core/model/Frequency.h"
#include "core/trunking/TrunkTable.h"
#include "gui/CChannelDlg.h"
#include "gui/CEncodeToneDlg.h"
#include "gui/CTrunkCopyDlg.h"
#include "gui/CTrunkTableDlg.h"
#include "gui/CTxFreqDlg.h"
#include "gui/ChannelEditors.h"
#include "gui/TrunkTableModel.h"

namespace tarnwick::test {
namespace {

class TrunkTableGui : public ::testing::Test {
protected:
    // Marks the device as a trunking board with two groups, then reloads the view so its rows and
    // detail buttons reflect those bytes.
    TrunkTableGui() {
        h.UseIdentity("RB180", 0x31);
        h.Image()[off::DeviceType] = kDeviceTrunkingBoard;
        h.Image()[off::TrunkGroupCount] = 2;
        h.View().Reload();
    }
    // Puts the focus on a cell of the table and types into it, then Tab.
    static void Type(CTrunkTableDlg& d, TrunkCell cell, const QString& keys) {
        // An editor is opened only if the cell has no index widget already. processEvents lets the
        // editor take focus before the keys are sent, and Tab commits it.
        d.Table()->setFocus();
        const QModelIndex index = d.Model().IndexOf(cell);
        d.Table()->setCurrentIndex(index);
        if (!d.Table()->indexWidget(index)) d.Table()->edit(index);
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Text as the model shows it, for example "450.12500" for a typed "450.125", and empty for an
    // unused row.
    static QString Shown(CTrunkTableDlg& d, TrunkCell cell) {
        return d.Model().data(d.Model().IndexOf(cell), Qt::DisplayRole).toString();
    }
    GuiHarness h;
};

TEST_F(TrunkTableGui, TrunkingRowsOpenTheirGroupsTableAndCancelUndoesIt) {
    const ConfigImage before = h.Image();
    ASSERT_TRUE(h.RunDialogOn<CTrunkTableDlg>(
        [&] { h.View().DetailButton(2)->click(); },
        [&](CTrunkTableDlg& d) {
            // Detail button 2 opens group 2, and the caption names that group.
            EXPECT_EQ(d.windowTitle(), Qs(TrunkTableCaption(2)));
            EXPECT_EQ(d.Model().Group(), 2);
            Type(d, {1, TrunkColumn::Rx}, "450.125");
            Type(d, {1, TrunkColumn::Tx}, "455.125");
            // 450.125 MHz is stored so that it decodes to 45012500, that is, in units of 10 Hz.
            EXPECT_EQ(DecodeFrequency(h.Image().TrunkEntry(2, 1).Data()), 45012500u);
            EXPECT_EQ(Shown(d, {1, TrunkColumn::Power}), Tr(3013015));
            Type(d, {2, TrunkColumn::Rx}, "451");
            // The beat shift list sets bit 0 of byte 12 only.
            d.Table()->setCurrentIndex(d.Model().IndexOf({1, TrunkColumn::BeatShift}));
            QApplication::processEvents();
            auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
            ASSERT_TRUE(list);
            // The byte is read before the change, so the check proves that only bit 0 is added and
            // the other bits are kept.
            const std::uint8_t byte12 = h.Image().TrunkEntry(2, 1)[12];
            list->setCurrentIndex(1);
            EXPECT_EQ(h.Image().TrunkEntry(2, 1)[12], byte12 | 0x01);
            // Ctrl+D on row 1: row 2 moves up.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
            QApplication::processEvents();
            // After deleting row 1, the 451 that was typed into row 2 shows in row 1, and row 2 is
            // blank.
            EXPECT_EQ(Shown(d, {1, TrunkColumn::Rx}), "451.00000");
            EXPECT_EQ(Shown(d, {2, TrunkColumn::Rx}), "");
            d.CancelButton()->click();
        }));
    // Cancel undoes the frequencies, the beat shift bit and the deletion alike.
    EXPECT_EQ(h.Image(), before);

    ASSERT_TRUE(h.RunDialogOn<CTrunkTableDlg>([&] { h.View().DetailButton(1)->click(); },
                                              [&](CTrunkTableDlg& d) {
                                                  Type(d, {1, TrunkColumn::Rx}, "452");
                                                  d.OkButton()->click();
                                              }));
    // OK keeps the edit: 452 MHz decodes to 45200000.
    EXPECT_EQ(DecodeFrequency(h.Image().TrunkEntry(1, 1).Data()), 45200000u);
    // The hidden button opens the group last opened.
    auto* hidden = h.View().findChild<QPushButton*>("1288");
    ASSERT_TRUE(hidden);
    ASSERT_TRUE(h.RunDialogOn<CTrunkTableDlg>([&] { hidden->click(); },
                                              [&](CTrunkTableDlg& d) {
                                                  EXPECT_EQ(d.Model().Group(), 1);
                                                  d.CancelButton()->click();
                                              }));
}

TEST_F(TrunkTableGui, RowAndGroupCopies) {
    // One runner for the table and the copy dialogs over it: row copies until cancelled (to
    // row 0, that is row 1, then to row 40, that is row 16), then group 1 to group 9, that is
    // the last group in use.
    const std::vector<QString> targets = {"0", "40", "", "9"};
    // Counts copy dialogs; each one takes the next entry of targets.
    std::size_t copies = 0;
    ASSERT_TRUE(h.RunDialogOn<QDialog>(
        [&] { h.View().DetailButton(1)->click(); },
        [&](QDialog& dialog) {
            if (auto* c = dynamic_cast<CTrunkCopyDlg*>(&dialog)) {
                const QString target = targets.at(copies++);
                // An empty target cancels, which ends the row copies.
                if (target.isEmpty()) return c->CancelButton()->click();
                QTest::keyClicks(c->Target(), target);
                return c->OkButton()->click();
            }
            auto& d = dynamic_cast<CTrunkTableDlg&>(dialog);
            Type(d, {3, TrunkColumn::Rx}, "450.125");
            d.Table()->setCurrentIndex(d.Model().IndexOf({3, TrunkColumn::Rx}));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
            // Ctrl+E has run three copy dialogs (two accepted, one cancelled), and rows 1 and 16
            // both hold the copied frequency.
            EXPECT_EQ(copies, 3u);
            EXPECT_EQ(Shown(d, {1, TrunkColumn::Rx}), "450.12500");
            EXPECT_EQ(Shown(d, {16, TrunkColumn::Rx}), "450.12500");
            // The window is made active again after the copy dialogs close, so that the Ctrl+G key
            // reaches the table.
            QApplication::setActiveWindow(&d);
            d.Table()->setFocus();
            QTest::keyClick(d.Table(), Qt::Key_G, Qt::ControlModifier);
            EXPECT_EQ(copies, 4u);
            d.OkButton()->click();
        }));
    // Group 9 lands in group 2, the last of the two groups, so row 16 there holds the copy.
    EXPECT_EQ(DecodeFrequency(h.Image().TrunkEntry(2, 16).Data()), 45012500u);
}

TEST_F(TrunkTableGui, TransmitFrequencyAndEncodeToneOfARow) {
    ASSERT_TRUE(h.RunDialogOn<QDialog>(
        [&] { h.View().DetailButton(1)->click(); },
        [&](QDialog& dialog) {
            if (auto* tx = dynamic_cast<CTxFreqDlg*>(&dialog)) {
                // The transmit dialog starts from the row's receive frequency.
                EXPECT_EQ(tx->Frequency()->text(), "450.12500")
                    << "starts from the receive frequency";
                tx->Frequency()->setText("455.125");
                return tx->OkButton()->click();
            }
            if (auto* tone = dynamic_cast<CEncodeToneDlg*>(&dialog)) {
                // The tone typed as "D23" shows in the encode column as "D230N".
                tone->Tone()->setEditText("D23");
                return tone->OkButton()->click();
            }
            auto& d = dynamic_cast<CTrunkTableDlg&>(dialog);
            Type(d, {1, TrunkColumn::Rx}, "450.125");
            QApplication::setActiveWindow(&d);
            d.Table()->setFocus();
            d.Table()->setCurrentIndex(d.Model().IndexOf({1, TrunkColumn::Rx}));
            // Ctrl+Q opens no tone dialog while the row has no transmit frequency. Ctrl+F then
            // sets one, after which Ctrl+Q works.
            QTest::keyClick(d.Table(), Qt::Key_Q, Qt::ControlModifier);  // no transmit yet
            QTest::keyClick(d.Table(), Qt::Key_F, Qt::ControlModifier);
            EXPECT_EQ(Shown(d, {1, TrunkColumn::Tx}), "455.12500");
            QApplication::setActiveWindow(&d);
            d.Table()->setFocus();
            QTest::keyClick(d.Table(), Qt::Key_Q, Qt::ControlModifier);
            EXPECT_EQ(Shown(d, {1, TrunkColumn::Encode}), "D230N");
            d.OkButton()->click();
        }));
    // Accepting the table keeps the transmit frequency set on group 1, row 1.
    EXPECT_TRUE(h.Image().TrunkEntry(1, 1).TxSet());
}

TEST_F(TrunkTableGui, ConventionalRowsKeepTheChannelDetails) {
    // Row 3 of the main view is conventional, so its detail button opens the channel dialog and
    // not the trunk table.
    h.Type({3, Column::Rx}, "450.125");
    EXPECT_TRUE(h.RunDialogOn<CChannelDlg>([&] { h.View().DetailButton(3)->click(); },
                                           [](CChannelDlg& d) { d.CancelButton()->click(); }));
}

}  // namespace
}  // namespace tarnwick::test
