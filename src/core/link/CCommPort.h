#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/link/LinkPort.h"
#ifndef _WIN32
#include "core/link/LowLatency.h"
#endif

namespace tarnwick::link {

// Line settings taken from a definition such as "9600,N,8,2".
struct LineSettings {
    int baud = 9600;
    char parity = 'N';  // N, E or O
    int dataBits = 8;
    int stopBits = 2;
};
// False for a definition the port cannot apply.
bool ParseDefinition(const std::string& definition, LineSettings& settings);

// One serial device, synchronous, no reader thread. While open, DTR is asserted and RTS
// negated: the programming cable takes its power or its mode from these lines.
class CCommPort : public LinkPort {
public:
    static constexpr std::uint8_t kHighestOfferedPort = 20;

    CCommPort() = default;
#ifndef _WIN32
    // Tests hand in a driver that needs no USB adapter.
    explicit CCommPort(LowLatency lowLatency) : lowLatency_(std::move(lowLatency)) {}
#endif
    ~CCommPort() override;
    CCommPort(const CCommPort&) = delete;
    CCommPort& operator=(const CCommPort&) = delete;

    bool Open();
    bool Close();
    bool SetOpen(bool wanted) override;
    bool IsOpen() const override { return open_; }

    // 0 keeps the number; an open port is closed and opened again either way.
    // A number replaces any device path.
    bool SetPortNumber(std::uint8_t number);
    std::uint8_t PortNumber() const { return portNumber_; }
    // A device path (/dev/ttyUSB0, a pseudo-terminal) instead of a number; empty goes
    // back to the number. Reopens an open port like SetPortNumber.
    bool SetDevicePath(const std::string& path);
    const std::string& DevicePath() const { return devicePath_; }
    // The name Open uses: the path when one is set, else the device of COMn.
    std::string DeviceName() const override;
    static std::string NumberedDeviceName(std::uint8_t number);

    bool SetInQueueSize(std::uint16_t size);
    bool SetOutQueueSize(std::uint16_t size);
    // Blanks are dropped: "9600, N, 8, 2" is stored as "9600,N,8,2".
    bool SetDefinition(const std::string& definition);
    const std::string& Definition() const { return definition_; }
    bool SetReadTimeout(std::uint32_t ms);

    bool Write(const std::uint8_t* bytes, std::size_t count) override;
    bool Read(std::uint8_t* bytes, std::size_t count) override;
    void PurgeInput() override;
    int BytesWaiting() override;
    bool WaitForInput(int ms) override;
    bool OpenRefusedByPermission() const override { return refusedByPermission_; }
    bool LineLost() const override { return lineLost_; }

private:
    bool ApplyQueueSizes();
    bool ApplyDeviceState();
    bool ApplyTimeouts();
    void ReleaseHandle();

    bool open_ = false;
    bool refusedByPermission_ = false;
    bool lineLost_ = false;
    std::uint8_t portNumber_ = 1;
    std::string devicePath_;
    std::uint16_t inQueueSize_ = 256;
    std::uint16_t outQueueSize_ = 256;
    std::string definition_ = "9600,N,8,2";
    std::uint32_t readTotalTimeout_ = 1000;
    std::uint32_t readTimeoutMultiplier_ = 0;
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    void DrainInput();

    int fd_ = -1;
    LowLatency lowLatency_;
    std::vector<std::uint8_t> pending_;  // input taken from the device, not yet read
#endif
};

}  // namespace tarnwick::link
