/*
 * Exercises the keyboard shortcuts that open the copy channel, transmit frequency and encode tone
 * dialogs from a cell of the channel form. Each helper first makes the main window active and
 * focuses a cell, then presses a key. The result is either a list of the dialog classes that
 * opened, each cancelled at once, or a dialog handed to a driver through the harness. The tests
 * check which keys open what on empty and used rows, that Cancel writes nothing, and that OK
 * stores bytes into the channel record and refreshes the form. They also check input filtering,
 * warnings and where the focus goes afterwards.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "GuiHarness.h"
#include "core/model/Frequency.h"
#include "gui/CCopyChannelDlg.h"
#include "gui/CEncodeToneDlg.h"
#include "gui/CTxFreqDlg.h"
#include "gui/ChannelEditors.h"

namespace tarnwick::test {
namespace {

// Copies `count` bytes starting at `from` out of the record's raw data; the caller keeps the range
// inside the record.
std::vector<std::uint8_t> Bytes(const ChannelRecord& rec, int from, int count) {
    return {rec.Data() + from, rec.Data() + from + count};
}

// The main window is active again once a dialog closed, as the window manager makes it.
void BackToFrame(GuiHarness& h) {
    // Without a window manager in the test run, nothing activates the frame after a dialog closes,
    // so it is activated here by hand.
    QApplication::setActiveWindow(&h.Frame());
    QApplication::processEvents();
}

void Press(GuiHarness& h, Cell cell, Qt::Key key, Qt::KeyboardModifiers mods) {
    BackToFrame(h);
    h.View().FocusCell(cell);
    QApplication::processEvents();
    // The key goes to whichever widget holds the focus after FocusCell.
    QTest::keyClick(h.Focus(), key, mods);
}

// The dialog classes a key opens on `cell`, each cancelled at once.
std::vector<std::string> Opened(GuiHarness& h, Cell cell, Qt::Key key, Qt::KeyboardModifiers mods) {
    std::vector<std::string> opened;
    // Each dialog is recorded by its class name and returns Rejected, so every dialog behaves as
    // cancelled and nothing is written.
    MessageService::SetDialogRunner([&](QDialog& d) {
        opened.push_back(d.metaObject()->className());
        return int(QDialog::Rejected);
    });
    Press(h, cell, key, mods);
    QApplication::processEvents();
    // The empty runner restores the default for later tests.
    MessageService::SetDialogRunner({});
    return opened;
}

// What the form shows in the cell.
QString Shown(GuiHarness& h, Cell cell) {
    // Reads the model's display text, which is what the form shows, rather than the image bytes.
    return h.View().Model().data(h.View().Model().IndexOf(cell), Qt::DisplayRole).toString();
}

QString LabelText(QDialog& d, const char* name) {
    return d.findChild<QLabel*>(name)->text();
}

// Ctrl+A selects the field's current text, so the typed text replaces it rather than adding to it.
void Retype(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

TEST(QuickEntryGui, KeysOpenTheirDialogOnAChannelInUse) {
    GuiHarness h;
    h.UseIdentity("RB180", 0x31, 11);
    // Row 1 has no transmit frequency, so Ctrl+Q finds nothing to encode with; row 3 has both.
    h.Type({1, Column::Rx}, "450.125");  // receive only
    h.Type({3, Column::Rx}, "452.125");
    h.Type({3, Column::Tx}, "452.125");
    const ConfigImage before = h.Image();
    using V = std::vector<std::string>;
    // className includes the namespace, so the expected names are qualified.
    const V copy{"tarnwick::CCopyChannelDlg"}, tx{"tarnwick::CTxFreqDlg"},
        tone{"tarnwick::CEncodeToneDlg"};
    const struct {
        Cell cell;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        V opened;
    } cases[] = {
        {{2, Column::Rx}, Qt::Key_E, Qt::ControlModifier, {}},  // an empty row opens nothing
        {{2, Column::Rx}, Qt::Key_F, Qt::ControlModifier, {}},
        {{2, Column::Rx}, Qt::Key_Q, Qt::ControlModifier, {}},
        {{1, Column::Rx}, Qt::Key_E, Qt::ControlModifier, copy},
        {{1, Column::Decode}, Qt::Key_F3, Qt::ShiftModifier, copy},
        {{1, Column::Rx}, Qt::Key_F, Qt::ControlModifier, tx},
        {{1, Column::Scan}, Qt::Key_F4, Qt::ShiftModifier, tx},
        {{1, Column::Rx}, Qt::Key_Q, Qt::ControlModifier, {}},  // nothing to encode with
        {{3, Column::Encode}, Qt::Key_Q, Qt::ControlModifier, tone},
        {{3, Column::Detail}, Qt::Key_Q, Qt::ControlModifier, tone},
    };
    // For each case the test checks both the dialogs that opened and that the focus returns to the
    // cell the key was pressed on.
    for (const auto& c : cases) {
        EXPECT_EQ(Opened(h, c.cell, c.key, c.mods), c.opened)
            << "row " << c.cell.row << " column " << static_cast<int>(c.cell.column);
        EXPECT_EQ(h.View().CurrentCell(), c.cell) << "the focus comes back";
    }
    EXPECT_EQ(h.Image(), before) << "Cancel writes nothing";
}

TEST(QuickEntryGui, CopyRepeatsWithTheLastDestinationUntilCancel) {
    GuiHarness h;
    h.UseIdentity("RB180", 0x31, 11);
    h.Type({2, Column::Rx}, "451.125");
    // Extra bytes are set on channel 2 so that the copy is shown to carry the whole 16-byte
    // record, not just the frequency.
    h.Image().Channel(2)[12] = 0xC2;
    h.Image().Channel(2)[14] = 0x58;
    h.View().Reload();
    const auto source = Bytes(h.Image().Channel(2), 0, 16);

    int runs = 0;
    auto copies = [&](CCopyChannelDlg& d) {
        ++runs;
        // The labels show the source place as group 1, channel 2, which the test expects on every
        // opening.
        EXPECT_EQ(LabelText(d, "1213"), "1");
        EXPECT_EQ(LabelText(d, "1210"), "2");
        EXPECT_TRUE(d.Group()->isEnabled());
        // In the first run no destination is remembered. Channel 9 typed in group 1 is brought
        // down to 4 once it is left, and the copy lands on channel 4.
        if (runs == 1) {
            EXPECT_EQ(d.Destination(), (ChannelPlace{"", ""}));
            Retype(d.Group(), "1");
            Retype(d.Channel(), "9");
            QTest::keyClick(d.Channel(), Qt::Key_Return);  // on to OK
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(d.Channel()->text(), "4");
        } else if (runs == 2) {
            // After OK the dialog opens again with the previous destination filled in. Group 2,
            // channel 1 is record 5, as the check on Channel(5) below shows.
            EXPECT_EQ(d.Destination(), (ChannelPlace{"1", "4"}));
            EXPECT_EQ(Shown(h, {4, Column::Rx}), "451.12500")
                << "the form shows the copy before the next one";
            Retype(d.Group(), "2");
            Retype(d.Channel(), "1");
            d.OkButton()->click();
        } else {
            EXPECT_EQ(d.Destination(), (ChannelPlace{"2", "1"}));
            d.CancelButton()->click();
        }
    };
    ASSERT_TRUE(h.RunDialogOn<CCopyChannelDlg>(
        [&] {
            Press(h, {2, Column::Rx}, Qt::Key_E, Qt::ControlModifier);
        },
        copies));
    // Three openings: two ended by OK, which each reopen the dialog, and the last by Cancel.
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(Bytes(h.Image().Channel(4), 0, 16), source);
    EXPECT_EQ(Bytes(h.Image().Channel(5), 0, 16), source);
    // Channel 3 lies between the two destinations and must stay empty.
    EXPECT_FALSE(h.Image().Channel(3).RxSet());

    // Starting from a non-empty value shows that the new dialog really clears the destination.
    ChannelPlace fresh{"x", "x"};
    ASSERT_TRUE(h.RunDialogOn<CCopyChannelDlg>(
        [&] {
            Press(h, {2, Column::Rx}, Qt::Key_F3, Qt::ShiftModifier);
        },
        [&](CCopyChannelDlg& d) {
            fresh = d.Destination();
            d.CancelButton()->click();
        }));
    EXPECT_EQ(fresh, (ChannelPlace{"", ""})) << "a new key press forgets the destination";

    // With channels 5 to 8 out of use, the group field is disabled and fixed at 1, and the focus
    // starts in the channel field.
    h.Image()[off::KeyFunction1] = 6;  // channels 5 to 8 out of use: the group stays 1
    h.View().Reload();
    ASSERT_TRUE(h.RunDialogOn<CCopyChannelDlg>(
        [&] {
            Press(h, {2, Column::Rx}, Qt::Key_E, Qt::ControlModifier);
        },
        [&](CCopyChannelDlg& d) {
            EXPECT_FALSE(d.Group()->isEnabled());
            EXPECT_EQ(d.Group()->text(), "1");
            EXPECT_EQ(QApplication::focusWidget(), d.Channel());
            d.CancelButton()->click();
        }));
}

TEST(QuickEntryGui, TxFrequencyTypedAndStoredOnOk) {
    GuiHarness h;
    h.UseIdentity("RA100", 0x21);  // 136 to 162 MHz
    h.Type({1, Column::Rx}, "145");
    const ConfigImage before = h.Image();
    auto open = [&] { Press(h, {1, Column::Rx}, Qt::Key_F, Qt::ControlModifier); };

    ASSERT_TRUE(h.RunDialogOn<CTxFreqDlg>(open, [&](CTxFreqDlg& d) {
        EXPECT_EQ(LabelText(d, "1210"), "145.00000");
        EXPECT_EQ(d.Frequency()->text(), "145.00000");
        // The field opens focused with the receive frequency in it.
        EXPECT_EQ(QApplication::focusWidget(), d.Frequency());
        QTest::keyClicks(d.Frequency(), "150");
        d.CancelButton()->click();
    }));
    EXPECT_EQ(h.Image(), before);

    ASSERT_TRUE(h.RunDialogOn<CTxFreqDlg>(open, [&](CTxFreqDlg& d) {
        // The text typed in the second run replaces the shown "145.00000", so the field's text is
        // selected when the dialog opens.
        QTest::keyClicks(d.Frequency(), "146.5");
        QTest::keyClick(d.Frequency(), Qt::Key_Period);  // a second point is refused
        EXPECT_EQ(d.Frequency()->text(), "146.5");
        // The first Return moves to OK and the second one accepts the dialog.
        QTest::keyClick(d.Frequency(), Qt::Key_Return);  // on to OK
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }));
    // Bytes 4 to 7 of the channel record hold the transmit frequency.
    EXPECT_EQ(Bytes(h.Image().Channel(1), 4, 4),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x65, 0x14}));
    EXPECT_EQ(Shown(h, {1, Column::Tx}), "146.50000");
    EXPECT_TRUE(h.messages.empty());

    ASSERT_TRUE(h.RunDialogOn<CTxFreqDlg>(open, [&](CTxFreqDlg& d) {
        Retype(d.Frequency(), "170");
        d.OkButton()->click();
    }));
    // 170 MHz lies outside the 136 to 162 MHz range noted at UseIdentity. It is stored anyway, and
    // message 3003043 is shown.
    EXPECT_EQ(h.MessageTextIds(), std::vector<int>{3003043});
    EXPECT_EQ(h.messages.at(0).caption, Tr(1001069));
    EXPECT_EQ(FormatTxFrequency(h.Image().Channel(1)), "170.00000");

    // A receive frequency still being typed is stored, and warned about, before the dialog
    // opens over the form.
    h.messages.clear();
    // "170" is typed into the receive cell of row 2 and not committed before Shift+F4 is pressed.
    BackToFrame(h);
    h.View().FocusCell({2, Column::Rx});
    QApplication::processEvents();
    QTest::keyClicks(h.Focus(), "170");
    std::vector<int> warnedBefore;
    QString shown;
    MessageService::SetDialogRunner([&](QDialog& d) {
        warnedBefore = h.MessageTextIds();
        shown = static_cast<CTxFreqDlg&>(d).Frequency()->text();
        return int(QDialog::Rejected);
    });
    QTest::keyClick(h.Focus(), Qt::Key_F4, Qt::ShiftModifier);
    MessageService::SetDialogRunner({});
    // The warning is recorded before the dialog runs, and the dialog shows the just-committed
    // value, so the cell was stored first.
    EXPECT_EQ(warnedBefore, std::vector<int>{3003043});
    EXPECT_EQ(shown, "170.00000");

    // Emptied, the transmit frequency goes with the encode tone, and the focus goes from the
    // greyed encode cell to the receive cell.
    h.Image().Channel(1)[10] = 0x9E;
    // The encode tone in bytes 10 and 11 is set so the next step can show that it is cleared
    // together with the transmit frequency.
    h.Image().Channel(1)[11] = 0x02;
    ASSERT_TRUE(h.RunDialogOn<CTxFreqDlg>(
        [&] {
            Press(h, {1, Column::Encode}, Qt::Key_F, Qt::ControlModifier);
        },
        [&](CTxFreqDlg& d) {
            Retype(d.Frequency(), "");
            // Retype with empty text leaves the old text selected, and Backspace deletes it.
            QTest::keyClick(d.Frequency(), Qt::Key_Backspace);
            d.OkButton()->click();
        }));
    // Bytes 4 through 11, the transmit frequency and the encode tone, all go to 0xFF.
    EXPECT_EQ(Bytes(h.Image().Channel(1), 4, 8), std::vector<std::uint8_t>(8, 0xFF));
    BackToFrame(h);
    // The encode cell is greyed once the transmit frequency is gone, so editing resumes on the
    // receive cell.
    EXPECT_TRUE(h.Editing({1, Column::Rx}));
}

TEST(QuickEntryGui, EncodeToneTypedAndStoredOnOk) {
    GuiHarness h;
    h.UseIdentity("RB100", 0x31);
    h.Type({1, Column::Rx}, "450.125");
    h.Type({1, Column::Tx}, "450.125");
    const ConfigImage before = h.Image();
    auto open = [&] { Press(h, {1, Column::Encode}, Qt::Key_Q, Qt::ControlModifier); };

    ASSERT_TRUE(h.RunDialogOn<CEncodeToneDlg>(open, [&](CEncodeToneDlg& d) {
        EXPECT_EQ(d.Tone()->currentText(), Qs(NoToneText()));
        // The typed "67" is thrown away by Cancel, and the image stays unchanged.
        QTest::keyClicks(d.Tone(), "67");
        d.CancelButton()->click();
    }));
    EXPECT_EQ(h.Image(), before);
    BackToFrame(h);
    // After Cancel the encode cell's editor is open again.
    EXPECT_TRUE(h.Editing({1, Column::Encode})) << "the encode list opens again";

    ASSERT_TRUE(h.RunDialogOn<CEncodeToneDlg>(open, [&](CEncodeToneDlg& d) {
        // The lowercase d becomes "D", and the 8 and 9 are rejected, leaving "D23".
        QTest::keyClicks(d.Tone(), "d2389");  // no 8 or 9 in a DCS code
        EXPECT_EQ(d.Tone()->currentText(), "D23");
        QTest::keyClick(d.Tone(), Qt::Key_Return);  // on to OK
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }));
    EXPECT_EQ(Bytes(h.Image().Channel(1), 10, 2), (std::vector<std::uint8_t>{0x98, 0x28}));
    // The form shows the stored code in its full form, "D230N", not the text that was typed.
    EXPECT_EQ(Shown(h, {1, Column::Encode}), "D230N");

    ASSERT_TRUE(h.RunDialogOn<CEncodeToneDlg>(open, [&](CEncodeToneDlg& d) {
        EXPECT_EQ(d.Tone()->currentText(), "D230N");
        // "6&7" replaces the selected "D230N". OK stores it as 0xFF 0xFF, the same bytes as no
        // tone.
        QTest::keyClicks(d.Tone(), "6&7");  // taken here, and no tone
        EXPECT_EQ(d.Tone()->currentText(), "6&7");
        d.OkButton()->click();
    }));
    EXPECT_EQ(Bytes(h.Image().Channel(1), 10, 2), (std::vector<std::uint8_t>{0xFF, 0xFF}));
}

}  // namespace
}  // namespace tarnwick::test
