#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/features/ChannelSlots.h"
#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace off {
constexpr std::size_t EmergencyTxDuration = 0x201;
constexpr std::size_t EmergencyRxDuration = 0x202;
constexpr std::size_t EmergencyManualReset = 0x203;
constexpr std::size_t EmergencyRecognition = 0x204;
constexpr std::size_t EmergencyPowerSwitch = 0x205;
constexpr std::size_t EmergencyMic = 0x206;
constexpr std::size_t EmergencyHornLogic = 0x207;
constexpr std::size_t EmergencyLightLogic = 0x208;
constexpr std::size_t EmergencySecret = 0x209;
constexpr std::size_t EmergencyHornTime = 0x20A;
constexpr std::size_t EmergencyLightTime = 0x20B;
constexpr std::size_t EmergencyCycle = 0x20C;
constexpr std::size_t EmergencyCode = 0x210;
constexpr std::size_t EmergencyAckCode = 0x220;
constexpr std::size_t EmergencyResetCode = 0x230;
constexpr std::size_t EmergencyType = 0x23A;
constexpr std::size_t EmergencyFleet = 0x23B;
constexpr std::size_t EmergencyId = 0x23C;  // two bytes, least significant first
}  // namespace off

namespace txt {
constexpr int EmergencyDialogCaption = 3006019;
constexpr int EmergencyChannelLabel = 3011001, TxDurationLabel = 3011003, RxDurationLabel = 3011005,
              EmergencyCodeLabel = 3011007, AckCodeLabel = 3011009, ResetCodeLabel = 3011011,
              PowerSwitchLabel = 3011013, SecretLabel = 3011015, RecognitionLabel = 3011017,
              ManualResetLabel = 3011019, EmergencyTypeLabel = 3019033, FleetLabel = 3019035,
              IdLabel = 3019037, HornLogicLabel = 3017079, LightLogicLabel = 3017081,
              HornTimeLabel = 3017083, LightTimeLabel = 3017085, CycleLabel = 3019039,
              MicLabel = 3017077;
constexpr int CurrentChannel = 3011021;
constexpr int Pulse = 3017089, Continuous = 3010053, NormalMic = 3010055, OpenMic = 3017087,
              Unlimited = 3017091;
}  // namespace txt

// Codes take up to ten DTMF characters; the first two fields have 16 bytes, the reset 10.
constexpr std::size_t kEmergencyCodeLength = 10;
constexpr std::size_t EmergencyCodeField(std::size_t offset) {
    return offset == off::EmergencyResetCode ? kEmergencyCodeLength : 16;
}

// Opening the dialog repairs three bytes for good: a channel above 4 without the second
// group, an unset cycle (0) and an unset type (DTMF).
void RepairEmergencyOnOpen(ConfigImage& image);

// Channel list: 0 (the current channel) first, then each usable slot: 1..8 by name while
// the slot names are in use, else 1..4 by digit.
bool EmergencyChannelUsable(const ConfigImage& image, int slot);
std::vector<int> EmergencyChannelChoices(const ConfigImage& image);
// The entry the list selects for the stored byte; 0 when none matches.
int EmergencyChannelChoice(const ConfigImage& image);

// What the dialog lets a user change on this image. Type, fleet, ID, port logic and times,
// microphone and cycle also need the model's signalling (SignallingEntriesEnabled).
bool EmergencyCodesEnabled(const ConfigImage& image);     // DTMF type
bool EmergencyFleetIdEnabled(const ConfigImage& image);   // MSK type
bool EmergencyHornTimeEnabled(const ConfigImage& image);  // continuous horn
bool EmergencyLightTimeEnabled(const ConfigImage& image);
bool EmergencySecretOptionsEnabled(const ConfigImage& image);  // power switch, recognition

// Durations: an empty edit gives the default (25 transmit, 5 receive), more than 255
// gives 255. Returns the stored value.
int CommitEmergencyDuration(ConfigImage& image, std::size_t offset, std::string_view digits);
constexpr int kTxDurationDefault = 25, kRxDurationDefault = 5;
// The duration arrows store at once and wrap 0..255.
int StepEmergencyDuration(ConfigImage& image, std::size_t offset, int step);

// A code edit left: DTMF characters (a to d taken as upper case) are stored, anything else
// clears the field. Returns the stored code.
std::string CommitEmergencyCode(ConfigImage& image, std::size_t offset, std::string_view text);
std::string EmergencyCodeText(const ConfigImage& image, std::size_t offset);

// Fleet 100..349 stored minus 99, empty stored 255; ID 1000..4999 stored minus 999 in two
// bytes, empty stored 0. Out-of-range numbers are clamped. nullopt: the edit is empty.
std::optional<int> CommitFleet(ConfigImage& image, std::optional<long> number);
std::optional<int> CommitTelvarId(ConfigImage& image, std::optional<long> number);
std::optional<int> FleetShown(const ConfigImage& image);
std::optional<int> TelvarIdShown(const ConfigImage& image);

// Horn and light time (at most 30) and cycle (at most 200): 0 has a text of its own, a
// value above the maximum shows nothing.
constexpr int kHornLightTimeMax = 30, kCycleMax = 200;
int CommitLimited(ConfigImage& image, std::size_t offset, long number, int max);
// The arrows step the stored value and wrap from the maximum to 0 and back.
int StepLimited(ConfigImage& image, std::size_t offset, int max, int step);
std::optional<int> LimitedShown(std::uint8_t stored, int max);

// Lists: type 1 DTMF, 0 MSK; port logic 2 pulse, 1 continuous; microphone 0 or 1.
int HornLogicEntry(std::uint8_t stored);  // 0 pulse, 1 continuous
std::uint8_t HornLogicStored(int entry);

}  // namespace tarnwick
