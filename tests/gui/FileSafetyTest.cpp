#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <stdexcept>

#include "GuiHarness.h"
#include "core/model/DataFile.h"
#include "gui/CCustomFileDlg.h"

namespace tarnwick::test {
namespace {

class FileSafety : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const char* name) { return QDir(dir_.path()).filePath(name); }

    QTemporaryDir dir_;
    GuiHarness h_;
};

// Selecting a folder, a FIFO or a device whose name ends in ".dat" in the open dialog shows
// an empty preview instead of ending the program.
TEST_F(FileSafety, OpenPreviewIgnoresWhatIsNotARegularFile) {
    ConfigImage img = h_.Image();
    const QByteArray line = "FLEET 7";
    std::copy(line.begin(), line.end(), img.Raw().begin() + off::MessageLine1);
    ASSERT_TRUE(WriteDataFile(Path("p.dat").toStdString(), img));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Backup.dat"));
    ASSERT_EQ(::mkfifo(Path("fifo.dat").toLocal8Bit().constData(), 0600), 0);

    CCustomFileDlg dialog(&h_.Frame(), QFileDialog::AcceptOpen, dir_.path(), "*.dat");
    dialog.show();
    for (const char* name : {"Backup.dat", "fifo.dat"}) {
        dialog.ShowPreview(Path("p.dat"));
        ASSERT_EQ(dialog.PreviewField(1)->text(), "FLEET 7");
        dialog.ShowPreview(Path(name));
        EXPECT_EQ(dialog.PreviewField(1)->text(), "") << name;
        EXPECT_EQ(dialog.PreviewField(2)->text(), "") << name;
    }
    dialog.ShowPreview("/dev/zero.dat");  // no such file: nothing shown, nothing read
    EXPECT_EQ(dialog.PreviewField(1)->text(), "");

    // The same through the dialog's list, clicked as a person clicks it (the folder's listing
    // comes from a worker thread: wait for it).
    auto* list = dialog.findChild<QListView*>("listView");
    ASSERT_NE(list, nullptr);
    const auto indexOf = [list](const QString& name) {
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row) {
            const QModelIndex index = list->model()->index(row, 0, root);
            if (index.data().toString() == name) return index;
        }
        return QModelIndex();
    };
    const auto click = [list](const QModelIndex& index) {
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        QApplication::processEvents();
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return indexOf("p.dat").isValid() && indexOf("Backup.dat").isValid(); }));
    // What the preview shows right after each change of selection (the dialog may move the
    // selection on by itself afterwards). The FIFO is not listed by the dialog.
    QStringList shown;
    QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog, [&](const QString& path) {
        shown << QFileInfo(path).fileName() + "=" + dialog.PreviewField(1)->text();
    });
    click(indexOf("p.dat"));
    click(indexOf("Backup.dat"));
    EXPECT_TRUE(shown.contains("p.dat=FLEET 7")) << shown.join(", ").toStdString();
    EXPECT_TRUE(shown.contains("Backup.dat=")) << shown.join(", ").toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(h_.messages.empty());  // not even the last resort was needed
    dialog.reject();
}

// The last resort: an exception no slot caught is reported and the window goes on.
TEST_F(FileSafety, UncaughtExceptionInASlotIsReportedAndTheWindowStays) {
    h_.Image().Channel(2).Data()[0] = 0x12;  // unsaved work
    QTimer::singleShot(0, &h_.Frame(), [] { throw std::runtime_error("Is a directory"); });
    QApplication::processEvents();
    ASSERT_EQ(h_.messages.size(), 1u);
    EXPECT_EQ(h_.messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(h_.messages[0].caption, Tr(txt::ErrorCaption));
    EXPECT_TRUE(h_.messages[0].text.contains("Is a directory"));
    EXPECT_TRUE(h_.Frame().isVisible());
    EXPECT_EQ(h_.Image().Channel(2).Data()[0], 0x12);

    // Something that is no std::exception is caught as well.
    QTimer::singleShot(0, &h_.Frame(), [] { throw 7; });
    QApplication::processEvents();
    EXPECT_EQ(h_.messages.size(), 2u);
    EXPECT_TRUE(h_.Frame().isVisible());
}

}  // namespace
}  // namespace tarnwick::test
