// Compare With and Check Configuration: the open configuration against another file, and
// against what a technician should look at before writing.
#include <QFileInfo>

#include "core/app/HelpContexts.h"
#include "core/app/ProgramState.h"
#include "core/model/DataFile.h"
#include "core/tools/ConfigCheck.h"
#include "core/tools/ConfigDiff.h"
#include "gui/CCustomFileDlg.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/CResultListDlg.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// The captions are the menu entries' texts.
constexpr int kCheckCaption = 3020027, kCompareCaption = 3020029;
// Language-table ids for the column headings and for the text shown when the list is empty.
constexpr int kSettingHeading = 3020031, kSeverityHeading = 3020033, kFindingHeading = 3020035,
              kThisHeading = 3020037, kOtherHeading = 3020039, kSameText = 3020041,
              kValueHeading = 3020043;

}  // namespace

void CMR5190View::OnCompareWith() {
    FinishEditing();
    // This flag is true only while the open dialog is up.
    fileDialogShowing_ = true;
    const QString path = CCustomFileDlg::AskOpenPath(this, doc_.DataFolder());
    fileDialogShowing_ = false;
    ConfigImage other;
    // A cancelled dialog gives an empty path; that, or a file that cannot be read, ends the
    // command with no list.
    if (path.isEmpty() || !ReadConfiguration(path, other)) return;
    std::vector<QStringList> rows;
    const ConfigDifferences d = CompareConfigs(doc_.Image(), other);
    // Each differing setting gives a row of its name, this file's text and the other file's text.
    for (const auto& s : d.settings)
        rows.push_back({Qs(std::string(s.setting->name)), Qs(s.first), Qs(s.second)});
    for (const auto& b : d.bytes)
        rows.push_back({QString::asprintf("0x%03zX", b.offset) +
                            (b.setting ? " (" + Qs(std::string(b.setting->name)) + ")" : ""),
                        QString::asprintf("0x%02X", b.first), QString::asprintf("0x%02X", b.second)});
    // The caption is the menu entry's text without "...", followed by the other file's name.
    CResultListDlg dialog(TrStripped(kCompareCaption).remove("...") + " " + QFileInfo(path).fileName(),
                          {Tr(kSettingHeading), Tr(kThisHeading), Tr(kOtherHeading)}, rows,
                          Tr(kSameText), this);
    SetHelpContext(&dialog, help::ctx::CompareWith);
    MessageService::Run(dialog);
}

void CMR5190View::OnCheckConfiguration() {
    FinishEditing();
    std::vector<QStringList> rows;
    // Findings come from CheckConfig, which is given the program's restricted-variant flag.
    for (const Finding& f : CheckConfig(doc_.Image(), State().restrictedVariant))
        rows.push_back({Tr(SeverityTextId(f.severity)), Qs(f.setting), Qs(f.value), Tr(f.textId)});
    CResultListDlg dialog(TrStripped(kCheckCaption),
                          {Tr(kSeverityHeading), Tr(kSettingHeading), Tr(kValueHeading), Tr(kFindingHeading)},
                          rows, Tr(txt::CheckInOrder), this);
    SetHelpContext(&dialog, help::ctx::CheckConfiguration);
    MessageService::Run(dialog);
}

}  // namespace tarnwick
