/*
 * Finds what sysfs says about a serial device: the kernel device name behind a path, its driver,
 * its latency timer and the USB manufacturer and product strings. DescribeForUser then joins these
 * into short parts for the user. Everything is read under sysRoot, so tests can use a fake tree. A
 * pseudo terminal is recognised by its path and gets only the driver name "pty".
 */
#include "core/link/SerialDeviceInfo.h"

#include <charconv>
#include <filesystem>
#include <fstream>

namespace tarnwick::link {

namespace fs = std::filesystem;

namespace {

// Builds sysRoot/class/tty/<kernel name>/device, the folder where the driver link and
// latency_timer sit.
fs::path DeviceFolder(const std::string& path, const std::string& sysRoot) {
    return fs::path(sysRoot) / "class" / "tty" / KernelDeviceName(path) / "device";
}

bool IsPseudoTerminal(const std::string& path) {
    std::error_code ec;
    // Links are followed; on error the path is taken as given.
    const fs::path real = fs::weakly_canonical(path, ec);
    return (ec ? fs::path(path) : real).parent_path() == "/dev/pts";
}

}  // namespace

std::string ReadAttribute(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    if (in) std::getline(in, line);
    return line;
}

std::string KernelDeviceName(const std::string& path) {
    std::error_code ec;
    // Following links turns a by-id link into its ttyUSB0-style target; a path that cannot be
    // resolved uses its own last part.
    const fs::path real = fs::canonical(path, ec);
    return (ec ? fs::path(path) : real).filename().string();
}

std::string LatencyTimerFile(const std::string& path, const std::string& sysRoot) {
    return (DeviceFolder(path, sysRoot) / "latency_timer").string();
}

SerialDeviceInfo DescribeSerialDevice(const std::string& path, const std::string& sysRoot) {
    SerialDeviceInfo info;
    info.path = path;
    if (IsPseudoTerminal(path)) {
        info.driver = "pty";
        return info;
    }
    std::error_code ec;
    const fs::path device = DeviceFolder(path, sysRoot);
    const fs::path driver = fs::canonical(device / "driver", ec);
    if (!ec) info.driver = driver.filename().string();
    int timer = 0;
    const std::string text = ReadAttribute((device / "latency_timer").string());
    // from_chars takes the leading digits, so characters after the number do not matter. Text that
    // does not start with a number leaves the timer unset.
    if (!text.empty() &&
        std::from_chars(text.data(), text.data() + text.size(), timer).ec == std::errc())
        info.latencyTimerMs = timer;
    // The USB strings sit on the USB device, a few folders above the serial port.
    const fs::path root = fs::canonical(sysRoot, ec);
    // Walks up from the resolved device folder, stopping at the resolved sysRoot or at the
    // filesystem root. The first folder with an idVendor file holds the strings. A device folder
    // that cannot be resolved skips the walk.
    for (fs::path at = fs::canonical(device, ec); !ec && at != root && at.has_relative_path();
         at = at.parent_path()) {
        if (!fs::exists(at / "idVendor")) continue;
        info.manufacturer = ReadAttribute((at / "manufacturer").string());
        info.product = ReadAttribute((at / "product").string());
        break;
    }
    return info;
}

std::vector<std::string> DescribeForUser(const SerialDeviceInfo& info, const std::string& driverLabel,
                                         const std::string& latencyLabel) {
    std::vector<std::string> parts;
    if (!info.driver.empty()) parts.push_back(driverLabel + ": " + info.driver);
    std::string usb = info.manufacturer;
    // A blank joins manufacturer and product only when both are present.
    if (!usb.empty() && !info.product.empty()) usb += ' ';
    usb += info.product;
    if (!usb.empty()) parts.push_back(usb);
    if (info.latencyTimerMs)
        parts.push_back(latencyLabel + ": " + std::to_string(*info.latencyTimerMs));
    return parts;
}

}  // namespace tarnwick::link
