// Scan, emergency, test frequency and message dialogs opened from their commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "GuiHarness.h"
#include "core/app/MenuRules.h"
#include "core/features/Emergency.h"
#include "core/model/Frequency.h"
#include "gui/CEmbeddedMsgDlg.h"
#include "gui/CEmerDlg.h"
#include "gui/CScanDlg.h"
#include "gui/CTestFreqDlg.h"
#include "gui/SpinEdit.h"

namespace tarnwick::test {
namespace {

// Each test starts from a fresh harness with an RB180 identity; TearDown clears the dialog runner
// so one test's runner never drives the next test's dialogs.
class SettingsDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h_.started);
        h_.UseIdentity("RB180", 0x31);
    }
    void TearDown() override { MessageService::SetDialogRunner({}); }

    // Runs the command; `work` drives the dialog as a person would and closes it.
    template <typename Dialog>
    void Run(int command, const std::function<void(Dialog&)>& work) {
        ASSERT_TRUE(h_.RunDialog<Dialog>(command, work));
    }

    // Focuses the field as a Tab press would and types into whatever holds focus; Key_unknown
    // sends no finishing key, so the text stays uncommitted until something else takes it.
    static void TypeInto(QWidget* field, const QString& keys, Qt::Key finish = Qt::Key_Tab) {
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), keys);
        if (finish != Qt::Key_unknown) QTest::keyClick(QApplication::focusWidget(), finish);
        QApplication::processEvents();
    }

    // A click on the box itself, not on the empty end of a wide check box.
    static void ClickBox(QCheckBox* box) {
        // x = 6 at mid-height lands on the indicator, not on empty space at the right of a wide
        // box.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QApplication::processEvents();
    }

    GuiHarness h_;
};

TEST_F(SettingsDialogs, ScanWritesOnCommitAndCancelRestoresEveryByte) {
    h_.Image()[0x261] = 0x0B;  // opens as 3.0, not repaired
    const ConfigImage before = h_.Image();
    Run<CScanDlg>(cmd::Scan, [&](CScanDlg& dlg) {
        EXPECT_EQ(dlg.DropoutEdit()->Text(), "3.0");
        // The revert list opens on entry 1 from the image, and opening the dialog writes nothing.
        EXPECT_EQ(dlg.RevertList()->currentIndex(), 1);
        EXPECT_TRUE(h_.Image() == before);
        dlg.RevertList()->setCurrentIndex(0);
        emit dlg.RevertList()->activated(0);
        EXPECT_EQ(h_.Image()[0x260], 0);
        // Typed 1.25 is shown as 1.0 and stored as 2 once Tab leaves the field.
        TypeInto(dlg.DwellEdit(), "1.25");
        EXPECT_EQ(h_.Image()[0x262], 2);
        EXPECT_EQ(dlg.DwellEdit()->Text(), "1.0");
        // The arrows step from the typed text; the byte follows when the edit is left.
        TypeInto(dlg.DropoutEdit(), "4.8", Qt::Key_Up);
        EXPECT_EQ(dlg.DropoutEdit()->Text(), "5.0");
        QTest::keyClick(dlg.DropoutEdit(), Qt::Key_Up);
        EXPECT_EQ(dlg.DropoutEdit()->Text(), "0.5");
        EXPECT_EQ(h_.Image()[0x261], 0x0B);
        // The click moves focus off the dropout edit, so 0x261 is now stored along with the box's
        // byte 0x263.
        ClickBox(dlg.OffHookBox());
        EXPECT_EQ(h_.Image()[0x261], 1);
        EXPECT_EQ(h_.Image()[0x263], 1);
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(h_.Image() == before);
}

TEST_F(SettingsDialogs, ScanOkKeepsTheTypedTime) {
    Run<CScanDlg>(cmd::Scan, [&](CScanDlg& dlg) {
        // No finishing key, so only OK commits the typed 7, stored as 10.
        TypeInto(dlg.DwellEdit(), "7", Qt::Key_unknown);
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    });
    EXPECT_EQ(h_.Image()[0x262], 10);
}

TEST_F(SettingsDialogs, MessageWritesOnlyOnOk) {
    const ConfigImage before = h_.Image();
    Run<CEmbeddedMsgDlg>(cmd::EmbeddedMessage, [&](CEmbeddedMsgDlg& dlg) {
        // Return cycles the two lines: 1 to 2, then back to 1.
        TypeInto(dlg.LineEdit(1), "CHANGED", Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dlg.LineEdit(2));
        TypeInto(dlg.LineEdit(2), "TOO", Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dlg.LineEdit(1));
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(h_.Image() == before);

    Run<CEmbeddedMsgDlg>(cmd::EmbeddedMessage, [&](CEmbeddedMsgDlg& dlg) {
        dlg.LineEdit(1)->setText(QString(32, 'M'));
        dlg.LineEdit(2)->setText(QString::fromUtf8("CAF\xC3\xA9"));
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    });
    for (std::size_t i = 0x300; i < 0x320; ++i) EXPECT_EQ(h_.Image()[i], 'M');
    for (std::size_t i = 0x320; i < 0x340; ++i) EXPECT_EQ(h_.Image()[i], 0xFF);

    Run<CEmbeddedMsgDlg>(cmd::EmbeddedMessage, [&](CEmbeddedMsgDlg& dlg) {
        EXPECT_EQ(dlg.LineEdit(1)->text(), QString(32, 'M'));
        EXPECT_EQ(dlg.LineEdit(2)->text(), "");
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
    });
}

TEST_F(SettingsDialogs, TestFrequencyFillsBothHalvesReportsOutOfBandAndCancelRestores) {
    const ConfigImage before = h_.Image();
    Run<CTestFreqDlg>(cmd::TestFrequency, [&](CTestFreqDlg& dlg) {
        // Receive 1 opens filled from the image and transmit 9 opens empty.
        EXPECT_EQ(dlg.Edit(1, TestHalf::Rx)->text(), "470.05000");
        EXPECT_EQ(dlg.Edit(9, TestHalf::Tx)->text(), "");
        // Enter runs receive 8, transmit 8, receive 9.
        TypeInto(dlg.Edit(8, TestHalf::Tx), "", Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dlg.Edit(9, TestHalf::Rx));
        // Leaving receive 9 with an empty transmit half copies the frequency there, formatted to
        // five decimals.
        TypeInto(dlg.Edit(9, TestHalf::Rx), "460.125");
        EXPECT_EQ(QApplication::focusWidget(), dlg.Edit(9, TestHalf::Tx));
        EXPECT_EQ(dlg.Edit(9, TestHalf::Tx)->text(), "460.12500");
        const std::uint8_t packed[] = {0x00, 0x25, 0x01, 0x46, 0x00, 0x25, 0x01, 0x46};
        // The eight bytes at 0x2C0 hold the same four-byte value twice, for the two halves.
        EXPECT_TRUE(std::equal(packed, packed + 8, h_.Image().Raw().begin() + 0x2C0));
        EXPECT_TRUE(h_.messages.empty());
        // 500 is out of band: one warning box, focus goes back to the field, and its reformatted
        // text is selected.
        TypeInto(dlg.Edit(1, TestHalf::Tx), "500");
        EXPECT_EQ(h_.MessageTextIds(), std::vector<int>{3003043});
        EXPECT_EQ(QApplication::focusWidget(), dlg.Edit(1, TestHalf::Tx));
        EXPECT_EQ(dlg.Edit(1, TestHalf::Tx)->selectedText(), "500.00000");
        // Return on transmit 16 wraps around to receive 1.
        TypeInto(dlg.Edit(16, TestHalf::Tx), "", Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dlg.Edit(1, TestHalf::Rx));
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(h_.Image() == before);
}

TEST_F(SettingsDialogs, TestFrequencyOkWarnsAndKeepsTheChanges) {
    Run<CTestFreqDlg>(cmd::TestFrequency, [&](CTestFreqDlg& dlg) {
        // Clearing transmit 2 and pressing OK still accepts, but warns once and stores both halves
        // of slot 2 as 0xFF.
        dlg.Edit(2, TestHalf::Tx)->setFocus();
        dlg.Edit(2, TestHalf::Tx)->clear();
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    });
    EXPECT_EQ(h_.messages.size(), 1u);
    EXPECT_EQ(h_.messages[0].text, Tr(3003025));
    EXPECT_EQ(h_.messages[0].caption, Tr(1001021));
    EXPECT_EQ(h_.Image()[TestHalfOffset(2, TestHalf::Rx)], 0xFF);
    EXPECT_EQ(h_.Image()[TestHalfOffset(2, TestHalf::Tx)], 0xFF);
}

TEST_F(SettingsDialogs, EmergencyRepairsSurviveCancelAndChangesDoNot) {
    // Invalid type, channel and cycle values, which the dialog repairs as it opens, to 1, 0 and 0.
    h_.Image()[off::EmergencyType] = 0xFF;
    h_.Image()[off::EmergencyChannel] = 6;
    h_.Image()[off::EmergencyCycle] = 0xFF;
    ConfigImage expected = h_.Image();
    expected[off::EmergencyType] = 1;
    expected[off::EmergencyChannel] = 0;
    expected[off::EmergencyCycle] = 0;
    Run<CEmerDlg>(cmd::Emergency, [&](CEmerDlg& dlg) {
        EXPECT_TRUE(h_.Image() == expected);
        EXPECT_EQ(dlg.TypeList()->currentText(), "DTMF");
        EXPECT_TRUE(dlg.CodeEdit()->isEnabled());
        EXPECT_FALSE(dlg.FleetEdit()->isEnabled());
        EXPECT_FALSE(dlg.HornTimeEdit()->isEnabled());
        EXPECT_FALSE(dlg.PowerSwitchBox()->isEnabled());
        // Letters are upper-cased as typed and stored one per byte; the fourth character lands at
        // EmergencyCode + 3.
        TypeInto(dlg.CodeEdit(), "12ab#");
        EXPECT_EQ(dlg.CodeEdit()->text(), "12AB#");
        EXPECT_EQ(h_.Image()[off::EmergencyCode + 3], 'B');
        TypeInto(dlg.TxDurationEdit(), "", Qt::Key_Up);  // 25 stepped up
        EXPECT_EQ(h_.Image()[off::EmergencyTxDuration], 26);
        // Ticking the secret box enables the power switch box.
        ClickBox(dlg.SecretBox());
        EXPECT_TRUE(dlg.PowerSwitchBox()->isEnabled());
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(h_.Image() == expected);
}

TEST_F(SettingsDialogs, EmergencyMskFleetIdAndHornTimeOnOk) {
    Run<CEmerDlg>(cmd::Emergency, [&](CEmerDlg& dlg) {
        // The second entry of the type list stores type 0 and disables the code edit.
        dlg.TypeList()->setCurrentIndex(1);
        emit dlg.TypeList()->activated(1);
        EXPECT_EQ(h_.Image()[off::EmergencyType], 0);
        EXPECT_FALSE(dlg.CodeEdit()->isEnabled());
        // Enter passes over the disabled codes to the fleet.
        dlg.TypeList()->setFocus();
        QTest::keyClick(dlg.TypeList(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dlg.FleetEdit());
        // 50 is raised to 100 and 6000 lowered to 4999 when each field is left; the stored bytes
        // are checked after OK.
        TypeInto(dlg.FleetEdit(), "50");
        EXPECT_EQ(dlg.FleetEdit()->text(), "100");
        EXPECT_EQ(QApplication::focusWidget(), dlg.IdEdit());
        TypeInto(dlg.IdEdit(), "6000");
        EXPECT_EQ(dlg.IdEdit()->text(), "4999");
        dlg.HornLogicList()->setCurrentIndex(1);
        emit dlg.HornLogicList()->activated(1);
        ASSERT_TRUE(dlg.HornTimeEdit()->isEnabled());
        // Up from 30 shows the unlimited text, which is stored as 0.
        TypeInto(dlg.HornTimeEdit(), "30", Qt::Key_Up);
        EXPECT_EQ(dlg.HornTimeEdit()->Text(), Tr(txt::Unlimited));
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    });
    EXPECT_EQ(h_.Image()[off::EmergencyFleet], 1);
    EXPECT_EQ(h_.Image()[off::EmergencyId], 0xA0);
    EXPECT_EQ(h_.Image()[off::EmergencyId + 1], 0x0F);
    EXPECT_EQ(h_.Image()[off::EmergencyHornLogic], 1);
    EXPECT_EQ(h_.Image()[off::EmergencyHornTime], 0);
}

TEST_F(SettingsDialogs, EmergencyChannelListNamesUsableSlotsOfBothGroups) {
    // Channels 2, 3 and 6 are changed; the list has three entries, with channel 6 at index 2 and
    // channel 2 at index 1, so channel 3, whose byte 4 is 0xFF, is left out.
    h_.UseIdentity("RB180", 0x31, 11);
    for (int n : {2, 3, 6}) {
        h_.Image().Channel(n)[0] = 0x00;
        h_.Image().Channel(n)[4] = n == 3 ? 0xFF : 0x00;
    }
    h_.Image()[off::EmergencyChannel] = 6;
    Run<CEmerDlg>(cmd::Emergency, [&](CEmerDlg& dlg) {
        QStringList entries;
        for (int i = 0; i < dlg.ChannelList()->count(); ++i)
            entries << dlg.ChannelList()->itemText(i);
        EXPECT_EQ(entries, (QStringList{Tr(3011021), Tr(1001075) + " " + Tr(3017071),
                                        Tr(1001077) + " " + Tr(3017071)}));
        EXPECT_EQ(dlg.ChannelList()->currentIndex(), 2);
        dlg.ChannelList()->setCurrentIndex(1);
        emit dlg.ChannelList()->activated(1);
        EXPECT_EQ(h_.Image()[off::EmergencyChannel], 2);
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    });
    EXPECT_EQ(h_.Image()[off::EmergencyChannel], 2);
}

}  // namespace
}  // namespace tarnwick::test
