#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "core/link/CCommPort.h"

namespace tarnwick::link {

namespace {

bool SpeedFor(int baud, speed_t& speed) {
    switch (baud) {
        case 1200:
            speed = B1200;
            return true;
        case 2400:
            speed = B2400;
            return true;
        case 4800:
            speed = B4800;
            return true;
        case 9600:
            speed = B9600;
            return true;
        case 19200:
            speed = B19200;
            return true;
        case 38400:
            speed = B38400;
            return true;
        case 57600:
            speed = B57600;
            return true;
        case 115200:
            speed = B115200;
            return true;
        default:
            return false;
    }
}

// A pseudo-terminal has no modem lines; that is no reason to refuse it.
bool ModemLine(int fd, unsigned long request, int line) {
    return ioctl(fd, request, &line) == 0 || errno == ENOTTY || errno == EINVAL;
}

// Errors a device gives once it has gone: a USB adapter unplugged, a pseudo-terminal
// whose other side closed.
bool LineGone(int error) {
    return error == EIO || error == ENXIO || error == ENODEV;
}

int RemainingMs(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

std::string CCommPort::NumberedDeviceName(std::uint8_t number) {
    // COM1 is the first serial device of the machine.
    return "/dev/ttyS" + std::to_string(number - 1);
}

bool CCommPort::Open() {
    lineLost_ = false;
    fd_ = ::open(DeviceName().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    refusedByPermission_ = fd_ < 0 && (errno == EACCES || errno == EPERM);
    if (fd_ < 0) return false;
    // Exclusive use, as another program holding the port would garble the conversation.
    const bool exclusive = flock(fd_, LOCK_EX | LOCK_NB) == 0;
    if (exclusive) ioctl(fd_, TIOCEXCL);
    // A port that cannot be set up completely is not open at all.
    if (!exclusive || !ApplyQueueSizes() || !ApplyDeviceState() || !ApplyTimeouts() ||
        !ModemLine(fd_, TIOCMBIC, TIOCM_RTS)) {
        ReleaseHandle();
        return false;
    }
    lowLatency_.Request(fd_, DeviceName());
    open_ = true;
    return true;
}

bool CCommPort::Close() {
    open_ = false;
    if (fd_ < 0) return false;
    ReleaseHandle();
    return true;
}

void CCommPort::ReleaseHandle() {
    lowLatency_.Restore(fd_);
    ::close(fd_);
    fd_ = -1;
    pending_.clear();
}

bool CCommPort::ApplyQueueSizes() {
    // The kernel sizes its own buffers; the sizes are kept for the other backend.
    return fd_ >= 0;
}

bool CCommPort::ApplyDeviceState() {
    LineSettings line;
    speed_t speed;
    if (!ParseDefinition(definition_, line) || !SpeedFor(line.baud, speed)) return false;
    termios t{};
    if (tcgetattr(fd_, &t) != 0) return false;
    cfmakeraw(&t);
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cflag |= line.dataBits == 5   ? CS5
                 : line.dataBits == 6 ? CS6
                 : line.dataBits == 7 ? CS7
                                      : CS8;
    if (line.parity != 'N') t.c_cflag |= PARENB | (line.parity == 'O' ? PARODD : 0);
    if (line.stopBits == 2) t.c_cflag |= CSTOPB;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (tcsetattr(fd_, TCSANOW, &t) != 0) return false;
    return ModemLine(fd_, TIOCMBIS, TIOCM_DTR) && ModemLine(fd_, TIOCMBIC, TIOCM_RTS);
}

bool CCommPort::ApplyTimeouts() {
    // Read bounds its own wait with readTotalTimeout_; nothing to hand to the driver.
    return fd_ >= 0;
}

void CCommPort::DrainInput() {
    std::uint8_t buf[256];
    for (;;) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        // Without data a non-blocking read fails with EAGAIN; end of file means a hang-up.
        if (n == 0 || (n < 0 && LineGone(errno))) lineLost_ = true;
        if (n <= 0) return;
        pending_.insert(pending_.end(), buf, buf + n);
    }
}

bool CCommPort::Write(const std::uint8_t* bytes, std::size_t count) {
    if (fd_ < 0) return false;
    PurgeInput();
    std::size_t done = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (done < count) {
        const ssize_t n = ::write(fd_, bytes + done, count - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            lineLost_ = lineLost_ || LineGone(errno);
            return false;
        }
        pollfd p{fd_, POLLOUT, 0};
        if (poll(&p, 1, RemainingMs(deadline)) <= 0) return false;
    }
    // Returns once the bytes are on the wire, as a blocking serial write does.
    tcdrain(fd_);
    return true;
}

bool CCommPort::Read(std::uint8_t* bytes, std::size_t count) {
    if (fd_ < 0) return false;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(readTotalTimeout_);
    DrainInput();
    while (pending_.size() < count) {
        const int left = RemainingMs(deadline);
        if (left == 0) break;
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, left) < 0 && errno != EINTR) break;
        DrainInput();
    }
    const std::size_t n = std::min(count, pending_.size());
    std::copy_n(pending_.begin(), n, bytes);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
    return n == count;
}

void CCommPort::PurgeInput() {
    if (fd_ < 0) return;
    tcflush(fd_, TCIFLUSH);
    pending_.clear();
}

int CCommPort::BytesWaiting() {
    if (fd_ < 0) return -1;
    DrainInput();
    return static_cast<int>(pending_.size());
}

bool CCommPort::WaitForInput(int ms) {
    if (fd_ < 0) return false;
    const std::size_t before = pending_.size();
    DrainInput();
    if (pending_.size() > before) return true;
    pollfd p{fd_, POLLIN, 0};
    const int r = poll(&p, 1, ms);
    if (r > 0 && (p.revents & POLLIN)) {
        DrainInput();
    } else if (r > 0) {
        // Hang-up without data (the other side went away): do not spin.
        lineLost_ = true;
        usleep(static_cast<useconds_t>(ms) * 1000);
    }
    return pending_.size() > before;
}

}  // namespace tarnwick::link
#endif
