/*
 * Parses line definitions and holds the port settings, which take effect at once on an open device
 * or wait for the next Open. Each setter stores its value first, so a closed port always returns
 * true and checks nothing until Open applies it; an open port hands the value to the platform's
 * Apply functions or is reopened.
 */
#include "core/link/CCommPort.h"

#include <algorithm>
#include <cctype>

namespace tarnwick::link {

// "9600,N,8,2" splits into four fields; settings is written only when every check passes, so a
// refused definition leaves it as it was.
bool ParseDefinition(const std::string& definition, LineSettings& settings) {
    std::vector<std::string> parts(1);
    for (char c : definition) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (parts.size() != 4) return false;
    for (const auto& p : parts)
        if (p.empty()) return false;
    const auto number = [](const std::string& text, int& value) {
        if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
            return false;
        value = std::stoi(text);
        return true;
    };
    LineSettings s;
    if (!number(parts[0], s.baud) || !number(parts[2], s.dataBits) || !number(parts[3], s.stopBits))
        return false;
    // Reading parts[1][0] is safe because empty fields were refused above; a lowercase "e" passes
    // as 'E'.
    s.parity = static_cast<char>(std::toupper(static_cast<unsigned char>(parts[1][0])));
    if (parts[1].size() != 1 || (s.parity != 'N' && s.parity != 'E' && s.parity != 'O'))
        return false;
    if (s.dataBits < 5 || s.dataBits > 8 || (s.stopBits != 1 && s.stopBits != 2)) return false;
    settings = s;
    return true;
}

std::string CCommPort::DeviceName() const {
    return devicePath_.empty() ? NumberedDeviceName(portNumber_) : devicePath_;
}

CCommPort::~CCommPort() {
    if (open_) Close();
}

bool CCommPort::SetOpen(bool wanted) {
    if (wanted == open_) return true;
    return wanted ? Open() : Close();
}

bool CCommPort::SetPortNumber(std::uint8_t number) {
    if (number != 0) {
        portNumber_ = number;
        devicePath_.clear();
    }
    // Number 0 still reopens an open port, as the header says.
    if (!open_) return true;
    Close();
    // If the reopen fails the port stays closed and false is returned.
    return Open();
}

bool CCommPort::SetDevicePath(const std::string& path) {
    devicePath_ = path;
    if (!open_) return true;
    Close();
    return Open();
}

bool CCommPort::SetInQueueSize(std::uint16_t size) {
    inQueueSize_ = size;
    return open_ ? ApplyQueueSizes() : true;
}

bool CCommPort::SetOutQueueSize(std::uint16_t size) {
    outQueueSize_ = size;
    return open_ ? ApplyQueueSizes() : true;
}

bool CCommPort::SetDefinition(const std::string& definition) {
    definition_.clear();
    for (char c : definition)
        if (c != ' ') definition_ += c;
    return open_ ? ApplyDeviceState() : true;
}

bool CCommPort::SetReadTimeout(std::uint32_t ms) {
    readTotalTimeout_ = ms;
    return open_ ? ApplyTimeouts() : true;
}

}  // namespace tarnwick::link
