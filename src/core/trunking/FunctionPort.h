#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace txt {
constexpr int FunctionPortCaption = 3017001, ExternalDevicesLabel = 3019127,
              IgnitionSenseLabel = 3019009;
constexpr int PortLabel1 = 3017003;  // ports 2..8 follow at odd ids
}  // namespace txt

constexpr int kFunctionPorts = 8;
constexpr int kDeviceTypes = 5;             // 0 none .. 4
constexpr std::uint8_t kNoFunction = 48;    // the none entry
constexpr std::uint8_t kTrunkControl = 38;  // port 1 only, goes with kTrunkBusy on port 2
constexpr std::uint8_t kTrunkBusy = 0;      // port 2 only

// The device list's entry texts, by device type.
int DeviceTypeTextId(int type);
// The device type as the dialog reads it: 0xFF and unknown values are none.
int DeviceType(const ConfigImage& image);
// The fixed line assignment of a device type; type 0 frees all eight lines.
std::array<std::uint8_t, kFunctionPorts> DevicePreset(int type);

// Function codes 5..8 show the group 1 caption, and 14..17 exist, on these models.
bool GroupFunctionsAvailable(const ConfigImage& image);
// What a port holding `code` shows; codes without a name (and 39..44 without a device)
// show the none text.
std::string FunctionName(const ConfigImage& image, std::uint8_t code);
// The service sheet's name: the device-only outputs keep their names without a device, the
// board's control line (44) has none.
std::string ServiceFunctionName(const ConfigImage& image, std::uint8_t code);
// The codes port `port` (1..8) offers in its list, in list order, the none entry last.
std::vector<std::uint8_t> OfferedFunctions(const ConfigImage& image, int port);
// The entry the list opens on for the port's stored code.
std::uint8_t ListedFunction(const ConfigImage& image, int port);

// Opening the dialog: a declared device gets its preset again, anything else is none;
// an unset ignition sense reads as off.
void OpenFunctionPort(ConfigImage& image);
// Choosing a device type: its preset, and no ignition sense for types 1 and 2.
void ChooseDeviceType(ConfigImage& image, int type);
bool PortsEditable(const ConfigImage& image);
bool IgnitionSenseAvailable(const ConfigImage& image);
// Choosing a port's entry; the trunking control line and its busy line go together.
void ChooseFunction(ConfigImage& image, int port, std::uint8_t code);
void SetIgnitionSense(ConfigImage& image, bool on);
// OK: the key functions only a public address device knows are dropped, the trunking group
// count goes back to 1 without a board. Returns whether a SmarTrunk board is now in use.
bool FinishFunctionPort(ConfigImage& image);

}  // namespace tarnwick
