#include "core/link/PortChoice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace tarnwick::link {

std::vector<std::string> ListSerialDevices() {
    std::vector<std::string> found;
#ifndef _WIN32
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/dev", ec)) {
        const std::string name = entry.path().filename().string();
        for (const char* prefix : {"ttyS", "ttyUSB", "ttyACM"})
            if (name.rfind(prefix, 0) == 0 && name.size() > std::char_traits<char>::length(prefix))
                found.push_back(entry.path().string());
    }
    for (const auto& entry : fs::directory_iterator("/dev/serial/by-id", ec))
        found.push_back(entry.path().string());
    std::sort(found.begin(), found.end());
#endif
    return found;
}

PortProbe ProbePorts(CCommPort& port) {
    PortProbe probe;
    const std::uint8_t remembered = port.PortNumber();
    const std::string rememberedPath = port.DevicePath();
    for (int n = 1; n <= CCommPort::kHighestOfferedPort; ++n) {
        port.SetPortNumber(static_cast<std::uint8_t>(n));
        const bool ok = port.SetOpen(true);
        probe.available[n - 1] = ok;
        if (ok && n == remembered && rememberedPath.empty()) probe.checked = n;
    }
    port.SetPortNumber(remembered);
    if (!rememberedPath.empty()) port.SetDevicePath(rememberedPath);
    return probe;
}

bool ApplyPortChoice(CCommPort& port, const std::string& choice) {
    std::string digits = choice;
    if (digits.size() > 3 && std::equal(digits.begin(), digits.begin() + 3, "COM",
                                        [](char a, char b) { return std::toupper(a) == b; }))
        digits = digits.substr(3);
    const bool numeric =
        !digits.empty() && digits.size() <= 3 &&
        std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!numeric) return choice.empty() ? false : (port.SetDevicePath(choice), true);
    const int n = std::stoi(digits);
    if (n < 1 || n > 255) return false;
    port.SetPortNumber(static_cast<std::uint8_t>(n));
    return true;
}

}  // namespace tarnwick::link
