#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnwick::link {

// What the system tells about a serial device: enough to see why a USB cable is slow.
struct SerialDeviceInfo {
    std::string path;
    std::string driver;        // kernel driver ("ftdi_sio", "serial8250", "pty"); empty if unknown
    std::string manufacturer;  // USB strings; empty for a device that is not on USB
    std::string product;
    std::optional<int> latencyTimerMs;  // only adapters with a latency timer have one
};

// The kernel's name of the device behind a path: "ttyUSB0" for /dev/ttyUSB0 or a by-id link.
std::string KernelDeviceName(const std::string& path);

// Looks the device up under sysRoot ("/sys" but for tests).
SerialDeviceInfo DescribeSerialDevice(const std::string& path, const std::string& sysRoot = "/sys");

// The sysfs file of the device's latency timer, whether it exists or not.
std::string LatencyTimerFile(const std::string& path, const std::string& sysRoot);
// The first line of a small sysfs attribute; empty when it cannot be read.
std::string ReadAttribute(const std::string& file);

// The description as short parts ("Driver: ftdi_sio", "FTDI FT232R USB UART",
// "Latency timer (ms): 16"), without the path; the labels come from the language file.
std::vector<std::string> DescribeForUser(const SerialDeviceInfo& info, const std::string& driverLabel,
                                         const std::string& latencyLabel);

}  // namespace tarnwick::link
