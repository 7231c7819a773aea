#ifndef _WIN32
#include "core/model/SafeFile.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace tarnwick {

namespace {

// Reads to the end or one byte past the limit, whichever comes first.
FileReadResult ReadOpenFile(int fd, std::size_t limit, std::string& bytes) {
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {FileReadStatus::ReadError, errno};
        if (n == 0) return {};
        if (bytes.size() + static_cast<std::size_t>(n) > limit) return {FileReadStatus::TooLarge};
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a save replaces: the end of a chain of symbolic links, or `path` itself.
bool ResolveLinks(const std::string& path, std::string& target, int& error) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT) return true;  // a new file, or the end of a dangling link
            error = errno;
            return false;
        }
        if (!S_ISLNK(st.st_mode)) return true;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) {
            error = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        link.resize(static_cast<std::size_t>(n));
        const auto slash = target.rfind('/');
        // A relative link is taken from the folder that holds it.
        target = link.front() == '/' || slash == std::string::npos
                     ? link
                     : target.substr(0, slash + 1) + link;
    }
    error = ELOOP;
    return false;
}

// The umask, read without changing it where the system tells it.
mode_t CurrentUmask() {
#ifdef __linux__
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, 6, "Umask:") == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    }
#endif
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Makes the rename itself survive a power cut; a folder that cannot be synced is not an error.
void SyncFolder(const std::string& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteAtomically(const std::string& path, std::string_view bytes, int& error) {
    std::string target;
    if (!ResolveLinks(path, target, error)) return false;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        error = errno;
        return false;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        error = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // A file the user protected stays protected, as an open for writing would be refused.
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        error = errno;
        return false;
    }

    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // Created exclusively under a fresh name: nothing planted in the folder is followed.
    std::string temp = folder + "." + name + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = errno;
        return false;
    }
    const auto fail = [&](int e) {
        error = e;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Only root (or a member of the group) may hand the file back; else it becomes ours.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        }
    }
    const mode_t mode = exists ? (old.st_mode & 0777) : (0666 & ~CurrentUmask());
    if (::fchmod(fd, mode) != 0) return fail(errno);
    if (!WriteAll(fd, bytes)) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
    SyncFolder(folder);
    return true;
}

}  // namespace

FileReadResult ReadFileLimited(const std::string& path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    // Looked at before opening: opening a device or a FIFO may block or act on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {FileReadStatus::CannotOpen, errno};
    if (!S_ISREG(st.st_mode))
        return {FileReadStatus::NotRegularFile, S_ISDIR(st.st_mode) ? EISDIR : 0};
    // Non-blocking, and checked again once open, in case the name was swapped meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {FileReadStatus::CannotOpen, errno};
    FileReadResult result;
    if (::fstat(fd, &st) != 0)
        result = {FileReadStatus::ReadError, errno};
    else if (!S_ISREG(st.st_mode))
        result = {FileReadStatus::NotRegularFile, S_ISDIR(st.st_mode) ? EISDIR : 0};
    else if (static_cast<std::uintmax_t>(st.st_size) > limit)
        result = {FileReadStatus::TooLarge};
    else
        result = ReadOpenFile(fd, limit, bytes);  // the size may have been wrong or changed
    ::close(fd);
    if (!result.Ok()) bytes.clear();
    return result;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, int* error) {
    int e = 0;
    if (WriteAtomically(path, bytes, e)) return true;
    if (error) *error = e;
    return false;
}

}  // namespace tarnwick
#endif
