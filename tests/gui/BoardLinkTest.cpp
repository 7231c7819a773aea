// The trunking board commands of the application against the virtual board over a
// pseudo-terminal.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <fstream>

#include "GuiHarness.h"
#include "SimHarness.h"
#include "core/app/MenuRules.h"
#include "core/link/LinkTexts.h"
#include "core/trunking/BoardFields.h"
#include "gui/BoardLink.h"
#include "gui/CAccessCodeDlg.h"
#include "gui/CSmarTrunkDlg.h"
#include "gui/RadioLink.h"

namespace tarnwick::test {
namespace {

// A board memory whose characters tell their place apart, carrying access code 12345.
std::string BoardMemory() {
    // Position i gets the hex digit at (i * 5 + i / 16) % 16, so i = 1 gives '5' and i = 16 gives
    // (80 + 1) % 16 = 1, '1'; a shifted or misplaced character therefore shows up in comparisons.
    // The twelve characters at board::AccessCode then hold the stored form of code 12345.
    std::string m(400, '0');
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = "0123456789ABCDEF"[(i * 5 + i / 16) % 16];
    m.replace(board::AccessCode, 12, "000102030405");
    return m;
}

// Returns the first listed text id whose translated text begins the message, so a message with
// appended detail still matches. Returns 0 when none matches.
int BoardTextId(const MessageRequest& m) {
    using namespace link::txt;
    for (int id :
         {BoardReadQuestion, BoardWriteQuestion, BoardReadDone, BoardWriteDone, AccessCodeRefused,
          CommError, AlignmentStep1Done, AlignmentStep2Done, AlignmentCodeRefused})
        if (m.text.startsWith(Tr(id))) return id;
    return 0;
}

class BoardLinkGui : public ::testing::Test {
protected:
    // The trunking board device type plus UpdateMenus makes the board commands available.
    // Resetting BoardRunState keeps an earlier test's run from carrying over.
    BoardLinkGui() {
        h_.UseIdentity("RB180", 0x31);
        h_.Image()[off::DeviceType] = kDeviceTrunkingBoard;
        h_.Frame().UpdateMenus();
        BoardRunState() = {};
    }
    // The fixed options are inserted ahead of the caller's extra ones, such as a fault. The
    // ASSERT_TRUE only returns from this helper, so a test goes on even after a failed start.
    void StartBoard(std::vector<std::string> args = {}) {
        std::ofstream(dir_.Path("board.txt")) << BoardMemory() << "\n";
        args.insert(args.begin(), {"--board", "--load", dir_.Path("board.txt"), "--save",
                                   dir_.Path("saved.txt"), "--frame-gap", "20"});
        sim_ = std::make_unique<e2e::SimProcess>(args);
        ASSERT_TRUE(sim_->Started());
        RadioPort().SetDevicePath(sim_->PtyPath());
    }
    // Clearing the device path keeps the radio port from holding the pseudo-terminal of this
    // test's simulator.
    void TearDown() override { RadioPort().SetDevicePath({}); }
    // Runs a board command, typing `code` into the code prompt; returns the messages shown.
    std::vector<int> RunWithCode(int command, const QString& code, QString* prefill = nullptr) {
        h_.messages.clear();
        const bool asked = h_.RunDialog<CAccessCodeDlg>(command, [&](CAccessCodeDlg& d) {
            if (prefill) *prefill = d.CodeEdit()->selectedText();
            QTest::keyClicks(d.CodeEdit(), code);
            QTest::keyClick(d.CodeEdit(), Qt::Key_Return);
        });
        EXPECT_TRUE(asked);
        std::vector<int> ids;
        for (const auto& m : h_.messages) ids.push_back(BoardTextId(m));
        return ids;
    }
    // Reads only the first whitespace-separated token of saved.txt.
    std::string Saved() {
        std::ifstream in(dir_.Path("saved.txt"));
        std::string text;
        in >> text;
        return text;
    }

    GuiHarness h_;
    e2e::ScratchDir dir_;
    std::unique_ptr<e2e::SimProcess> sim_;
};

TEST_F(BoardLinkGui, ReadEditWriteReadBack) {
    using namespace link::txt;
    StartBoard();
    EXPECT_EQ(RunWithCode(cmd::BoardRead, "12345"),
              (std::vector<int>{BoardReadQuestion, BoardReadDone}));
    BoardDataBlock& block = h_.Doc().Board();
    EXPECT_EQ(block.Chars().substr(0, 392), BoardMemory().substr(0, 392));

    CommitSystemId(block, "17");
    // The copy is taken after the edit, so both the saved file and the later read-back are
    // compared with the edited block.
    const BoardDataBlock edited = block;
    EXPECT_EQ(RunWithCode(cmd::BoardWrite, "12345"),
              (std::vector<int>{BoardWriteQuestion, BoardWriteDone}));
    EXPECT_EQ(Saved(), edited.Chars());

    // Resetting the block to its default means the final read must refill it from the board.
    block = BoardDataBlock();
    RunWithCode(cmd::BoardRead, "12345");
    EXPECT_EQ(block.Chars().substr(0, 392), edited.Chars().substr(0, 392));
}

// The block stays as it was; the board was told End (it takes the next greeting).
TEST_F(BoardLinkGui, FailedReadLeavesTheBlock) {
    using namespace link::txt;
    StartBoard({"--fault", "broken-end"});
    const BoardDataBlock before = h_.Doc().Board();
    // The two queued answers go in order to the two messages that follow: the read question and
    // the communication error.
    h_.answers = {QMessageBox::Ok, QMessageBox::Cancel};
    EXPECT_EQ(RunWithCode(cmd::BoardRead, "12345"),
              (std::vector<int>{BoardReadQuestion, CommError}));
    EXPECT_EQ(h_.Doc().Board(), before);
    EXPECT_EQ(RunWithCode(cmd::BoardRead, "54321"),
              (std::vector<int>{BoardReadQuestion, AccessCodeRefused}));
}

// A new code set in the SmarTrunk settings is offered in the prompt and reaches the board.
TEST_F(BoardLinkGui, NewAccessCodeGoesToTheBoard) {
    StartBoard();
    // One runner for both dialogs: the new-code dialog opens from the settings dialog.
    bool ranBoth = false;
    // One runner sees both dialogs. For the settings dialog it clicks the access code button,
    // which opens the new-code dialog through this same runner, and then OK. For the new-code
    // dialog it checks that the confirmation is still disabled after four digits, then completes
    // and confirms 54321.
    MessageService::SetDialogRunner([&](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        if (auto* n = dynamic_cast<CNewAccessCodeDlg*>(&dialog)) {
            QTest::keyClicks(n->NewEdit(), "5432");
            EXPECT_FALSE(n->ConfirmEdit()->isEnabled());
            QTest::keyClicks(n->NewEdit(), "1");
            QTest::keyClick(n->NewEdit(), Qt::Key_Return);
            QTest::keyClicks(n->ConfirmEdit(), "54321");
            QTest::keyClick(n->ConfirmEdit(), Qt::Key_Return);
            QTest::keyClick(n->OkButton(), Qt::Key_Return);
            ranBoth = true;
        } else if (auto* d = dynamic_cast<CSmarTrunkDlg*>(&dialog)) {
            EXPECT_TRUE(d->AccessCodeButton()->isEnabled());
            d->AccessCodeButton()->click();
            d->OkButton()->click();
        }
        return dialog.result();
    });
    h_.Frame().Action(cmd::SmarTrunkSettings)->trigger();
    // The runner is reset so later RunDialog calls use the harness's own runner again.
    MessageService::SetDialogRunner({});
    EXPECT_TRUE(ranBoth);
    EXPECT_EQ(AccessCode(h_.Doc().Board()), "54321");
    QString prefill;
    // The old code 12345 typed at the prompt unlocks the board, while the new code 54321 is what
    // gets written. The prompt offered 54321 pre-selected.
    EXPECT_EQ(RunWithCode(cmd::BoardWrite, "12345", &prefill),
              (std::vector<int>{link::txt::BoardWriteQuestion, link::txt::BoardWriteDone}));
    EXPECT_EQ(prefill, "54321");
    EXPECT_EQ(Saved().substr(board::AccessCode, 12), "000504030201");
    // After the write, only the new code opens the board for reading.
    EXPECT_EQ(RunWithCode(cmd::BoardRead, "54321").back(), link::txt::BoardReadDone);
}

TEST_F(BoardLinkGui, AlignmentRunsOnTheBoard) {
    using namespace link::txt;
    StartBoard();
    EXPECT_EQ(RunWithCode(cmd::BoardAlignment, "12345"),
              (std::vector<int>{AlignmentStep1Done, AlignmentStep2Done}));
    // With a wrong code the alignment stops at the refusal, and neither step is reported.
    EXPECT_EQ(RunWithCode(cmd::BoardAlignment, "11111"), std::vector<int>{AlignmentCodeRefused});
}

// Without the board on the function port the commands are gone and do nothing.
TEST_F(BoardLinkGui, OnlyWithTheBoardOnTheFunctionPort) {
    // Any device type other than the trunking board hides the three commands. Running them then
    // opens no prompt, so RunDialog returns false and no message is shown.
    h_.Image()[off::DeviceType] = 1;
    h_.Frame().UpdateMenus();
    for (int command : {cmd::BoardRead, cmd::BoardWrite, cmd::BoardAlignment}) {
        EXPECT_FALSE(h_.Frame().Action(command)->isVisible());
        h_.messages.clear();
        EXPECT_FALSE(h_.RunDialog<CAccessCodeDlg>(command, [](CAccessCodeDlg&) {}));
        EXPECT_TRUE(h_.messages.empty());
    }
}

}  // namespace
}  // namespace tarnwick::test
