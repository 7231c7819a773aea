// The document commands of the form: New, Open, Save, Save As, Model, Telvar, Memory map and a
// conventional channel's details.
#include <QDir>
#include <QFileInfo>

#include "core/app/ProgramState.h"
#include "core/model/DataFile.h"
#include "core/model/PostLoadCheck.h"
#include "gui/CChannelDlg.h"
#include "gui/CCustomFileDlg.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/CMemoryMapDlg.h"
#include "gui/CModelDlg.h"
#include "gui/CTelvarDlg.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr int kNewQuestion = 3003011;
constexpr int kSavedNote = 3020045;

// Gives the data file functions the path in the local file-name encoding, so names outside ASCII
// still reach the system intact.
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A save that failed is said out loud; the previous file stays as it was.
void ReportWriteFailure(QWidget* parent, const QString& path) {
    MessageService::Show(
        parent, {Tr(txt::SaveFailed) + QDir::toNativeSeparators(path), Tr(txt::ErrorCaption),
                 QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok});
}
}  // namespace

void CMR5190View::OnNew() {
    FinishEditing();
    // Cancel leaves everything as it was; otherwise the SmarTrunk flag is cleared along with the
    // configuration.
    if (!AskOkCancel(this, Tr(kNewQuestion), txt::ConfirmCaption, QMessageBox::Warning)) return;
    doc_.NewConfiguration();
    State().smarTrunkInUse = false;
    AfterLoad();
}

void CMR5190View::OnOpen() {
    FinishEditing();
    // This stays true only while the open dialog is showing.
    fileDialogShowing_ = true;
    const QString path = CCustomFileDlg::AskOpenPath(this, doc_.DataFolder(), doc_.BackupsPath());
    fileDialogShowing_ = false;
    // An empty path means the dialog was cancelled; on a failed read the document keeps its file
    // name.
    if (path.isEmpty() || !ReadConfiguration(path, doc_.Image())) return;
    doc_.SetFile(path);
    const bool changed = PostLoadCheck(doc_.Image(), State().restrictedVariant);
    Reload();
    emit TitleChanged();
    // The warning comes after Reload, so the table already shows what PostLoadCheck cleared.
    if (changed)
        MessageService::Show(
            this,
            {Tr(txt::RestrictedWideCleared) + Tr(txt::RestrictedWideClearedMore),
             Tr(txt::WarningCaption), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok});
    emit MenusChanged();
    FocusCell({1, Column::Rx});
}

bool CMR5190View::ReadConfiguration(const QString& path, ConfigImage& image) {
    // CannotOpen fails without any message; the other two failures are reported before returning
    // false.
    switch (ReadDataFile(LocalPath(path), State().serviceMode, image)) {
        case ReadStatus::CannotOpen:
            return false;
        case ReadStatus::NotConfiguration:
            ShowMessage(this, txt::FileNotConfiguration, txt::ErrorCaption, QMessageBox::Critical);
            return false;
        case ReadStatus::NotAllowed:
            ShowMessage(this, txt::FileNotAllowed, txt::ErrorCaption, QMessageBox::Critical);
            return false;
        case ReadStatus::Ok:
            break;
    }
    return true;
}

void CMR5190View::OnSave() {
    FinishEditing();
    const QDir folder(doc_.DataFolder());
    // Without its folder the file goes to the current folder, under its name.
    const QString path = folder.exists() ? folder.filePath(doc_.FileName()) : doc_.FileName();
    // The question is asked only when the target exists, and it names the bare file name rather
    // than the full path.
    if (QFileInfo::exists(path) &&
        !AskOkCancel(this, Tr(txt::FileOverwriteQuestion) + doc_.FileName(), txt::ConfirmCaption,
                     QMessageBox::Warning))
        return;
    if (!WriteDataFile(LocalPath(path), doc_.Image())) {
        ReportWriteFailure(this, path);
        return;
    }
    // The confirmation is sent only once the write has succeeded.
    emit Confirmation(Tr(kSavedNote) + QDir::toNativeSeparators(path));
}

void CMR5190View::OnSaveAs() {
    FinishEditing();
    const QString path = CCustomFileDlg::AskSavePath(this, doc_.DataFolder(), doc_.FileName());
    if (path.isEmpty()) return;
    if (!WriteDataFile(LocalPath(path), doc_.Image())) {
        ReportWriteFailure(this, path);
        return;
    }
    // The document takes the new path only after a successful write, so a failed Save As keeps the
    // old name and title.
    doc_.SetFile(path);
    emit TitleChanged();
    emit Confirmation(Tr(kSavedNote) + QDir::toNativeSeparators(path));
}

void CMR5190View::OnModel() {
    FinishEditing();
    CModelDlg dialog(doc_, this);
    MessageService::Run(dialog);
    // A cancelled dialog, or one that kept the identity, only reloads; the image is neither
    // converted nor renamed.
    if (dialog.result() != QDialog::Accepted || !dialog.IdentityChanged()) {
        Reload();
        return;
    }
    ConvertAfterModelChange(doc_.Image(), dialog.ClearTestArea());
    doc_.SetNewFileName();
    Reload();
    emit TitleChanged();
    FocusCell({1, Column::Rx});
}

void CMR5190View::OnMemoryMap() {
    FinishEditing();
    CMemoryMapDlg dialog(doc_, this);
    // The table is reloaded only when the dialog is accepted.
    if (MessageService::Run(dialog) == QDialog::Accepted) Reload();
}

void CMR5190View::OnTelvar() {
    FinishEditing();
    CTelvarDlg dialog(doc_, this);
    MessageService::Run(dialog);
}

void CMR5190View::OnChannelDetails(int row) {
    FinishEditing();
    // A disabled detail cell does nothing.
    if (!model_->Enabled({row, Column::Detail})) return;
    // Trunking rows get their group's channel table.
    if (row <= TrunkingRowCount(doc_.Image())) {
        OnTrunkTable(row);
        FocusCell({row, Column::Detail});
        return;
    }
    CChannelDlg dialog(doc_, row, State().restrictedVariant, this);
    MessageService::Run(dialog);
    Reload();
    FocusCell({row, Column::Detail});
}

}  // namespace tarnwick
