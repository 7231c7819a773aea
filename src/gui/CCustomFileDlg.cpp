/*
 * Builds the open and save dialogs for data files on Qt's own file dialog, with filters taken from
 * the language text. In open mode, a panel of two read-only lines shows PreviewLines for the .dat
 * file under the cursor. AskOpenPath and AskSavePath each build a dialog and pass it to Ask. Ask
 * hands it to the chooser when one is set; otherwise it runs the dialog modally and returns the
 * first selected file.
 */
#include "gui/CCustomFileDlg.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QUrl>

#include "core/app/FileFilter.h"
#include "core/app/HelpContexts.h"
#include "core/app/MenuRules.h"
#include "core/model/DataFile.h"
#include "core/text/TextIds.h"
#include "gui/CTarnwickApp.h"
#include "gui/HelpContext.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {

// One chooser is shared by every dialog; it stays empty until SetChooser stores one.
CCustomFileDlg::Chooser& CurrentChooser() {
    static CCustomFileDlg::Chooser chooser;
    return chooser;
}
}  // namespace

QStringList DataFileFilters() {
    QStringList filters;
    for (const auto& e : ParseFileFilter(Texts().Text(txt::FileFilter))) {
        // The description may already show its patterns; the dialog shows them once. "*.*"
        // means every file, which here is "*".
        QString description = Qs(e.description);
        // Strips a final parenthesised group and its spaces. For example, "Data files (*.dat)"
        // becomes "Data files", which the format below turns back into "Data files (*.dat)".
        description.remove(QRegularExpression(R"(\s*\([^()]*\)\s*$)"));
        QString patterns = Qs(e.patterns);
        if (patterns == "*.*") patterns = "*";
        filters << QString("%1 (%2)").arg(description, patterns);
    }
    return filters;
}

CCustomFileDlg::CCustomFileDlg(QWidget* parent, AcceptMode mode, const QString& folder,
                               const QString& fileName)
    : QFileDialog(parent) {
    SetHelpContext(this, help::MenuTopic(cmd::Open).value());
    // Our own dialog, so that it can carry the preview and works on every platform.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(mode);
    // Open accepts only a file that exists; save accepts any name.
    setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
    // In save mode, a name typed without a suffix gets "dat" added.
    setDefaultSuffix("dat");
    const QStringList filters = DataFileFilters();
    // With no parsed filters, the dialog keeps its own default filter.
    if (!filters.isEmpty()) setNameFilters(filters);
    setDirectory(folder);
    selectFile(fileName);
    if (mode == AcceptOpen) AddPreviewPanel();
}

void CCustomFileDlg::AddPreviewPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("1207panel");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(Tr(txt::PreviewLabel), panel);
    label->setObjectName("1207");
    grid->addWidget(label, 0, 0);
    preview1_ = new QLineEdit(panel);
    preview1_->setObjectName("1086");
    preview2_ = new QLineEdit(panel);
    preview2_->setObjectName("1087");
    for (QLineEdit* f : {preview1_, preview2_}) {
        f->setReadOnly(true);
        f->setFont(FixedPitchFont());
    }
    grid->addWidget(preview1_, 1, 0);
    grid->addWidget(preview2_, 2, 0);
    // The panel is added only when the dialog's layout is a grid, in a new bottom row spanning all
    // its columns.
    if (auto* dialogGrid = qobject_cast<QGridLayout*>(layout()))
        dialogGrid->addWidget(panel, dialogGrid->rowCount(), 0, 1, dialogGrid->columnCount());
    connect(this, &QFileDialog::currentChanged, this, &CCustomFileDlg::ShowPreview);
}

void CCustomFileDlg::ShowPreview(const QString& path) {
    const QFileInfo info(path);
    // In save mode there is no panel. A path without the "dat" suffix leaves both lines as they
    // were.
    if (!preview1_ || info.suffix() != "dat") return;
    // Only a readable regular file is looked at: a folder "Backup.dat", a FIFO or a device
    // with that name shows nothing (the reading itself refuses them too).
    if (!info.isFile() || !info.isReadable()) {
        preview1_->clear();
        preview2_->clear();
        return;
    }
    // The path reaches PreviewLines in the file system's local encoding, and the lines come back
    // as Latin-1 text.
    const auto [first, second] = PreviewLines(QFile::encodeName(path).toStdString());
    preview1_->setText(QString::fromLatin1(first.c_str()));
    preview2_->setText(QString::fromLatin1(second.c_str()));
}

void CCustomFileDlg::SetChooser(Chooser chooser) {
    CurrentChooser() = std::move(chooser);
}

QString CCustomFileDlg::Ask(CCustomFileDlg& dialog) {
    if (CurrentChooser()) return CurrentChooser()(dialog);
    // Cancel or an empty selection gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString CCustomFileDlg::AskOpenPath(QWidget* parent, const QString& folder,
                                    const QString& backups) {
    // The file name box starts out holding the pattern "*.dat".
    CCustomFileDlg dialog(parent, AcceptOpen, folder, "*.dat");
    // The backups folder joins the sidebar only when it names an existing directory.
    if (!backups.isEmpty() && QFileInfo(backups).isDir())
        dialog.setSidebarUrls(dialog.sidebarUrls() << QUrl::fromLocalFile(backups));
    return Ask(dialog);
}

QString CCustomFileDlg::AskSavePath(QWidget* parent, const QString& folder,
                                    const QString& fileName) {
    CCustomFileDlg dialog(parent, AcceptSave, folder, fileName);
    return Ask(dialog);
}

}  // namespace tarnwick
