/*
 * Shares a single CCommPort and a single WriteChoices across the program, each a function-local
 * static, and loads and saves both through QSettings. RadioLink runs the radio commands. Each
 * command first finishes the cell being edited, so that edit is in the image. It then talks to the
 * radio inside a TransferGuard scope and refreshes the view once that scope has closed. The
 * test-mode object lives as long as RadioLink, so its state carries from one run to the next.
 */
#include "gui/RadioLink.h"

#include <QAction>
#include <QApplication>
#include <QSettings>

#include "core/app/ProgramState.h"
#include "core/app/StartupSettings.h"
#include "core/link/LinkTexts.h"
#include "core/link/RadioCommands.h"
#include "core/link/RadioInfoView.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/CMainFrame.h"
#include "gui/CPortDlg.h"
#include "gui/CRadioInfoDlg.h"
#include "gui/CTestModeDlg.h"
#include "gui/ListingPrint.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"
#include "gui/TransferGuard.h"

namespace tarnwick {

link::CCommPort& RadioPort() {
    static link::CCommPort port;
    return port;
}

void LoadPortSetting(QSettings& settings) {
    // A number whose low byte is 0 leaves the port as it is.
    const int number = settings.value(setting::ComPort, setting::DefaultComPort).toInt();
    // Only the low byte is kept: 257 becomes 1, and 256 becomes 0, which leaves the port as it is.
    RadioPort().SetPortNumber(static_cast<std::uint8_t>(number));
    const QString path = settings.value(kComDeviceSetting, QString()).toString();
    // An empty path keeps the current device path.
    if (!path.isEmpty()) RadioPort().SetDevicePath(path.toStdString());
}

void SavePortSetting(QSettings& settings) {
    settings.setValue(setting::ComPort, RadioPort().PortNumber());
    settings.setValue(kComDeviceSetting, Qs(RadioPort().DevicePath()));
}

WriteChoices& RadioWriteChoices() {
    static WriteChoices choices;
    return choices;
}

void LoadWriteChoices(QSettings& settings) {
    RadioWriteChoices().verifyAfterWrite = settings.value(kVerifySetting, false).toBool();
    RadioWriteChoices().backupBeforeWrite = settings.value(kBackupSetting, false).toBool();
}

void SaveWriteChoices(QSettings& settings) {
    settings.setValue(kVerifySetting, RadioWriteChoices().verifyAfterWrite);
    settings.setValue(kBackupSetting, RadioWriteChoices().backupBeforeWrite);
}

// Members are built in declaration order: ui_ before transfer_, which takes it, and transfer_
// before testMode_.
RadioLink::RadioLink(CMainFrame& frame, CMR5190Doc& doc)
    : frame_(frame), doc_(doc), ui_(&frame), transfer_(RadioPort(), ui_), testMode_(transfer_) {}

void RadioLink::OnRead() {
    CMR5190View& view = *frame_.View();
    view.FinishEditing();
    link::CommandResult result;
    {
        // The guard ends with this block, before the view reloads and the confirmation is shown.
        TransferGuard guard(frame_);
        transfer_.SetServiceMode(State().serviceMode);
        link::RadioDocument target{doc_.Image(), doc_.Board(), State().smarTrunkInUse,
                                   State().restrictedVariant, doc_.BackupsPath().toStdString()};
        result = link::ReadRadio(transfer_, target);
    }
    // The form is reloaded only after a read that completed.
    if (result == link::CommandResult::Done) {
        view.Reload();
        frame_.Confirm(Tr(link::txt::ReadDone));
    }
    // The configuration no longer belongs to a file, even when nothing was read.
    doc_.SetNewFileName();
    frame_.RefreshTitle();
    frame_.UpdateMenus();
    view.FocusCell(view.CurrentCell());
}

void RadioLink::OnWrite() {
    CMR5190View& view = *frame_.View();
    view.FinishEditing();
    link::CommandResult result;
    {
        TransferGuard guard(frame_);
        transfer_.SetServiceMode(State().serviceMode);
        link::WriteOptions options;
        options.verify = RadioWriteChoices().verifyAfterWrite;
        if (RadioWriteChoices().backupBeforeWrite)
            options.backupFolder = doc_.BackupsPath().toStdString();
        result = link::WriteRadio(transfer_, doc_.Image(), &options);
    }
    if (result == link::CommandResult::Done) frame_.Confirm(Tr(link::txt::WriteDone));
    // A write may clear channel references that point at empty channels.
    view.Reload();
    view.FocusCell(view.CurrentCell());
}

void RadioLink::OnTestMode() {
    frame_.View()->FinishEditing();
    // Here the guard covers the whole test mode, including its dialog.
    TransferGuard guard(frame_);
    testMode_.Run(&doc_.Image(), [this](link::CTestMode& mode) {
        CTestModeDlg dialog(mode, doc_.Image(), &frame_);
        dialog.SetSummaryPrinter([this](const link::AlignmentValues& values) {
            // Returns true only when the summary reached the printer.
            return frame_.Printing().PrintSummary(values);
        });
        // The dialog is shown only when the test mode has started.
        if (dialog.Start()) MessageService::Run(dialog);
    });
}

void RadioLink::OnRadioInformation() {
    frame_.View()->FinishEditing();
    link::RadioInfoReply reply;
    bool answered = false;
    {
        TransferGuard guard(frame_);
        answered = transfer_.RadioInformation(reply);
    }
    // No dialog is shown when the radio gave no answer.
    if (!answered) return;
    CRadioInfoDlg dialog(link::DescribeRadioInfo(reply, State().restrictedVariant), &frame_);
    MessageService::Run(dialog);
}

void RadioLink::OnPort() {
    frame_.View()->FinishEditing();
    // The dialog works on the shared port itself, so its changes reach every later command.
    CPortDlg dialog(RadioPort(), &frame_);
    MessageService::Run(dialog);
}

}  // namespace tarnwick
