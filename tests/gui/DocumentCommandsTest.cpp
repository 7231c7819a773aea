/*
 * Exercises the view's document commands: New, Open, Save, Save As, model change, Compare With and
 * Check Configuration. The fixture starts every test from an RB100 identity with channel 1
 * receiving 450.125. File choices go through CCustomFileDlg::SetChooser, so Choose decides the
 * path the next file dialog returns, and TearDown removes the chooser again. Results are read back
 * from the image, the file bytes in a temporary directory, the frame title and the recorded
 * messages, whose queued answers decide each question.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "GuiHarness.h"
#include "core/app/MenuRules.h"
#include "core/model/DataFile.h"
#include "core/model/Frequency.h"
#include "core/tools/ConfigCheck.h"
#include "gui/CCustomFileDlg.h"
#include "gui/CModelDlg.h"
#include "gui/CResultListDlg.h"
#include "gui/ChannelTableView.h"

namespace tarnwick::test {
namespace {

class DocumentCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        h_.UseIdentity("RB100", 0x31);
        h_.Type({1, Column::Rx}, "450.125");
    }
    // Removing the chooser keeps one that captured this test's path from reaching the next test.
    void TearDown() override { CCustomFileDlg::SetChooser({}); }

    void Choose(const QString& path) {
        // The path is captured by value, so the chooser stays valid after Choose returns.
        CCustomFileDlg::SetChooser([path](CCustomFileDlg&) { return path; });
    }
    QString Path(const char* name) { return QDir(dir_.path()).filePath(name); }
    QByteArray ReadAll(const QString& path) {
        QFile f(path);
        // A missing or unreadable file yields an empty array, so the comparison fails instead of
        // throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir_;
    GuiHarness h_;
};

TEST_F(DocumentCommands, NewAsksAndKeepsTheIdentity) {
    // The first New is answered Cancel and keeps channel 1. The second New, with no queued answer,
    // asks question 3003011 with Cancel as its default button. It clears the channels but keeps
    // the model code and the band byte.
    h_.answers = {QMessageBox::Cancel};
    h_.View().OnNew();
    EXPECT_TRUE(h_.Image().Channel(1).RxSet());
    h_.messages.clear();
    h_.View().OnNew();
    EXPECT_EQ(h_.MessageTextIds(), std::vector<int>{3003011});
    EXPECT_EQ(h_.messages[0].defaultButton, QMessageBox::Cancel);
    EXPECT_FALSE(h_.Image().Channel(1).RxSet());
    EXPECT_EQ(h_.Image().ModelCode(), "RB100");
    EXPECT_EQ(h_.Image()[off::BandByte], 0x31);
    EXPECT_TRUE(h_.Frame().windowTitle().contains(Tr(3001003)));
    EXPECT_EQ(h_.View().CurrentCell(), (Cell{1, Column::Rx}));
}

TEST_F(DocumentCommands, SaveAsOpenAndSaveRoundTrip) {
    Choose(Path("one.dat"));
    h_.View().OnSaveAs();
    const QByteArray saved = ReadAll(Path("one.dat"));
    // A saved file is 2064 bytes long and begins with "MT5190".
    ASSERT_EQ(saved.size(), 2064);
    EXPECT_EQ(saved.left(6), "MT5190");
    EXPECT_EQ(h_.Doc().FileName(), "one.dat");
    EXPECT_EQ(h_.Doc().DataFolder(), QDir(dir_.path()).absolutePath());
    EXPECT_TRUE(h_.Frame().windowTitle().contains("one.dat"));

    // UseIdentity empties channel 1 again, so only the Open can bring 450.125 back.
    h_.UseIdentity("RB100", 0x31);  // channel 1 gone
    Choose(Path("one.dat"));
    h_.View().OnOpen();
    EXPECT_EQ(DecodeFrequency(h_.Image().Channel(1).Data()), 45012500u);
    EXPECT_EQ(h_.View().Model().data(h_.View().Model().IndexOf({1, Column::Rx}), Qt::DisplayRole),
              "450.12500");

    // Save writes to the same file, after the question.
    h_.Type({1, Column::Rx}, "460");
    h_.messages.clear();
    // The question text is 3003015 followed by the file name. Cancel leaves the file untouched,
    // and the second Save, with no answer queued, rewrites it.
    h_.answers = {QMessageBox::Cancel};
    h_.View().OnSave();
    ASSERT_EQ(h_.messages.size(), 1u);
    EXPECT_EQ(h_.messages[0].text, Tr(3003015) + "one.dat");
    EXPECT_EQ(ReadAll(Path("one.dat")), saved);
    h_.View().OnSave();
    EXPECT_NE(ReadAll(Path("one.dat")), saved);
}

TEST_F(DocumentCommands, RefusedFilesLeaveTheImage) {
    ConfigImage foreign = h_.Image();
    // A flags byte of 0xBF gets the file refused with 3003017, and 2064 'x' bytes get refused with
    // 3003013. Neither changes the image or the document name.
    foreign[off::Flags] = 0xBF;
    ASSERT_TRUE(WriteDataFile(Path("locked.dat").toStdString(), foreign));
    WriteFile(Path("junk.dat"), QByteArray(2064, 'x'));
    const ConfigImage before = h_.Image();
    for (const char* name : {"locked.dat", "junk.dat"}) {
        Choose(Path(name));
        h_.View().OnOpen();
    }
    EXPECT_EQ(h_.MessageTextIds(), (std::vector<int>{3003017, 3003013}));
    EXPECT_TRUE(h_.Image() == before);
    EXPECT_EQ(h_.Doc().FileName(), Tr(3001003));
    Choose(Path("absent.dat"));
    h_.View().OnOpen();  // cannot be opened: nothing said
    EXPECT_EQ(h_.messages.size(), 2u);
}

TEST_F(DocumentCommands, FailedSaveIsReportedAndKeepsTheName) {
    // The subdirectories do not exist, so the write fails. One critical message names the file,
    // and the document keeps its default name.
    Choose(QDir(dir_.path()).filePath("missing/sub/x.dat"));
    h_.View().OnSaveAs();
    ASSERT_EQ(h_.messages.size(), 1u);
    EXPECT_TRUE(h_.messages[0].text.contains("x.dat"));
    EXPECT_EQ(h_.messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(h_.Doc().FileName(), Tr(3001003));
}

TEST_F(DocumentCommands, PreviewShowsTheMessageLines) {
    ConfigImage img = h_.Image();
    const QByteArray line = "FLEET 7";
    std::copy(line.begin(), line.end(), img.Raw().begin() + off::MessageLine1);
    img[off::MessageLine2] = 0xFF;
    img[off::MessageLine2 + 1] = 'Z';
    ASSERT_TRUE(WriteDataFile(Path("p.dat").toStdString(), img));
    CCustomFileDlg dialog(&h_.Frame(), QFileDialog::AcceptOpen, dir_.path(), "*.dat");
    dialog.ShowPreview(Path("p.dat"));
    EXPECT_EQ(dialog.PreviewField(1)->text(), "FLEET 7");
    EXPECT_EQ(dialog.PreviewField(2)->text(), "");  // first byte unused: nothing shown
    EXPECT_TRUE(dialog.PreviewField(1)->font().fixedPitch());
    EXPECT_EQ(dialog.defaultSuffix(), "dat");
}

TEST_F(DocumentCommands, ModelChangeConvertsAfterConfirmation) {
    // The runner checks the preselected model and band and the hidden service box. The first OK is
    // answered Cancel, which keeps the dialog open and the image unchanged. The second OK is
    // answered Ok and accepts, so question 3003039 appears twice.
    MessageService::SetDialogRunner([&](QDialog& d) {
        auto& dlg = static_cast<CModelDlg&>(d);
        EXPECT_EQ(dlg.ModelList()->currentIndex(), 2);
        EXPECT_EQ(dlg.BandList()->currentIndex(), 1);
        EXPECT_FALSE(dlg.ServiceBox()->isVisibleTo(&dlg));
        dlg.ModelList()->setCurrentIndex(3);                // RB180, band byte 0x31
        dlg.BandList()->setCurrentIndex(0);                 // 0x51
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);  // answered Cancel: stays open
        EXPECT_EQ(dlg.result(), 0);
        EXPECT_TRUE(h_.Image().Channel(1).RxSet());
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
        return dlg.result();
    });
    h_.answers = {QMessageBox::Cancel, QMessageBox::Ok};
    h_.View().FocusCell({1, Column::Tx});
    h_.View().OnModel();
    EXPECT_EQ(h_.MessageTextIds(), (std::vector<int>{3003039, 3003039}));
    EXPECT_EQ(h_.Image().ModelCode(), "RB180");
    EXPECT_EQ(h_.Image()[off::BandByte], 0x51);
    EXPECT_FALSE(h_.Image().Channel(1).RxSet());
    // After the conversion, the test area decodes to 41505000, that is 415.05000.
    EXPECT_EQ(DecodeFrequency(h_.Image().Raw().data() + off::TestArea), 41505000u);
    EXPECT_TRUE(h_.View().GroupView(2)->isVisible());
    EXPECT_TRUE(h_.Frame().windowTitle().contains(Tr(3005004)));
    EXPECT_EQ(h_.Doc().FileName(), Tr(3001003));
    h_.Reactivate();  // the focus starts again at row 1
    EXPECT_TRUE(h_.Editing({1, Column::Rx}));
}

TEST_F(DocumentCommands, ModelCancelRestoresTheImage) {
    const ConfigImage before = h_.Image();
    // Cancel after picking another model must restore the image and ask no question.
    MessageService::SetDialogRunner([](QDialog& d) {
        auto& dlg = static_cast<CModelDlg&>(d);
        dlg.ModelList()->setCurrentIndex(0);
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
        return dlg.result();
    });
    h_.View().OnModel();
    EXPECT_TRUE(h_.Image() == before);
    EXPECT_TRUE(h_.messages.empty());
}

TEST_F(DocumentCommands, ModelDialogEnterMovesBetweenTheLists) {
    CModelDlg dlg(h_.Doc(), &h_.Frame());
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    dlg.ModelList()->setFocus();
    // Return only moves the focus between the model and band lists; it never accepts the dialog.
    QTest::keyClick(dlg.ModelList(), Qt::Key_Return);
    EXPECT_TRUE(dlg.BandList()->hasFocus());
    QTest::keyClick(dlg.BandList(), Qt::Key_Return);
    EXPECT_TRUE(dlg.ModelList()->hasFocus());
    EXPECT_TRUE(dlg.isVisible());
    dlg.reject();
}

}  // namespace
}  // namespace tarnwick::test

namespace tarnwick::test {
namespace {

// Collects the text of every column of one row. Each cell of the row must have an item.
QStringList Row(QTableWidget* table, int row) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) cells << table->item(row, c)->text();
    return cells;
}

// The other file is compared as stored; the open configuration as it stands, typed cell included.
TEST_F(DocumentCommands, CompareWithListsTheDifferingSettings) {
    // The file stores 450.125 while the open image has 450.5. The first row lists the setting, the
    // current value and the stored value.
    Choose(Path("one.dat"));
    h_.View().OnSaveAs();
    h_.Type({1, Column::Rx}, "450.5");
    Choose(Path("one.dat"));
    QStringList first;
    ASSERT_TRUE(h_.RunDialog<CResultListDlg>(cmd::CompareWith, [&](CResultListDlg& d) {
        EXPECT_TRUE(d.windowTitle().endsWith("one.dat"));
        ASSERT_GE(d.Table()->rowCount(), 1);
        first = Row(d.Table(), 0);
        d.accept();
    }));
    EXPECT_EQ(first, (QStringList{"channel.1.rx", "450.50000", "450.12500"}));

    h_.View().OnSave();
    ASSERT_TRUE(h_.RunDialog<CResultListDlg>(cmd::CompareWith, [&](CResultListDlg& d) {
        EXPECT_FALSE(d.Table()->isVisibleTo(&d));
        EXPECT_EQ(d.EmptyLine()->text(), Tr(3020041));
        d.accept();
    }));
}

TEST(FileDialog, FiltersShowTheirPatternsOnce) {
    GuiHarness h;
    // Each filter shows its pattern once, in parentheses.
    EXPECT_EQ(DataFileFilters(), (QStringList{"Data Files (*.dat)", "All Files (*)"}));
}

TEST_F(DocumentCommands, CheckConfigurationListsFindings) {
    ASSERT_TRUE(h_.RunDialog<CResultListDlg>(cmd::CheckConfiguration, [&](CResultListDlg& d) {
        EXPECT_TRUE(d.EmptyLine()->isVisibleTo(&d));
        d.accept();
    }));
    // An emergency reference to the empty channel 3 produces one error row naming the setting, its
    // value and the finding.
    h_.Image()[off::EmergencyChannel] = 3;
    ASSERT_TRUE(h_.RunDialog<CResultListDlg>(cmd::CheckConfiguration, [&](CResultListDlg& d) {
        ASSERT_EQ(d.Table()->rowCount(), 1);
        EXPECT_EQ(Row(d.Table(), 0), (QStringList{Tr(txt::CheckError), "emergency.channel", "3",
                                                  Tr(txt::CheckEmergencyChannelEmpty)}));
        d.accept();
    }));
}

}  // namespace
}  // namespace tarnwick::test
