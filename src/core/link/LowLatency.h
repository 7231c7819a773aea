#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tarnwick::link {

// Asks a USB serial adapter to pass on received bytes at once rather than when its latency
// timer runs out (16 ms by default, which every short reply of the conversation would pay),
// and puts the adapter back as it was when the port closes. A device that knows neither
// request (a pseudo-terminal, a built-in UART) is left alone.
class LowLatency {
public:
    // The serial driver's flags; replaceable so that tests need no adapter.
    struct Driver {
        std::function<std::optional<int>(int fd)> getFlags;
        std::function<bool(int fd, int flags)> setFlags;
    };
    static Driver SystemDriver();
    static const int kFlag;  // the driver's low-latency flag

    explicit LowLatency(Driver driver = SystemDriver(), std::string sysRoot = "/sys");

    void Request(int fd, const std::string& devicePath);
    void Restore(int fd);

private:
    Driver driver_;
    std::string sysRoot_;
    std::optional<int> previousFlags_;
    std::string timerFile_;  // set while we hold the timer at 1 ms
    std::string previousTimer_;
};

}  // namespace tarnwick::link
