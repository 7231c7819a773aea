// The DTMF dialog: its three tabs, the fields' rules as typed, and Cancel.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "GuiHarness.h"
#include "core/app/MenuRules.h"
#include "core/features/AlertTone.h"
#include "core/features/Dtmf.h"
#include "gui/CAlertTonePage.h"
#include "gui/CDtmfDlg.h"
#include "gui/CDtmfEncDecPage.h"
#include "gui/CDtmfMemoryPage.h"
#include "gui/SpinEdit.h"

namespace tarnwick::test {
namespace {

// Each test gets a fresh harness whose identity SetUp fixes before any dialog opens. Run and
// TypeInto drive the DTMF dialog through keys and clicks, the way a person would.
class DtmfDialog : public ::testing::Test {
protected:
    // An ASSERT in SetUp stops the test when the application failed to start, so UseIdentity never
    // runs without a main frame.
    void SetUp() override {
        ASSERT_TRUE(h_.started);
        // A fresh configuration for this identity, so every test starts from the bytes
        // NewConfiguration writes.
        h_.UseIdentity("RB180", 0x31);
    }

    // Fails the test when no CDtmfDlg opened, so checks that never ran cannot count as a pass.
    void Run(const std::function<void(CDtmfDlg&)>& work) {
        ASSERT_TRUE(h_.RunDialog<CDtmfDlg>(cmd::Dtmf, work));
    }

    // Replaces a field's text and then leaves it: focus arrives as by Tab, Ctrl+A selects the old
    // text so the new keys overwrite it, and the final Tab is the moment the pages check and store
    // the value. Keys go to the focus widget, not to `field`, because a composite field may pass
    // focus to an inner editor.
    static void TypeInto(QWidget* field, const QString& keys) {
        field->setFocus(Qt::TabFocusReason);
        // Lets the focus change take effect before keys are sent; otherwise they could reach the
        // previous widget.
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }

    // The texts of the message boxes the harness responder recorded, in order, so they can be
    // compared with one expected vector.
    std::vector<QString> Messages() const {
        std::vector<QString> texts;
        for (const auto& m : h_.messages) texts.push_back(m.text);
        return texts;
    }

    GuiHarness h_;
};

// Each edit reaches the image as soon as its field is left. Cancel must still bring back the image
// that was there before the dialog opened, every byte of it. A too-short ID code left in its field
// at Cancel must raise no message.
TEST_F(DtmfDialog, FieldsStoreAsTheyAreLeftAndCancelRestoresEveryByte) {
    const ConfigImage before = h_.Image();
    Run([&](CDtmfDlg& dlg) {
        // An ASSERT here because tab indices 1 and 2 are used further down.
        ASSERT_EQ(dlg.Tabs()->count(), 3);
        EXPECT_EQ(dlg.Tabs()->tabText(2), Tr(txt::AlertToneTab));
        CDtmfEncDecPage& page = *dlg.EncDecPage();
        // Opening the dialog must not change the image by itself.
        EXPECT_TRUE(h_.Image() == before);

        // Typing 9 for speed is expected to leave 8 shown and 1 stored: the shown number and the
        // stored byte differ.
        TypeInto(page.Spin(DtmfSpin::Speed), "9");
        EXPECT_EQ(h_.Image()[off::DtmfSpeed], 1);
        EXPECT_EQ(page.Spin(DtmfSpin::Speed)->Text(), "8");
        // Likewise, a typed delay of 125 is expected to store 10.
        TypeInto(page.Spin(DtmfSpin::FirstDigitDelay), "125");
        EXPECT_EQ(h_.Image()[off::DtmfFirstDigitDelay], 10);
        // An arrow key stores at once, with no Tab: one step up from the stored 1 gives 2.
        QTest::keyClick(page.Spin(DtmfSpin::Speed), Qt::Key_Up);
        EXPECT_EQ(h_.Image()[off::DtmfSpeed], 2);

        // Lower-case a to d show in upper case as they are typed.
        page.BeginCode()->setFocus();
        // keyClicks sends the five characters one by one, so the upper-casing happens per key. The
        // stored count at 0x1A9 is expected to be 5.
        QTest::keyClicks(page.BeginCode(), "1a*#b");
        EXPECT_EQ(page.BeginCode()->text(), "1A*#B");
        QTest::keyClick(page.BeginCode(), Qt::Key_Tab);
        // The image must hold the upper-case 'A', not the typed 'a'.
        EXPECT_EQ(h_.Image()[0x181], 'A');
        EXPECT_EQ(h_.Image()[0x1A9], 5);

        // Keypad auto-PTT follows manual dial.
        EXPECT_TRUE(page.KeypadAutoPttBox()->isEnabled());
        // The enabled check comes before this click, so the greying is seen to follow the manual
        // dial box.
        page.ManualDialBox()->click();
        EXPECT_EQ(h_.Image()[off::DtmfManualDial], 0);
        EXPECT_FALSE(page.KeypadAutoPttBox()->isEnabled());
        // Two clicks toggle the hold time there and back; the byte must end at kHoldTimeOn.
        page.HoldTimeBox()->click();
        page.HoldTimeBox()->click();
        EXPECT_EQ(h_.Image()[off::DtmfHoldTime], kHoldTimeOn);

        // An alert tone level of 0 greys the call alert.
        TypeInto(page.Spin(DtmfSpin::AlertToneLevel), "0");
        EXPECT_EQ(h_.Image()[off::DtmfAlertToneLevel], 0);
        EXPECT_FALSE(page.List(DtmfList::CallAlert)->isEnabled());

        // Memory 9 is the last memory field. The pointer is taken before switching to its tab.
        QLineEdit* memory9 = dlg.MemoryPage()->Memory(9);
        dlg.Tabs()->setCurrentIndex(1);
        // Sixteen characters, every digit, A to D, * and #; the count byte at 0x1A8 must read 16.
        TypeInto(memory9, "0123456789ABCD*#");
        EXPECT_EQ(h_.Image()[0x1A8], 16);
        // Tab leaves the last memory for OK, Enter goes round to the first; Shift+Tab on
        // the first goes to the tab strip.
        EXPECT_EQ(QApplication::focusWidget(), dlg.OkButton());
        // TypeInto's final Tab left memory 9 for OK, so the focus is put back before pressing
        // Return.
        memory9->setFocus();
        QTest::keyClick(memory9, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dlg.MemoryPage()->Memory(1));
        QTest::keyClick(dlg.MemoryPage()->Memory(1), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), dlg.Tabs()->tabBar());
        // The image must differ here, or the equality check after Cancel would prove nothing.
        EXPECT_FALSE(h_.Image() == before);
        // Cancel throws a short ID code away without a word.
        dlg.Tabs()->setCurrentIndex(0);
        page.IdCode()->setFocus();
        page.IdCode()->selectAll();
        QTest::keyClicks(page.IdCode(), "1");
        // An ASSERT so the Cancel below really meets a one-character code still in the field.
        ASSERT_EQ(page.IdCode()->text(), "1");
        // A mouse click, unlike click(), presses the button as a person does, moving focus out of
        // the ID field first; no message may come of it.
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
    });
    // Checked after the dialog has closed: the image must equal the copy taken before it opened.
    EXPECT_TRUE(h_.Image() == before);
    EXPECT_TRUE(h_.messages.empty());
}

TEST_F(DtmfDialog, ShortCodesAreRefusedAndHoldTheTabs) {
    // Set before Run so the dialog reads them when it opens. Level 4 is not 0, so the call alert
    // list is live, while call alert 0 keeps the alert tab refused.
    h_.Image()[off::DtmfAlertToneLevel] = 4;
    h_.Image()[off::DtmfCallAlert] = 0;
    Run([&](CDtmfDlg& dlg) {
        CDtmfEncDecPage& page = *dlg.EncDecPage();
        // The image as the dialog opened it; the refused code below must store nothing into it.
        const ConfigImage opened = h_.Image();
        // Two characters is too short: exactly one CodeTooShort message, the field back to "000",
        // and the focus kept in it.
        TypeInto(page.IdCode(), "12");
        EXPECT_EQ(Messages(), std::vector<QString>{Tr(txt::CodeTooShort)});
        EXPECT_EQ(page.IdCode()->text(), "000");
        EXPECT_EQ(QApplication::focusWidget(), page.IdCode());
        EXPECT_TRUE(h_.Image() == opened);

        // Leaving the page with a code too short is refused as leaving the field is.
        h_.messages.clear();
        // One character typed with no Tab, so only the tab change can reach the check.
        page.StunCode()->setFocus();
        QTest::keyClicks(page.StunCode(), "1");
        dlg.Tabs()->setCurrentIndex(1);
        EXPECT_EQ(dlg.Tabs()->currentIndex(), 0);
        EXPECT_EQ(Messages(), std::vector<QString>{Tr(txt::CodeTooShort)});
        EXPECT_EQ(QApplication::focusWidget(), page.StunCode());
        // And so is OK.
        QTest::keyClicks(page.StunCode(), "1");
        dlg.OkButton()->click();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), page.StunCode());
        QTest::keyClicks(page.StunCode(), "a#9");
        // Cleared so that the next expectation holds only the alert page refusal.
        h_.messages.clear();

        // The alert page needs the tone sequence call alert.
        dlg.Tabs()->setCurrentIndex(1);
        // Tab 1 is reached, but tab 2 is refused while the call alert byte is 0.
        EXPECT_EQ(dlg.Tabs()->currentIndex(), 1);
        dlg.Tabs()->setCurrentIndex(2);
        EXPECT_EQ(dlg.Tabs()->currentIndex(), 1);
        EXPECT_EQ(Messages(), std::vector<QString>{Tr(txt::AlertPageRefused)});
        dlg.Tabs()->setCurrentIndex(0);
        // Same pattern as a user's pick: set the index, then emit activated, the signal the page
        // reacts to.
        page.List(DtmfList::CallAlert)->setCurrentIndex(2);
        emit page.List(DtmfList::CallAlert)->activated(2);
        // With the call alert at 2, the alert tab now opens.
        dlg.Tabs()->setCurrentIndex(2);
        EXPECT_EQ(dlg.Tabs()->currentIndex(), 2);
        dlg.OkButton()->click();
    });
    // Read after OK has closed the dialog: the stun code and call alert reached the image.
    EXPECT_EQ(h_.Image()[off::DtmfStunCode + 1], '#');
    EXPECT_EQ(h_.Image()[off::DtmfCallAlert], 2);
}

TEST_F(DtmfDialog, AlertPageEditsAndPlayReleasesWhenThereIsNothingToHear) {
    h_.Image()[off::DtmfAlertToneLevel] = 4;
    h_.Image()[off::DtmfCallAlert] = 2;
    // Every one of the kAlertTones lengths set to 0, so Play has nothing to sound.
    for (int k = 0; k < kAlertTones; ++k) h_.Image()[off::AlertLengths + k] = 0;
    Run([&](CDtmfDlg& dlg) {
        dlg.Tabs()->setCurrentIndex(2);
        CAlertTonePage& page = *dlg.AlertPage();
        // 405 typed: 40 stored, with 400 both in the edit and in the summary line.
        TypeInto(page.FrequencyEdit(1), "405");
        EXPECT_EQ(h_.Image()[off::AlertFrequencies + 1], 40);
        EXPECT_EQ(page.FrequencyEdit(1)->Text(), "400");
        EXPECT_EQ(page.SummaryFrequency(1)->text(), "400");
        // Passing through an off length leaves it off.
        page.LengthEdit(1)->setFocus();
        // Tabbing through a length of 0 must leave it 0; passing through a field stores no
        // default.
        QTest::keyClick(page.LengthEdit(1), Qt::Key_Tab);
        EXPECT_EQ(h_.Image()[off::AlertLengths + 1], 0);
        page.FrequencyEdit(0)->setFocus();
        // One step down on frequency 0 is expected to store 209.
        QTest::keyClick(page.FrequencyEdit(0), Qt::Key_Down);
        EXPECT_EQ(h_.Image()[off::AlertFrequencies], 209);
        page.IntervalEdit()->setFocus();
        // One step down and one back up are expected to end at 10.
        QTest::keyClick(page.IntervalEdit(), Qt::Key_Down);
        QTest::keyClick(page.IntervalEdit(), Qt::Key_Up);
        EXPECT_EQ(h_.Image()[off::AlertInterval], 10);
        page.RepeatBox()->click();
        EXPECT_EQ(h_.Image()[off::AlertRepeat], 0);

        // With all lengths 0, Play releases at once and shows no message.
        page.PlayButton()->click();
        EXPECT_FALSE(page.PlayButton()->isChecked());
        dlg.OkButton()->click();
    });
    EXPECT_TRUE(h_.messages.empty());
    // The frequency stored earlier is still there after OK.
    EXPECT_EQ(h_.Image()[off::AlertFrequencies + 1], 40);
}

TEST_F(DtmfDialog, WithoutASoundDeviceTheMessageShowsAndTheDialogGoesOn) {
    // No sound server to be found (this process has not looked for one yet).
    qputenv("PULSE_SERVER", "unix:/nonexistent/tarnwick-no-sound");
    h_.Image()[off::DtmfAlertToneLevel] = 4;
    h_.Image()[off::DtmfCallAlert] = 2;
    Run([&](CDtmfDlg& dlg) {
        dlg.Tabs()->setCurrentIndex(2);
        CAlertTonePage& page = *dlg.AlertPage();
        // Play without a device: the button comes back up, and exactly one message with this
        // literal text is shown.
        page.PlayButton()->click();
        EXPECT_FALSE(page.PlayButton()->isChecked());
        EXPECT_EQ(Messages(), std::vector<QString>{"No Sound Output Device"});
        // The dialog still takes edits after the message: 1000 typed stores 100.
        TypeInto(page.FrequencyEdit(0), "1000");
        EXPECT_EQ(h_.Image()[off::AlertFrequencies], 100);
        dlg.OkButton()->click();
    });
    // Removed so the variable does not reach later tests in this process.
    qunsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace tarnwick::test
