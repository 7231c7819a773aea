#pragma once

#include <QString>

#include "core/link/CCommPort.h"
#include "core/link/CRadioTransfer.h"
#include "core/link/TestMode.h"
#include "gui/GuiLinkUi.h"

class QSettings;

namespace tarnwick {

class CMainFrame;
class CMR5190Doc;

// The program's one radio port, shared by the Port dialog and every radio command.
link::CCommPort& RadioPort();

// The port choice in the settings: "ComPort" holds the number; a device path chosen
// instead lives beside it in "ComDevice". Read at start, written at exit.
constexpr const char* kComDeviceSetting = "ComDevice";
void LoadPortSetting(QSettings& settings);
void SavePortSetting(QSettings& settings);

// The Setup menu's choices around a write; kept in the settings, both off by default.
struct WriteChoices {
    bool verifyAfterWrite = false;
    bool backupBeforeWrite = false;
};
WriteChoices& RadioWriteChoices();
constexpr const char* kVerifySetting = "VerifyAfterWrite";
constexpr const char* kBackupSetting = "BackupBeforeWrite";
void LoadWriteChoices(QSettings& settings);
void SaveWriteChoices(QSettings& settings);

// The radio commands of the main window: Read, Write, Test mode, Radio information and Port.
class RadioLink {
public:
    RadioLink(CMainFrame& frame, CMR5190Doc& doc);

    void OnRead();
    void OnWrite();
    void OnTestMode();
    void OnRadioInformation();
    void OnPort();
    // The open configuration written to many radios, each with its own settings.
    void OnFleetJob();

    link::CRadioTransfer& Transfer() { return transfer_; }
    GuiLinkUi& Ui() { return ui_; }

private:
    CMainFrame& frame_;
    CMR5190Doc& doc_;
    GuiLinkUi ui_;
    link::CRadioTransfer transfer_;
    link::CTestMode testMode_;  // its state (the volume level) lasts from one test mode to the next
};

}  // namespace tarnwick
