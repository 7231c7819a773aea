#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/link/CCommPort.h"

namespace tarnwick::link {

namespace txt {
constexpr int PortDialogCaption = 3002115;  // caption and group box
// Label of the COMn button, n = 1..20.
constexpr int PortButton(int n) {
    return n <= 3 ? 3015001 + 2 * (n - 1) : 3015009 + 2 * (n - 4);
}
// What a device's description is made of, in `ports` and the Port dialog's tooltips.
constexpr int PortDriverLabel = 3015043;
constexpr int PortLatencyLabel = 3015045;
constexpr int PortPathLabel = 3020067;
}  // namespace txt

// Serial devices a cable can be on, sorted: USB adapters under their stable names in
// /dev/serial/by-id where the system gives one (ttyUSB*, ttyACM* otherwise), and ttyS*
// only with a real UART behind it. Empty on Windows, where ports go by number.
std::vector<std::string> ListSerialDevices(const std::string& devRoot = "/dev",
                                           const std::string& sysRoot = "/sys");

// True when the device exists but this user may not open it (not in the "dialout" group).
bool OpenDeniedForPermission(const std::string& path);

// The Port dialog's availability probe over COM1..COM20: each number is opened in turn on
// the radio port; afterwards the port is back on the number it had (and left open if that
// last reopen succeeded).
struct PortProbe {
    std::array<bool, CCommPort::kHighestOfferedPort> available{};
    int checked = 0;  // 1..20, 0 = none
};
PortProbe ProbePorts(CCommPort& port);

// A port choice as typed: "COM3" or "3" selects a number, anything else is a device path.
// False for a number outside 1..255.
bool ApplyPortChoice(CCommPort& port, const std::string& choice);

}  // namespace tarnwick::link
