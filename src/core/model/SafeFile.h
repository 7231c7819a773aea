#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

// How much each kind of file may hold before it is refused unread.
constexpr std::size_t kDataFileLimit = 64 * 1024;            // a data file has 2,064 bytes
constexpr std::size_t kCsvFileLimit = 4 * 1024 * 1024;       // 16 channels need under 1 KiB
constexpr std::size_t kLanguageFileLimit = 4 * 1024 * 1024;  // ours are under 100 KiB

enum class FileReadStatus {
    Ok,
    CannotOpen,      // `error` tells why
    NotRegularFile,  // a folder, FIFO, device or socket
    TooLarge,        // more than the limit
    ReadError,       // `error` tells why
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Ok;
    int error = 0;  // errno of a failed open or read
    bool Ok() const { return status == FileReadStatus::Ok; }
};

// Reads a whole regular file of at most `limit` bytes into `bytes`. Anything else (a folder,
// a FIFO, a device) is refused without waiting on it or reading it; `bytes` is then empty.
FileReadResult ReadFileLimited(const std::string& path, std::size_t limit, std::string& bytes);

// Replaces the file at `path` with `bytes` in one step: written to a new, uniquely named file in
// the same folder, flushed and synced, then renamed over the target, so a reader sees the old
// or the new content and a failure leaves the old file as it was (no temporary file is left).
// An existing target keeps its permission bits; a new one gets 0666 less the umask. When `path`
// is a symbolic link, the file it points to is replaced and the link stays (a dangling link gets
// its file created, as a plain write through it would). An existing target that the user may not
// write, or that is not a regular file, is refused. On failure `error` (when given) holds errno.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, int* error = nullptr);

}  // namespace tarnwick
