// The two access code dialogs of the trunking board, worked by keyboard.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "GuiHarness.h"
#include "core/link/LinkTexts.h"
#include "gui/CAccessCodeDlg.h"

namespace tarnwick::test {
namespace {

// Each test gets a fresh GuiHarness. Shown() copies the texts of the messages the harness
// recorded, in the order they were shown, so a test can compare the whole sequence at once.
class AccessCodeDialogs : public ::testing::Test {
protected:
    std::vector<QString> Shown() const {
        std::vector<QString> texts;
        for (const auto& m : h.messages) texts.push_back(m.text);
        return texts;
    }
    GuiHarness h;
};

TEST_F(AccessCodeDialogs, CodePromptTakesFiveDigitsOnly) {
    CAccessCodeDlg d({}, &h.Frame());
    d.show();
    // The field drops the letter in "12a34", so only four digits remain and OK stays disabled.
    QTest::keyClicks(d.CodeEdit(), "12a34");
    EXPECT_EQ(d.CodeEdit()->text(), "1234");
    EXPECT_FALSE(d.OkButton()->isEnabled());
    // Return with an incomplete code leaves the dialog open instead of accepting it.
    QTest::keyClick(d.CodeEdit(), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "four digits are not a code";
    QTest::keyClicks(d.CodeEdit(), "56");
    EXPECT_EQ(d.Code(), "12345");
    EXPECT_TRUE(d.OkButton()->isEnabled());
    QTest::keyClick(d.CodeEdit(), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(AccessCodeDialogs, NewCodeIsCheckedBeforeItIsSet) {
    CNewAccessCodeDlg d(&h.Frame());
    d.show();
    // The dialog is made the active window so the key clicks reach its fields. The confirmation
    // field stays disabled until a full new code has been entered.
    QApplication::setActiveWindow(&d);
    EXPECT_FALSE(d.ConfirmEdit()->isEnabled());
    QTest::keyClicks(d.NewEdit(), "123");
    QTest::keyClick(d.NewEdit(), Qt::Key_Return);
    EXPECT_EQ(Shown(), std::vector<QString>{Tr(link::txt::CodeTooShort)});
    EXPECT_EQ(d.NewEdit()->text(), "");

    QTest::keyClicks(d.NewEdit(), "12345");
    QTest::keyClick(d.NewEdit(), Qt::Key_Return);
    EXPECT_TRUE(d.ConfirmEdit()->isEnabled());
    QTest::keyClicks(d.ConfirmEdit(), "12344");
    QTest::keyClick(d.ConfirmEdit(), Qt::Key_Return);
    // OK refuses the confirmation "12344" because it differs from "12345": the refusal is shown,
    // the wrong confirmation is selected for retyping, and the dialog stays open.
    QTest::keyClick(d.OkButton(), Qt::Key_Return);
    EXPECT_EQ(Shown().back(), Tr(link::txt::AccessCodeRefused));
    EXPECT_EQ(d.ConfirmEdit()->selectedText(), "12344");
    EXPECT_TRUE(d.isVisible());

    // Shortening the new code empties the confirmation.
    QTest::keyClick(d.NewEdit(), Qt::Key_Backspace);
    EXPECT_FALSE(d.ConfirmEdit()->isEnabled());
    EXPECT_EQ(d.ConfirmEdit()->text(), "");

    QTest::keyClicks(d.NewEdit(), "5");
    QTest::keyClicks(d.ConfirmEdit(), "12345");
    // The queued Cancel answers the question that OK asks, so the confirmed code is not set and
    // the dialog ends rejected.
    h.answers = {QMessageBox::Cancel};
    d.OkButton()->click();
    EXPECT_EQ(Shown().back(), Tr(link::txt::NewCodeQuestion));
    EXPECT_EQ(d.result(), QDialog::Rejected) << "the question's Cancel sets nothing";
}

}  // namespace
}  // namespace tarnwick::test
