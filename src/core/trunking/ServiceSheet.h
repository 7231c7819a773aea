#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/model/ConfigImage.h"
#include "core/settings/Setting.h"

namespace tarnwick {

namespace txt {
constexpr int ServiceCaption = 3002119;
constexpr int ServicePortsTab = 3017001, ServiceChannelsTab = 3008007, ServiceDataTab = 3002103,
              ServiceKeysTab = 3002105, ServiceEmergencyTab = 3006019,
              ServiceHornAlertTab = 3013023;
constexpr int ServiceChannelLabel1 = 3017061;  // channels 2..4 of a group follow at odd ids
constexpr int ServiceKeyLabel1 = 3017069;      // CH2..CH4 follow at odd ids
constexpr int ServiceDataChannelLabel = 3017029;
}  // namespace txt

// The service sheet edits the image with fewer guards than the ordinary dialogs: the lines
// whatever the device, the channel keys, the scrambler codes and the port outputs.

// Function port page (names: ServiceFunctionName).
// Trunking control on port 1 and its busy line on port 2 come and go together: choosing one
// sets its partner, choosing something else instead frees the partner's line.
void ChooseServiceFunction(ConfigImage& image, int port, std::uint8_t code);

// Channel page: byte 14 of a channel record keeps code - 1 in its high nibble and the voice
// scrambler in bit 3.
constexpr int kScramblerCodeMax = 16;
// A typed code outside 1..16 (an empty edit too) stores code 1 with the scrambler on, as the
// radio's service software always has. Returns the stored code.
int CommitServiceScramblerCode(ConfigImage& image, int channel, std::optional<long> typed);
int StepServiceScramblerCode(ConfigImage& image, int channel, int step);  // stops at 1 and 16

// Data channel page: 0 (the current channel) first, then each used channel of group 1 and,
// on radios with channels 5 to 8 while a key selects them, of group 2.
std::vector<int> ServiceDataChannels(const ConfigImage& image);
std::string ServiceDataChannelName(int channel);  // "Group B 2" for channel 6

// Key page: four channel keys (0x240..0x243), then the two programmable keys.
constexpr std::size_t kServiceKeyFirst = 0x240;
constexpr int kServiceKeys = 6, kChannelKeys = 4;
// What key field `field` (0..5) offers, in list order; a channel key's own default first.
std::vector<std::uint8_t> ServiceKeyCodes(int field);
// Names and command-line tokens of every code the page names; a code without one is shown
// as its key dialog name, else as no function.
std::span<const SettingChoice> ServiceKeyChoices();
const SettingChoice& ServiceKeyName(const ConfigImage& image, std::uint8_t code);

// Emergency and horn alert pages: port logic 1 continuous, 2 pulse (listed in that order);
// times 0 (unlimited) to 30, more shown as 30, a typed time above 30 stored as 30.
constexpr int kServiceTimeMax = 30;
std::optional<int> ServicePortLogicEntry(std::uint8_t stored);  // none for other values
std::uint8_t ServicePortLogicStored(int entry);
int ServiceTimeShown(std::uint8_t stored);
int CommitServiceTime(ConfigImage& image, std::size_t offset, long typed);
int StepServiceTime(ConfigImage& image, std::size_t offset, int step);  // stops at 0 and 30
// A time is edited only while its logic byte holds 1.
bool ServiceTimeEnabled(const ConfigImage& image, std::size_t timeOffset);

}  // namespace tarnwick
