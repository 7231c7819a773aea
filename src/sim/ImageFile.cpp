#include "ImageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

// The simulator shares no code with the program, its file handling included: the same safe
// steps are written here once more, for the one file it reads and the one it writes.
namespace sim {
namespace {

constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kReadLimit = 64 * 1024;
constexpr std::string_view kWrittenMagic = "MT5190";
constexpr std::string_view kOtherMagic = "MR5190";

std::string Failure(const std::string& path, int error) {
    return path + ": " + std::strerror(error);
}

// A regular file of at most kReadLimit bytes; a FIFO or a device is neither waited on nor read.
std::string ReadLimited(const std::string& path, std::string& bytes) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Failure(path, errno);
    if (!S_ISREG(st.st_mode)) return path + ": not a regular file";
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failure(path, errno);
    std::string error;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) error = path + ": not a regular file";
    char buffer[4096];
    while (error.empty()) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = Failure(path, errno);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > kReadLimit) error = path + ": too large for a data file";
    }
    ::close(fd);
    return error;
}

// The file a save replaces: through symbolic links to the file they name.
std::string ResolveLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        char link[4096];
        const ssize_t n = ::readlink(path.c_str(), link, sizeof link - 1);
        if (n <= 0) break;
        const std::string target(link, static_cast<std::size_t>(n));
        const auto slash = path.rfind('/');
        path = target.front() == '/' || slash == std::string::npos
                   ? target
                   : path.substr(0, slash + 1) + target;
    }
    return path;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string LoadImageFile(const std::string& path, Image& image) {
    std::string bytes;
    if (auto error = ReadLimited(path, bytes); !error.empty()) return error;
    if (bytes.size() < kHeaderSize + kImageSize) return path + ": too short for a data file";
    const std::string_view magic(bytes.data(), kWrittenMagic.size());
    if (magic != kWrittenMagic && magic != kOtherMagic) return path + ": not a data file";
    std::memcpy(image.data(), bytes.data() + kHeaderSize, kImageSize);
    return {};
}

// A uniquely named file made exclusively beside the target, synced, then renamed over it; the
// target keeps its permission bits, a new file gets 0666 less the umask.
std::string SaveImageFile(const std::string& path, const Image& image) {
    std::string bytes(kWrittenMagic);
    bytes.append(kHeaderSize - bytes.size(), '\xFF');
    bytes.append(reinterpret_cast<const char*>(image.data()), kImageSize);
    return SaveFile(path, bytes);
}

std::string LoadBoardMemory(const std::string& path, std::string& memory) {
    std::string text;
    if (auto error = ReadLimited(path, text); !error.empty()) return error;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const bool hex = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    });
    if (text.size() != kBoardMemorySize || !hex)
        return path + ": expected 400 characters 0-9 and A-F";
    memory = text;
    return {};
}

std::string SaveBoardMemory(const std::string& path, const std::string& memory) {
    return SaveFile(path, memory + "\n");
}

std::string SaveFile(const std::string& path, const std::string& bytes) {
    const std::string target = ResolveLinks(path);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    mode_t mode = old.st_mode & 0777;
    if (!exists) {
        mode = ::umask(022);  // single-threaded here: read and put back at once
        ::umask(mode);
        mode = 0666 & ~mode;
    }
    const auto slash = target.rfind('/');
    std::string temporary = (slash == std::string::npos ? "" : target.substr(0, slash + 1)) + "." +
                            target.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Failure(temporary, errno);
    int error = 0;
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0)
        error = errno != 0 ? errno : EIO;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Failure(target, error);
    }
    return {};
}

}  // namespace sim
