/*
 * Drives the channel table by keyboard, mouse and menus, and checks what lands in the
 * configuration image. Each test builds a GuiHarness and sets a radio identity with UseIdentity,
 * which decides which groups and rows are shown or enabled. It then types into cells, through Type
 * or a focused editor. Afterwards it reads channel record bytes, reference bytes such as the data
 * and emergency channel, the current cell and the recorded message ids. processEvents is called
 * after focus moves so that queued editor creation and messages have run before the checks.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "GuiHarness.h"
#include "core/model/Frequency.h"
#include "gui/CCustomFileDlg.h"
#include "gui/ChannelTableView.h"

namespace tarnwick::test {
namespace {

// Copies count bytes of the record starting at from, so ranges compare as vectors. The caller
// keeps from + count within the record.
std::vector<std::uint8_t> Bytes(const ChannelRecord& rec, int from, int count) {
    return {rec.Data() + from, rec.Data() + from + count};
}

TEST(ChannelFormGui, FourRowsWithoutSecondGeneration) {
    GuiHarness h;
    h.UseIdentity("RA100", 0x11);
    EXPECT_FALSE(h.View().GroupView(2)->isVisible());
    EXPECT_TRUE(h.View().GroupView(1)->isVisible());
    // Each named widget must be hidden for this identity. The name goes into the failure output to
    // tell which one failed.
    for (const char* name : {"1242", "1243", "1240", "1241"})
        EXPECT_FALSE(h.View().findChild<QWidget*>(name)->isVisible()) << name;
    h.UseIdentity("RA100", 0x10);
    EXPECT_TRUE(h.View().GroupView(2)->isVisible());
}

TEST(ChannelFormGui, SecondGroupDisabledWithoutKeyFunction11) {
    GuiHarness h;
    // With 6 as the third identity value, rows 5 to 8 of the visible second group have no item
    // flags and disabled detail buttons. With 11 the same rows become editable.
    h.UseIdentity("RB180", 0x31, 6);
    ASSERT_TRUE(h.View().GroupView(2)->isVisible());
    for (int row = 5; row <= 8; ++row) {
        EXPECT_EQ(h.View().Model().flags(h.View().Model().IndexOf({row, Column::Rx})),
                  Qt::NoItemFlags);
        EXPECT_FALSE(h.View().DetailButton(row)->isEnabled());
    }
    h.UseIdentity("RB180", 0x31, 11);
    EXPECT_TRUE(h.View().Model().flags(h.View().Model().IndexOf({5, Column::Rx})) &
                Qt::ItemIsEditable);
}

TEST(ChannelFormGui, TypedFrequenciesLandAsPackedDigits) {
    GuiHarness h;
    h.UseIdentity("RA100", 0x21);  // band 2: 136 to 162 MHz
    // Type commits with Tab, which leaves the current cell on the transmit column of the same row.
    h.Type({1, Column::Rx}, "145.125");
    const ChannelRecord ch = h.Image().Channel(1);
    EXPECT_EQ(Bytes(ch, 0, 4), (std::vector<std::uint8_t>{0x00, 0x25, 0x51, 0x14}));
    EXPECT_EQ(h.View().CurrentCell(), (Cell{1, Column::Tx}));  // Tab went on to transmit
    QTest::keyClicks(h.Focus(), "145.12");
    // Return commits the transmit entry and moves on to the Decode column, as Tab would.
    QTest::keyClick(h.Focus(), Qt::Key_Return);
    EXPECT_EQ(Bytes(ch, 4, 4), (std::vector<std::uint8_t>{0x00, 0x20, 0x51, 0x14}));
    EXPECT_EQ(ch[15] & 0x0F, 1);  // 5 kHz step
    EXPECT_EQ(h.View().CurrentCell(), (Cell{1, Column::Decode}));
    QApplication::processEvents();
    EXPECT_TRUE(h.messages.empty());
    // The display is normalised to five decimals, so "145.125" shows as "145.12500".
    EXPECT_EQ(h.View().Model().data(h.View().Model().IndexOf({1, Column::Rx}), Qt::DisplayRole),
              "145.12500");
}

TEST(ChannelFormGui, OutOfBandIsStoredAndReportedOnce) {
    GuiHarness h;
    h.UseIdentity("RA100", 0x11);  // band 1: 146 to 174 MHz
    // "1451" lies above band 1, so it is reported once and stored at the band's upper edge.
    // DecodeFrequency counts in units where 450.125 is 45012500, so 17400000 is 174.00000.
    h.Type({1, Column::Rx}, "1451");
    QApplication::processEvents();
    EXPECT_EQ(h.MessageTextIds(), std::vector<int>{3003043});
    EXPECT_EQ(DecodeFrequency(h.Image().Channel(1).Data()), 17400000u);
    // Leaving the untouched field again only normalises it.
    h.messages.clear();
    h.Type({1, Column::Rx}, "");
    QApplication::processEvents();
    EXPECT_TRUE(h.messages.empty());
}

TEST(ChannelFormGui, FrequencyFieldRefusesLettersAndGuardsDelete) {
    GuiHarness h;
    h.UseIdentity("RB100", 0x31);
    h.View().FocusCell({1, Column::Rx});
    QApplication::processEvents();
    auto* edit = qobject_cast<QLineEdit*>(h.Focus());
    ASSERT_NE(edit, nullptr);
    // The letters are filtered out as they are typed, leaving "450.125".
    QTest::keyClicks(edit, "45a0.1x25");
    EXPECT_EQ(edit->text(), "450.125");
    // In "450.125", Delete before the '2' at index 5 is refused and the text is unchanged. Delete
    // at index 3 removes the decimal point and gives "450125".
    edit->setCursorPosition(5);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "450.125");
    edit->setCursorPosition(3);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "450125");
}

TEST(ChannelFormGui, TypedTonesFollowTheirRules) {
    struct Case {
        const char* typed;
        std::uint8_t low, high;
    };
    // Each case pairs typed text with the two bytes expected at record offset 8 after Tab.
    const Case cases[] = {
        {"D23", 0x98, 0x28},    // D230 normal
        {"300", 0xED, 0x09},    // held at 254.1 Hz
        {"50", 0x9E, 0x02},     // raised to 67.0 Hz
        {"7a", 0x9E, 0x02},     // the letter is refused: 7 Hz, raised to 67.0
        {"d754i", 0xEC, 0xA9},  // lower case turned upper
    };
    GuiHarness h;
    h.UseIdentity("RB100", 0x31);
    h.Type({1, Column::Rx}, "450.125");
    for (const auto& c : cases) {
        h.View().FocusCell({1, Column::Decode});
        QApplication::processEvents();
        auto* combo = qobject_cast<QComboBox*>(h.Focus());
        ASSERT_NE(combo, nullptr) << c.typed;
        EXPECT_EQ(combo->count(), 206);
        // Selecting all lets each case replace the previous case's tone instead of appending to
        // it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, c.typed);
        QTest::keyClick(combo, Qt::Key_Tab);
        const ChannelRecord ch = h.Image().Channel(1);
        EXPECT_EQ(Bytes(ch, 8, 2), (std::vector<std::uint8_t>{c.low, c.high})) << c.typed;
    }
}

TEST(ChannelFormGui, ChoiceListWritesItsBitAtOnce) {
    GuiHarness h;
    h.UseIdentity("RB100", 0x31);
    h.Type({1, Column::Rx}, "450.125");
    h.View().FocusCell({1, Column::Power});
    QApplication::processEvents();
    auto* list = qobject_cast<QComboBox*>(h.Focus());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), 1);  // a new channel has high power
    // Choosing an entry writes the power bit at once, before the focus leaves the list.
    list->setCurrentIndex(0);
    EXPECT_FALSE(h.Image().Channel(1).HighPower());
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(h.View().CurrentCell(), (Cell{1, Column::Bandwidth}));
}

TEST(ChannelFormGui, RestrictedVariantOffersOnlyNarrow) {
    // With this harness option, the bandwidth list offers a single entry.
    GuiHarness h({{}, {}, "000044"});
    h.UseIdentity("RB100", 0x31);
    h.Type({1, Column::Rx}, "450.125");
    h.View().FocusCell({1, Column::Tx});
    QTest::keyClicks(h.Focus(), "450.125");
    QTest::keyClick(h.Focus(), Qt::Key_Tab);
    h.View().FocusCell({1, Column::Bandwidth});
    QApplication::processEvents();
    auto* list = qobject_cast<QComboBox*>(h.Focus());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->itemText(0), Tr(1001031));
}

TEST(ChannelFormGui, ClearingTheDataChannelWarnsOnce) {
    GuiHarness h;
    h.UseIdentity("RB100", 0x31);
    h.Type({1, Column::Rx}, "450.125");
    h.Type({2, Column::Rx}, "451.125");
    // Both references name channel 2, so clearing channel 2 resets both and reports two messages
    // in the order 3003027, 3003045.
    h.Image()[off::DataChannel] = 2;
    h.Image()[off::EmergencyChannel] = 2;
    h.View().FocusCell({2, Column::Rx});
    QApplication::processEvents();
    QTest::keyClick(h.Focus(), Qt::Key_Backspace);  // the whole text is selected
    QTest::keyClick(h.Focus(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(h.Image().Channel(2).RxSet());
    EXPECT_EQ(h.Image()[off::DataChannel], 0);
    EXPECT_EQ(h.Image()[off::EmergencyChannel], 0);
    EXPECT_EQ(h.MessageTextIds(), (std::vector<int>{3003027, 3003045}));
}

TEST(ChannelFormGui, ClearingTheTransmitFrequencyDropsTheEmergencyChannelQuietly) {
    GuiHarness h;
    h.UseIdentity("RB100", 0x31);
    h.Type({2, Column::Rx}, "451.125");
    // Changes nothing because the transmit field is empty.
    h.Type({2, Column::Rx}, "");  // through the empty transmit field: nothing changes
    h.Image()[off::EmergencyChannel] = 2;
    // Clearing an already empty transmit field changes nothing, so the emergency reference stays
    // at 2.
    h.Type({2, Column::Tx}, "");
    EXPECT_EQ(h.Image()[off::EmergencyChannel], 2);
    h.Type({2, Column::Tx}, "451.125");
    h.View().FocusCell({2, Column::Tx});
    // Clearing a set transmit frequency drops the emergency reference to 0 without any message,
    // unlike clearing the receive frequency.
    QTest::keyClick(h.Focus(), Qt::Key_Backspace);
    QTest::keyClick(h.Focus(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(h.Image().Channel(2).TxSet());
    EXPECT_EQ(h.Image()[off::EmergencyChannel], 0);
    EXPECT_TRUE(h.messages.empty());
}

TEST(ChannelFormGui, DeleteInsertAndGroupCopyByKeys) {
    GuiHarness h;
    h.UseIdentity("RB180", 0x31, 11);
    h.Type({1, Column::Rx}, "450.125");
    h.Type({2, Column::Rx}, "451.125");
    h.Type({3, Column::Rx}, "452.125");
    h.View().FocusCell({1, Column::Rx});
    QApplication::processEvents();
    QTest::keyClick(h.Focus(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(DecodeFrequency(h.Image().Channel(1).Data()), 45112500u);
    EXPECT_EQ(DecodeFrequency(h.Image().Channel(2).Data()), 45212500u);
    EXPECT_FALSE(h.Image().Channel(3).RxSet());

    QTest::keyClick(h.Focus(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(h.Image().Channel(1).RxSet());
    EXPECT_EQ(DecodeFrequency(h.Image().Channel(2).Data()), 45112500u);
    EXPECT_EQ(h.View().CurrentCell(), (Cell{1, Column::Rx}));

    int runs = 0;
    // Ctrl+G asks once through a dialog that the runner accepts. The first group is then copied
    // four rows down, so row 2's 451.125 appears at row 6 and the empty row 1 gives an empty row
    // 5.
    MessageService::SetDialogRunner([&](QDialog&) {
        ++runs;
        return int(QDialog::Accepted);
    });
    h.View().FocusCell({2, Column::Rx});
    QApplication::processEvents();
    QTest::keyClick(h.Focus(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(DecodeFrequency(h.Image().Channel(6).Data()), 45112500u);
    EXPECT_FALSE(h.Image().Channel(5).RxSet());
}

// Shift+Insert pastes nowhere: not into a cell, not into a dialog's field.
TEST(ChannelFormGui, ShiftInsertPastesNowhere) {
    GuiHarness h;
    QApplication::clipboard()->setText("123");
    QDialog dialog(&h.Frame());
    auto* field = new QLineEdit(&dialog);
    dialog.show();
    h.View().FocusCell({1, Column::Rx});
    QApplication::processEvents();
    // The cell editor and a plain field in an unrelated dialog are tested alike. Each is cleared
    // first, so each check starts from empty text.
    for (auto* edit : {qobject_cast<QLineEdit*>(h.Focus()), field}) {
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(edit->text(), "");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);  // the clipboard itself works
        EXPECT_EQ(edit->text(), "123");
    }
}

// Activating the window again brings the focus back to the remembered cell, but not while
// the file dialog is up.
TEST(ChannelFormGui, ActivationRestoresTheRememberedCell) {
    GuiHarness h;
    h.UseIdentity("RB100", 0x31);
    h.Type({2, Column::Rx}, "450.125");
    h.View().FocusCell({2, Column::Tx});
    QApplication::processEvents();
    h.Reactivate();
    EXPECT_TRUE(h.Editing({2, Column::Tx}));

    bool editingDuringOpen = true;
    // The chooser runs while the file dialog is open. Reactivating there must not restart editing,
    // and returning an empty string chooses no file.
    CCustomFileDlg::SetChooser([&](CCustomFileDlg&) {
        h.Reactivate();
        editingDuringOpen = h.Editing({2, Column::Tx});
        return QString();
    });
    h.View().OnOpen();
    CCustomFileDlg::SetChooser({});
    EXPECT_FALSE(editingDuringOpen);
    h.Reactivate();
    EXPECT_TRUE(h.Editing({2, Column::Tx}));

    // A detail button reached by mouse is remembered too; its dialog is closed at once.
    MessageService::SetDialogRunner([](QDialog& d) {
        d.reject();
        return d.result();
    });
    QTest::mouseClick(h.View().DetailButton(2), Qt::LeftButton);
    MessageService::SetDialogRunner({});
    // The focus is given with the mouse reason, as a real click would give it, so the detail
    // button is the widget that is remembered.
    h.View().DetailButton(2)->setFocus(Qt::MouseFocusReason);
    h.Reactivate();
    EXPECT_EQ(h.Focus(), h.View().DetailButton(2));

    // A board set up on the function port is fitted again, its rows marked.
    State().smarTrunkInUse = true;
    h.Image()[off::TrunkGroupCount] = 1;
    h.Reactivate();
    EXPECT_EQ(h.Image()[off::DeviceType], kDeviceTrunkingBoard);
    EXPECT_EQ(h.View().Model().data(h.View().Model().IndexOf({1, Column::Rx}), Qt::DisplayRole),
              Tr(3019155));
}

TEST(ChannelFormGui, ShiftTabFromRowOneGoesToTheLastDetailButton) {
    GuiHarness h;
    h.UseIdentity("RA100", 0x11);
    // Only row 4 has a frequency, and it is the last row of this four-row form. Shift+Tab from row
    // 1 wraps back to row 4's detail button.
    h.Type({4, Column::Rx}, "150");
    h.View().FocusCell({1, Column::Rx});
    QApplication::processEvents();
    QTest::keyClick(h.Focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(h.Focus(), h.View().DetailButton(4));
    QTest::keyClick(h.Focus(), Qt::Key_Return);  // Enter on a detail button acts as Tab
    EXPECT_EQ(h.View().CurrentCell(), (Cell{1, Column::Rx}));
}


// A menu opened over a half-typed cell is not leaving it: the commit, the out-of-band
// report and the reference checks wait until the focus really moves on.
TEST(ChannelFormGui, OpeningAMenuLeavesTheCellOpen) {
    GuiHarness h;
    h.UseIdentity("RB100", 0x31);
    h.Type({1, Column::Rx}, "450.125");
    // The data reference names an empty channel, so the check made when the cell is finally left
    // reports 3003045.
    h.Image()[off::DataChannel] = 3;  // names an empty channel
    const ConfigImage before = h.Image();
    h.View().FocusCell({1, Column::Rx});
    QApplication::processEvents();
    // The half-typed "451.2" is not committed yet. The image and the messages must stay unchanged
    // while a menu is open, whether it was opened by mouse or by Alt+F.
    QTest::keyClicks(h.Focus(), "451.2");
    QWidget* cell = h.Focus();

    QMenuBar* bar = h.Frame().menuBar();
    QMenu* file = h.Frame().Menu(0);
    // By mouse, then by Alt+F.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), file);
    EXPECT_EQ(h.Image(), before);
    EXPECT_TRUE(h.messages.empty());
    file->close();
    QApplication::processEvents();
    QTest::keyClick(&h.Frame(), Qt::Key_F, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(h.Image(), before);
    EXPECT_TRUE(h.messages.empty());
    // Escape closes the menu, a second one leaves the menu bar.
    for (int i = 0; i < 2; ++i) {
        // Escape goes to the open popup if there is one, otherwise to the focused widget.
        QWidget* target = QApplication::activePopupWidget();
        QTest::keyClick(target ? target : h.Focus(), Qt::Key_Escape);
        QApplication::processEvents();
    }

    // If the focus is elsewhere, the class name of the focused widget is printed to show where it
    // went.
    ASSERT_EQ(h.Focus(), cell) << (h.Focus() ? h.Focus()->metaObject()->className() : "none");
    QTest::keyClick(h.Focus(), Qt::Key_Tab);
    QApplication::processEvents();
    // Only the real Tab commits the normalised "451.20000" and runs the reference check.
    EXPECT_EQ(CellText(h.Image(), {1, Column::Rx}), "451.20000");
    EXPECT_EQ(h.MessageTextIds(), (std::vector<int>{3003045}));
}

}  // namespace
}  // namespace tarnwick::test
