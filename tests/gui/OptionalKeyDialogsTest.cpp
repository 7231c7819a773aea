#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "GuiHarness.h"
#include "gui/CKeyDlg.h"
#include "gui/COptDlg.h"
#include "gui/UpDown.h"

namespace tarnwick::test {
namespace {

class OptionalKeyDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        h_.UseIdentity("RB180", 0x31, 11);
        for (int n : {1, 2, 6}) h_.Type({n, Column::Rx}, "450.125");
    }

    // Runs the command with `work` driving its dialog once it shows.
    void RunCommand(int id, const std::function<void(QDialog&)>& work) {
        ASSERT_TRUE(h_.RunDialog<QDialog>(id, work));
    }

    template <class W>
    static W* Child(QDialog& d, const char* id) {
        W* w = d.findChild<W*>(id);
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // Types into a field and leaves it with `finish`.
    static void Type(QWidget* field, const QString& keys, Qt::Key finish = Qt::Key_Tab) {
        field->setFocus(Qt::MouseFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
        QTest::keyClicks(field, keys);
        QTest::keyClick(field, finish);
    }
    // The offsets where two images differ, for a readable failure.
    static std::vector<int> Differences(const ConfigImage& a, const ConfigImage& b) {
        std::vector<int> offsets;
        for (std::size_t i = 0; i < kImageSize; ++i)
            if (a[i] != b[i]) offsets.push_back(static_cast<int>(i));
        return offsets;
    }
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    GuiHarness h_;
};

TEST_F(OptionalKeyDialogs, TimerEditsStoreAsTheyAreLeftAndCancelRestoresEverything) {
    h_.Image()[0xA9] = 0x0C;  // squelch mended at opening
    h_.Image()[0xDA] = 3;     // no board: one group at opening
    h_.Image()[0xA6] = 4;
    const ConfigImage before = h_.Image();
    RunCommand(32774, [&](QDialog& d) {
        auto& dlg = static_cast<COptDlg&>(d);
        EXPECT_EQ(h_.Image()[0xA9], 1);
        EXPECT_EQ(h_.Image()[0xDA], 1);
        EXPECT_EQ(Child<QLineEdit>(d, "1385")->text(), "1");
        EXPECT_FALSE(Child<QComboBox>(d, "1374")->isEnabled());
        EXPECT_FALSE(Child<QComboBox>(d, "1387")->isEnabled());  // no data function on the port

        auto* tot = Child<QLineEdit>(d, "1099");
        const std::pair<const char*, std::uint8_t> typed[] = {
            {"45", 0x03}, {"50", 0x06}, {"999", 0x1E}};
        for (const auto& [text, stored] : typed) {
            Type(tot, text);
            EXPECT_EQ(h_.Image()[0xA5], stored) << text;
        }
        EXPECT_EQ(tot->text(), "300");
        Type(Child<QLineEdit>(d, "1101"), "75");
        EXPECT_EQ(h_.Image()[0xA7], 60);
        Type(Child<QLineEdit>(d, "1107"), "40");
        EXPECT_EQ(h_.Image()[0xA3], 31);

        // Zero switches the timer and its companions off; Tab lands on the minimum.
        Type(tot, "0");
        EXPECT_EQ(h_.Image()[0xA5], 0x3C);
        EXPECT_EQ(h_.Image()[0xA6], 0);
        EXPECT_EQ(h_.Image()[0xA7], 0);
        EXPECT_EQ(tot->text(), Tr(1001039));
        EXPECT_FALSE(Child<QLineEdit>(d, "1100")->isEnabled());
        EXPECT_EQ(Child<QLineEdit>(d, "1100")->text(), Tr(1001039));  // whole, in a 2-digit edit
        EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(d, "1107"));
        // A digit over the off text replaces it, and the companions come back.
        tot->setFocus(Qt::MouseFocusReason);
        tot->deselect();
        QTest::keyClicks(tot, "60");
        EXPECT_EQ(tot->text(), "60");
        QTest::keyClick(tot, Qt::Key_Tab);
        EXPECT_EQ(h_.Image()[0xA5], 0x06);
        EXPECT_TRUE(Child<QLineEdit>(d, "1100")->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(d, "1100"));

        // The spin steps by 30 and wraps to off above 300.
        auto* spin = Child<UpDown>(d, "1088");
        spin->Step(1);
        EXPECT_EQ(h_.Image()[0xA5], 0x09);
        for (int i = 0; i < 8; ++i) spin->Step(1);
        EXPECT_EQ(h_.Image()[0xA5], 0x3C);
        EXPECT_EQ(tot->text(), Tr(1001039));

        Type(Child<QLineEdit>(d, "1103"), "1234");
        EXPECT_EQ(h_.Image()[0xD3], '4');
        Click(Child<QCheckBox>(d, "1014"));
        EXPECT_EQ(h_.Image()[0xAD], 1);
        // Enter on the last box goes round to the timer, its text ready to be typed over.
        auto* last = Child<QCheckBox>(d, "1019");
        last->setFocus(Qt::TabFocusReason);
        QTest::keyClick(last, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), tot);
        EXPECT_EQ(tot->selectedText(), tot->text());
        Click(dlg.CancelButton());
    });
    EXPECT_EQ(Differences(h_.Image(), before), std::vector<int>{});
    EXPECT_FALSE(State().trunkGroupCountChanged);
}

TEST_F(OptionalKeyDialogs, OkKeepsTheLastTypedValueAndTheLists) {
    h_.Image()[0x252] = 3;  // a data function on the port
    h_.Image()[0x258] = 3;  // and a trunking board
    h_.Image()[0xDA] = 2;
    RunCommand(32774, [&](QDialog& d) {
        auto& dlg = static_cast<COptDlg&>(d);
        auto* data = Child<QComboBox>(d, "1387");
        ASSERT_TRUE(data->isEnabled());
        ASSERT_EQ(data->count(), 4);  // current channel, channels 1, 2 and 6 by group names
        EXPECT_EQ(data->itemText(3), Tr(1001077) + " " + Tr(3017071));
        data->setCurrentIndex(3);
        emit data->activated(3);
        EXPECT_EQ(h_.Image()[0xAB], 6);
        auto* groups = Child<QComboBox>(d, "1374");
        EXPECT_EQ(groups->currentIndex(), 1);
        emit groups->activated(3);
        EXPECT_EQ(h_.Image()[0xDA], 4);
        EXPECT_TRUE(State().trunkGroupCountChanged);

        auto* password = Child<QLineEdit>(d, "1103");
        password->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(password, "41592");  // only 1 to 4 get in
        EXPECT_EQ(password->text(), "412");
        Click(dlg.OkButton());
    });
    const std::uint8_t password[] = {'4', '1', '2', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_TRUE(
        std::equal(std::begin(password), std::end(password), h_.Image().Raw().begin() + 0xD0));
    EXPECT_EQ(h_.Image()[0xAB], 6);
    EXPECT_TRUE(State().trunkGroupCountChanged);
}

TEST_F(OptionalKeyDialogs, ClearingFunctionElevenDisablesChannelsFiveToEight) {
    h_.Image()[0xAB] = 6;
    h_.View().FocusCell({6, Column::Rx});
    RunCommand(32775, [&](QDialog& d) {
        auto& dlg = static_cast<CKeyDlg&>(d);
        QComboBox* key1 = dlg.KeyList(1);
        EXPECT_EQ(key1->currentText(), Tr(1001073));
        key1->setFocus(Qt::TabFocusReason);
        key1->setCurrentIndex(key1->count() - 1);  // no function
        QTest::keyClick(key1, Qt::Key_Return);     // on to key 2, which commits key 1
        EXPECT_TRUE(dlg.KeyList(2)->hasFocus());
        EXPECT_EQ(h_.Image()[0x244], 10);
        Click(dlg.OkButton());
    });
    EXPECT_EQ(h_.Image()[0xAB], 0);
    EXPECT_FALSE(h_.View().Model().Enabled({6, Column::Rx}));
    EXPECT_EQ(h_.View().CurrentCell(), (Cell{1, Column::Rx}));
}

TEST_F(OptionalKeyDialogs, CancelRestoresTheKeysBeforeTheChannelBankFollows) {
    h_.Image()[0x244] = 6;
    h_.View().Reload();
    const ConfigImage before = h_.Image();
    EXPECT_FALSE(h_.View().Model().Enabled({5, Column::Rx}));
    RunCommand(32775, [&](QDialog& d) {
        auto& dlg = static_cast<CKeyDlg&>(d);
        QComboBox* key2 = dlg.KeyList(2);
        key2->setFocus(Qt::TabFocusReason);
        key2->setCurrentIndex(key2->count() - 2);  // function 11
        dlg.KeyList(1)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(h_.Image()[0x245], 11);
        Click(dlg.CancelButton());
    });
    EXPECT_EQ(Differences(h_.Image(), before), std::vector<int>{});
    EXPECT_FALSE(h_.View().Model().Enabled({5, Column::Rx}));
}

// Escape closes like Cancel: a choice still open in the list is not stored afterwards.
TEST_F(OptionalKeyDialogs, EscapeLeavesNothingBehind) {
    const ConfigImage before = h_.Image();
    RunCommand(32775, [&](QDialog& d) {
        QComboBox* key1 = static_cast<CKeyDlg&>(d).KeyList(1);
        key1->setFocus(Qt::TabFocusReason);
        key1->setCurrentIndex(0);
        QTest::keyClick(key1, Qt::Key_Escape);
    });
    EXPECT_EQ(Differences(h_.Image(), before), std::vector<int>{});
}

}  // namespace
}  // namespace tarnwick::test
