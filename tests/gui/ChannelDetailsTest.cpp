/*
 * Checks the channel details dialog against the configuration image. Details opens the dialog for
 * a row, by its detail button or by F10 on the row's receive cell, and hands it to a callback that
 * edits fields and closes it with OK or Cancel. Cancel must leave the image exactly as before, and
 * OK must write the edited bits into the channel record. Clearing the frequency of the channel
 * that the emergency reference names resets that reference and reports a single message, and only
 * at OK.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "GuiHarness.h"
#include "core/features/ChannelDetails.h"
#include "gui/CChannelDlg.h"
#include "gui/ChannelEditors.h"

namespace tarnwick::test {
namespace {

// Opens the details of `row` by its ">>" button (or F10) and lets `work` drive them.
bool Details(GuiHarness& h, int row, bool byKey, const std::function<void(CChannelDlg&)>& work) {
    return h.RunDialogOn<CChannelDlg>(
        [&] {
            // The keyboard path activates the frame and focuses the receive cell. Events are
            // processed so the cell's editor holds the focus before F10 arrives.
            if (!byKey) return h.View().DetailButton(row)->click();
            QApplication::setActiveWindow(&h.Frame());
            h.View().FocusCell({row, Column::Rx});
            QApplication::processEvents();
            QTest::keyClick(h.Focus(), Qt::Key_F10);
        },
        work);
}

TEST(ChannelDetailsGui, FieldsWriteTheRecordAndCancelRestores) {
    GuiHarness h;
    h.UseIdentity("RB100", 0x31);
    h.Type({2, Column::Rx}, "450.125");
    h.Image().Channel(2)[12] = 0xCC;  // DTMF on, DTMF lockout
    const ConfigImage before = h.Image();

    // The same edits run in both passes, so Cancel and OK are checked against identical changes.
    // activated is emitted by hand because setCurrentIndex alone does not emit it.
    auto edit = [&](CChannelDlg& d) {
        EXPECT_TRUE(d.windowTitle().contains(Tr(3013041)));  // "Channel 2"
        d.Dtmf()->click();  // off: the DTMF lockout is shown as carrier
        EXPECT_EQ(d.Lockout()->currentText(), Tr(txt::Carrier));
        d.HighPower()->click();
        d.PttIdList()->setCurrentIndex(2);
        emit d.PttIdList()->activated(2);
        EXPECT_FALSE(d.ScramblerCodeList()->isEnabled());  // no scrambler on the port
    };
    ASSERT_TRUE(Details(h, 2, false, [&](CChannelDlg& d) {
        edit(d);
        d.CancelButton()->click();
    }));
    EXPECT_EQ(h.Image(), before);

    ASSERT_TRUE(Details(h, 2, true, [&](CChannelDlg& d) {
        edit(d);
        d.OkButton()->click();
    }));
    const ChannelRecord rec = h.Image().Channel(2);
    EXPECT_FALSE(DtmfOn(rec));
    // Bits 0x30 of byte 12 must be clear once DTMF is switched off.
    EXPECT_EQ(rec[12] & 0x30, 0);
    EXPECT_NE(rec.HighPower(), before.Channel(2).HighPower());
    EXPECT_EQ(PttId(rec), 2);
}

TEST(ChannelDetailsGui, EmptyingTheEmergencyChannelWarnsAtOk) {
    GuiHarness h;
    h.UseIdentity("RB100", 0x31);
    h.Type({1, Column::Rx}, "450.125");
    h.Image()[off::EmergencyChannel] = 1;
    ASSERT_TRUE(Details(h, 1, false, [&](CChannelDlg& d) {
        d.Rx()->setFocus();
        d.Rx()->selectAll();
        QTest::keyClick(d.Rx(), Qt::Key_Backspace);
        // Tab leaves the emptied receive field. This disables the transmit field but shows nothing
        // yet; the emergency warning waits for OK.
        QTest::keyClick(d.Rx(), Qt::Key_Tab);
        EXPECT_FALSE(d.Tx()->isEnabled());
        EXPECT_TRUE(h.messages.empty());
        d.OkButton()->click();
    }));
    EXPECT_FALSE(h.Image().Channel(1).RxSet());
    EXPECT_EQ(h.Image()[off::EmergencyChannel], 0);
    EXPECT_EQ(h.MessageTextIds(), (std::vector<int>{3003027}));
}

}  // namespace
}  // namespace tarnwick::test
