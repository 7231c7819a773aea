// Fleet job: the open configuration written to one radio after another, each with the
// settings of its row in the units file, and a log that lets a stopped job go on later.
#include <QFileInfo>

#include "core/app/HelpContexts.h"
#include "core/link/LinkTexts.h"
#include "core/model/SafeFile.h"
#include "core/tools/FleetJob.h"
#include "gui/CFleetDlg.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/CMainFrame.h"
#include "gui/CResultListDlg.h"
#include "gui/FleetTexts.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/RadioLink.h"
#include "gui/Texts.h"
#include "gui/TransferGuard.h"

namespace tarnwick {

namespace {

// The unit prompt already asked to go ahead and the result list ends the job, so a unit's
// write neither asks first nor reports when done.
class FleetLinkUi : public GuiLinkUi {
public:
    using GuiLinkUi::GuiLinkUi;
    // Both the write question and the done notice are answered Ok with no box shown; every other
    // message goes to the usual dialogs.
    link::Answer Ask(const link::Message& m) override {
        if (m.textId == link::txt::WriteQuestion || m.textId == link::txt::WriteDone)
            return link::Answer::Ok;
        return GuiLinkUi::Ask(m);
    }
};

class GuiFleetHost : public FleetHost {
public:
    // ui_ is declared before link_, so it is already built when link_ is constructed with it.
    GuiFleetHost(QWidget& window, QString logFile)
        : window_(window), logFile_(std::move(logFile)), ui_(&window), link_(RadioPort(), ui_) {}

    bool Connect(const FleetUnit& unit, std::optional<RadioIdentity>& identity) override {
        const QString prompt = Tr(txt::FleetConnectUnit) + ' ' + Qs(unit.name) + ' ' +
                               Tr(txt::FleetPressEnter);
        // The box offers OK or Cancel with OK as default, so Enter goes on to this unit.
        const auto answer = MessageService::Show(
            &window_, {prompt, TrStripped(fleet::txt::MenuEntry).remove("..."),
                       QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel,
                       QMessageBox::Ok});
        // Any answer other than OK, closing the box included, ends the job here without touching
        // the radio.
        if (answer != QMessageBox::Ok) return false;
        // The radio's identity is read only after the user confirms that the unit is attached.
        identity = AskIdentity(link_);
        return true;
    }
    link::CRadioTransfer& Link() override { return link_; }
    void ModelRefused(const FleetUnit& unit) override {
        MessageService::Show(&window_, {Tr(link::txt::ModelNotAccepted) + '\n' + Qs(unit.name),
                                        Tr(txt::ErrorCaption), QMessageBox::Warning});
    }
    bool KeepLog(const std::string& log) override {
        // With no log file chosen, the log counts as kept. Otherwise a failed atomic write is
        // reported and yields false.
        if (logFile_.isEmpty() || WriteFileAtomically(logFile_.toStdString(), log)) return true;
        MessageService::Show(&window_, {Tr(fleet::txt::LogNotKept) + '\n' + logFile_,
                                        Tr(txt::ErrorCaption), QMessageBox::Warning});
        return false;
    }

private:
    QWidget& window_;
    QString logFile_;
    FleetLinkUi ui_;
    link::CRadioTransfer link_;
};

// Maps a result word from the log to its text id. A word missing from the table shows as Failed.
int ResultTextId(const std::string& result) {
    static const std::pair<const char*, int> texts[] = {
        {"done", fleet::txt::Done},           {"refused", fleet::txt::Refused},
        {"verify-failed", fleet::txt::VerifyFailed}, {"skipped", fleet::txt::Skipped},
        {"not-run", fleet::txt::NotRun}};
    for (const auto& [name, id] : texts)
        if (result == name) return id;
    return fleet::txt::Failed;
}

// The units and the log of earlier runs; false, having said why, when the job cannot start.
bool LoadJob(QWidget& window, const FleetChoices& c, const ConfigImage& templ,
             std::vector<FleetUnit>& units, std::string& log) {
    std::string csv;
    std::vector<std::string> notes;
    // The && skips parsing when the file cannot be read within kCsvFileLimit; notes then stay
    // empty and the message names only the file.
    bool usable = ReadFileLimited(c.unitsFile.toStdString(), kCsvFileLimit, csv).Ok() &&
                  LoadFleetUnits(csv, templ, units, notes);
    // A log file that does not exist yet is no error, and the log then starts empty.
    if (usable && !c.logFile.isEmpty() && QFileInfo::exists(c.logFile))
        usable = ReadFileLimited(c.logFile.toStdString(), kCsvFileLimit, log).Ok();
    if (usable) return true;
    QString text = Tr(fleet::txt::UnitsRefused) + '\n' + c.unitsFile;
    for (const std::string& note : notes) text += '\n' + Qs(note);
    MessageService::Show(&window, {text, Tr(txt::ErrorCaption), QMessageBox::Warning});
    return false;
}

}  // namespace

void RadioLink::OnFleetJob() {
    CMR5190View& view = *frame_.View();
    // Commits any open cell first, so the image written is the one the table shows.
    view.FinishEditing();
    // Static, so the dialog opens with the choices of the last run in this session. The first run
    // takes its verify default from the radio write choices.
    static FleetChoices last{{}, {}, RadioWriteChoices().verifyAfterWrite, false};
    CFleetDlg dialog(last, &frame_);
    if (MessageService::Run(dialog) != QDialog::Accepted) return;
    last = dialog.Choices();
    std::vector<FleetUnit> units;
    std::string log;
    if (!LoadJob(frame_, last, doc_.Image(), units, log)) return;
    // The units RunFleetJob treats as done, worked out by ContinueFleetLog from the earlier log
    // and the again choice.
    const std::set<std::string> done = ContinueFleetLog(log, last.again);
    std::vector<FleetResult> results;
    {
        // The block ends the host, with its link and windows, and the guard before the result list
        // opens.
        TransferGuard guard(frame_);
        GuiFleetHost host(frame_, last.logFile);
        RunFleetJob(units, doc_.Image(), done, last.verify, log, host, results);
    }
    std::vector<QStringList> rows;
    // Each row pairs the unit's name with the text of its result.
    for (const FleetResult& r : results) rows.push_back({Qs(r.unit), Tr(ResultTextId(r.result))});
    CResultListDlg list(TrStripped(fleet::txt::MenuEntry).remove("..."),
                        {Tr(fleet::txt::UnitHeading), Tr(fleet::txt::ResultHeading)}, rows,
                        Tr(fleet::txt::NoUnitRun), &frame_);
    SetHelpContext(&list, help::ctx::FleetJob);
    MessageService::Run(list);
    // Puts the keyboard back on the cell that was current before the job.
    view.FocusCell(view.CurrentCell());
}

}  // namespace tarnwick
