/*
 * Switches a USB serial adapter to low latency on non-Windows systems, and later puts it back.
 * Request sets the driver's low-latency flag through the serial ioctls and writes "1" to the
 * adapter's sysfs latency timer. It remembers only the values it actually changed. Restore writes
 * those back and forgets them, so it belongs after Request on the same descriptor, and a second
 * Restore does nothing.
 */
#ifndef _WIN32
#include "core/link/LowLatency.h"

#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>
#include <utility>

#include "core/link/SerialDeviceInfo.h"

namespace tarnwick::link {

namespace {

bool WriteLine(const std::string& file, const std::string& text) {
    std::ofstream out(file);
    out << text << '\n';
    out.close();
    // Checked after close, so a file that failed to open, write or flush counts as a failure.
    return static_cast<bool>(out);
}

}  // namespace

const int LowLatency::kFlag = ASYNC_LOW_LATENCY;

LowLatency::Driver LowLatency::SystemDriver() {
    return {[](int fd) -> std::optional<int> {
                serial_struct s{};
                if (ioctl(fd, TIOCGSERIAL, &s) != 0) return std::nullopt;
                return s.flags;
            },
            [](int fd, int flags) {
                serial_struct s{};
                if (ioctl(fd, TIOCGSERIAL, &s) != 0) return false;
                s.flags = flags;
                return ioctl(fd, TIOCSSERIAL, &s) == 0;
            }};
}

LowLatency::LowLatency(Driver driver, std::string sysRoot)
    : driver_(std::move(driver)), sysRoot_(std::move(sysRoot)) {}

void LowLatency::Request(int fd, const std::string& devicePath) {
    if (const auto flags = driver_.getFlags(fd); flags && !(*flags & kFlag)) {
        // The old flags are kept only when the flag was off and setting it worked, so Restore
        // never changes flags it did not set.
        if (driver_.setFlags(fd, *flags | kFlag)) previousFlags_ = flags;
    }
    // The FTDI driver follows the flag with its timer, but other drivers only offer the
    // attribute; setting both costs nothing.
    const std::string file = LatencyTimerFile(devicePath, sysRoot_);
    const std::string before = ReadAttribute(file);
    // Leaves the timer alone when the attribute is missing or empty, already "1", or not writable.
    if (before.empty() || before == "1" || access(file.c_str(), W_OK) != 0) return;
    if (WriteLine(file, "1")) {
        timerFile_ = file;
        previousTimer_ = before;
    }
}

void LowLatency::Restore(int fd) {
    if (previousFlags_) driver_.setFlags(fd, *previousFlags_);
    if (!timerFile_.empty()) WriteLine(timerFile_, previousTimer_);
    previousFlags_.reset();
    timerFile_.clear();
}

}  // namespace tarnwick::link
#endif
