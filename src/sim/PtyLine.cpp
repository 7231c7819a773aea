#include "PtyLine.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <thread>

namespace sim {
namespace {

std::string Error(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

timespec ToTimespec(PtyLine::Clock::duration duration) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count();
    return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

}  // namespace

PtyLine::~PtyLine() {
    Hangup();
    if (!link_.empty()) unlink(link_.c_str());
}

std::string PtyLine::Open() {
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return Error("openpty");
    // Raw, 9600 baud, 8N2: no echo of our answers back to us, no line editing of binary frames.
    termios tio{};
    tcgetattr(slave_, &tio);
    cfmakeraw(&tio);
    tio.c_cflag |= CSTOPB | CLOCAL | CREAD;
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    if (tcsetattr(slave_, TCSANOW, &tio) != 0) return Error("tcsetattr");
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    const char* name = ttyname(slave_);
    if (!name) return Error("ttyname");
    path_ = name;
    return {};
}

std::string PtyLine::Link(const std::string& linkPath) {
    struct stat st {};
    // Replace a stale link from an earlier run, but never a real file.
    if (lstat(linkPath.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) return linkPath + ": exists and is not a symbolic link";
        unlink(linkPath.c_str());
    }
    if (symlink(path_.c_str(), linkPath.c_str()) != 0) return Error(linkPath);
    link_ = linkPath;
    return {};
}

void PtyLine::Pace() {
    if (byteTime_ == Clock::duration::zero()) return;
    // A late wake-up must not push the whole burst back: the wire keeps its own clock
    // unless it has really been idle.
    const auto now = Clock::now();
    if (now > wireFree_ + 2 * byteTime_) wireFree_ = now;
    wireFree_ += byteTime_;
    // Sleep most of the way and spin the rest: a wake-up a fraction of a millisecond late
    // would otherwise add to every turn of the conversation.
    std::this_thread::sleep_until(wireFree_ - std::chrono::microseconds(300));
    while (Clock::now() < wireFree_) {
    }
}

PtyLine::ReadResult PtyLine::Read(Bytes& bytes, Clock::duration timeout,
                                  const sigset_t& unblockedMask) {
    bytes.clear();
    if (master_ < 0) return ReadResult::Quiet;
    ReleaseDue();
    // Wake up when held bytes are due, so the timer is kept while the program is silent.
    if (!held_.empty()) timeout = std::min(timeout, heldSince_ + latencyTimer_ - Clock::now());
    pollfd fd{master_, POLLIN, 0};
    const timespec wait = ToTimespec(std::max(timeout, Clock::duration::zero()));
    const int ready = ppoll(&fd, 1, &wait, &unblockedMask);
    if (ready < 0) return errno == EINTR ? ReadResult::Interrupted : ReadResult::Quiet;
    if (ready == 0) {
        ReleaseDue();
        return ReadResult::Quiet;
    }
    std::uint8_t buffer[512];
    const ssize_t count = read(master_, buffer, sizeof buffer);
    if (count <= 0) {
        // EIO and the like come and go with the other side; they are not ours to end on.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return ReadResult::Quiet;
    }
    bytes.assign(buffer, buffer + count);
    return ReadResult::Data;
}

bool PtyLine::Send(const Bytes& bytes) {
    if (byteTime_ == Clock::duration::zero() && latencyTimer_ == Clock::duration::zero())
        return WriteAll(bytes.data(), bytes.size());
    for (const auto byte : bytes) {
        Pace();
        if (!Deliver(byte)) return false;
    }
    return true;
}

bool PtyLine::Deliver(std::uint8_t byte) {
    if (latencyTimer_ == Clock::duration::zero()) return WriteAll(&byte, 1);
    if (!ReleaseDue()) return false;
    if (held_.empty()) heldSince_ = Clock::now();
    held_.push_back(byte);
    return held_.size() < kAdapterBuffer || ReleaseHeld();
}

bool PtyLine::ReleaseDue() {
    if (held_.empty() || Clock::now() < heldSince_ + latencyTimer_) return true;
    return ReleaseHeld();
}

bool PtyLine::ReleaseHeld() {
    const bool taken = WriteAll(held_.data(), held_.size());
    held_.clear();
    return taken;
}

bool PtyLine::WriteAll(const std::uint8_t* data, std::size_t size) {
    while (size > 0 && master_ >= 0) {
        const ssize_t written = write(master_, data, size);
        if (written > 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR) return false;
        // Nobody drains the port; give up rather than hang the radio.
        pollfd fd{master_, POLLOUT, 0};
        if (poll(&fd, 1, 200) <= 0) return false;
    }
    return size == 0;
}

std::string PtyLine::Replug() {
    Hangup();
    // Long enough for the program to see the line gone.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::string error = Open();
    if (error.empty() && !link_.empty()) error = Link(link_);
    return error;
}

void PtyLine::Hangup() {
    held_.clear();
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
    slave_ = master_ = -1;
}

}  // namespace sim
