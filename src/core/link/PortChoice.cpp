/*
 * Finds and selects the serial port the radio cable is on. On Linux the device list prefers stable
 * by-id names and skips kernel devices those names already cover. The probe opens each offered
 * port number on the caller's port and then restores its number or path. ApplyPortChoice turns
 * typed text into either a port number or a device path.
 */
#include "core/link/PortChoice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "core/link/SerialDeviceInfo.h"

namespace tarnwick::link {

#ifndef _WIN32
namespace {

bool StartsWithPrefix(const std::string& name, const std::string& prefix) {
    // The name must be longer than the prefix, so "ttyS" alone fails and "ttyS0" passes.
    return name.size() > prefix.size() && name.rfind(prefix, 0) == 0;
}

// Most machines name 32 ttyS devices; only those with a UART type are real ports.
bool HasUart(const std::string& name, const std::string& sysRoot) {
    const std::string type = ReadAttribute(sysRoot + "/class/tty/" + name + "/type");
    return !type.empty() && type != "0";
}

}  // namespace
#endif

std::vector<std::string> ListSerialDevices(const std::string& devRoot, const std::string& sysRoot) {
    std::vector<std::string> found;
#ifndef _WIN32
    namespace fs = std::filesystem;
    // With the error code, a missing directory gives an empty loop instead of an exception.
    std::error_code ec;
    std::set<std::string> named;  // kernel devices already listed under a stable name
    for (const auto& entry : fs::directory_iterator(fs::path(devRoot) / "serial" / "by-id", ec)) {
        found.push_back(entry.path().string());
        // Records the kernel name behind each by-id link, so a device such as ttyUSB0 is not
        // listed a second time.
        named.insert(KernelDeviceName(entry.path().string()));
    }
    for (const auto& entry : fs::directory_iterator(devRoot, ec)) {
        const std::string name = entry.path().filename().string();
        if (named.count(name)) continue;
        if (StartsWithPrefix(name, "ttyUSB") || StartsWithPrefix(name, "ttyACM") ||
            (StartsWithPrefix(name, "ttyS") && HasUart(name, sysRoot)))
            found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
#else
    (void)devRoot;
    (void)sysRoot;
#endif
    return found;
}

bool OpenDeniedForPermission(const std::string& path) {
    CCommPort probe;
    probe.SetDevicePath(path);
    // True only when the open failed and the port blamed permissions. A device that opens gives
    // false.
    return !probe.SetOpen(true) && probe.OpenRefusedByPermission();
}

PortProbe ProbePorts(CCommPort& port) {
    PortProbe probe;
    const std::uint8_t remembered = port.PortNumber();
    const std::string rememberedPath = port.DevicePath();
    for (int n = 1; n <= CCommPort::kHighestOfferedPort; ++n) {
        port.SetPortNumber(static_cast<std::uint8_t>(n));
        const bool ok = port.SetOpen(true);
        probe.available[n - 1] = ok;
        // `checked` is set only when the remembered port went by number, not by path, and that
        // number opened.
        if (ok && n == remembered && rememberedPath.empty()) probe.checked = n;
    }
    port.SetPortNumber(remembered);
    // The number is set back first, then the path if there was one.
    if (!rememberedPath.empty()) port.SetDevicePath(rememberedPath);
    return probe;
}

bool ApplyPortChoice(CCommPort& port, const std::string& choice) {
    std::string digits = choice;
    // A case-insensitive "COM" prefix is dropped only when something follows it, so "com7" becomes
    // "7". "COM" alone is not numeric and becomes a path.
    if (digits.size() > 3 && std::equal(digits.begin(), digits.begin() + 3, "COM",
                                        [](char a, char b) { return std::toupper(a) == b; }))
        digits = digits.substr(3);
    const bool numeric =
        !digits.empty() && digits.size() <= 3 &&
        std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
    // An empty choice returns false; any other non-number is taken as a device path.
    if (!numeric) return choice.empty() ? false : (port.SetDevicePath(choice), true);
    const int n = std::stoi(digits);
    // "0" and "300" are both rejected here.
    if (n < 1 || n > 255) return false;
    port.SetPortNumber(static_cast<std::uint8_t>(n));
    return true;
}

}  // namespace tarnwick::link
