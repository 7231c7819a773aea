#pragma once

#include "core/model/ConfigImage.h"

namespace tarnwick {

// Command identifiers of the menus, accelerators and toolbar.
namespace cmd {
constexpr int New = 57600;
constexpr int Open = 57601;
constexpr int Save = 57603;
constexpr int SaveAs = 57604;
constexpr int Print = 32798;
constexpr int Exit = 57665;
constexpr int Model = 32773;
constexpr int OptionalFeatures = 32774;
constexpr int Key = 32775;
constexpr int Scan = 32776;
constexpr int Dtmf = 32777;
constexpr int Telvar = 32809;
constexpr int Emergency = 32778;
constexpr int TestFrequency = 32779;
constexpr int EmbeddedMessage = 32780;
constexpr int FunctionPort = 32810;
constexpr int SmarTrunkSettings = 32811;
constexpr int ServiceSettings = 32790;
constexpr int Read = 32781;
constexpr int Write = 32782;
constexpr int TestMode = 32783;
constexpr int MemoryMap = 32784;
constexpr int BoardRead = 32812;
constexpr int BoardWrite = 32813;
constexpr int BoardAlignment = 32814;
constexpr int RadioInformation = 32799;
constexpr int CompareWith = 32815;
constexpr int CheckConfiguration = 32816;
constexpr int FleetJob = 32880;
constexpr int Port = 32786;
constexpr int VerifyAfterWrite = 32830;
constexpr int BackupBeforeWrite = 32831;
constexpr int HelpTopics = 57667;
constexpr int About = 57664;
}  // namespace cmd

// The alignment entry's text while the service entry is shown.
constexpr const char* kAlignmentServiceText = "Trunking A&lignment Mode\tCtrl+A";

// Telvar signalling and the function port need the capability bit and are not
// offered in band byte 0x23.
inline bool SignallingEntriesEnabled(const ConfigImage& image) {
    return image.CapabilityBit() && image.BandByte() != 0x23;
}

// The service settings entry is shown in service mode while the capability bit is clear.
inline bool ServiceEntryShown(const ConfigImage& image, bool serviceMode) {
    return serviceMode && !image.CapabilityBit();
}

}  // namespace tarnwick
