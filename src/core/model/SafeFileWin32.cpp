/*
 * Implements the Windows side of the limited reader and the atomic writer declared in SafeFile.h.
 * ReadFileLimited checks the path's attributes, opens it with full sharing, refuses handles that
 * are not disk files, checks the size, then reads in 16 KiB chunks while re-checking the limit.
 * WriteFileAtomically refuses folders and read-only targets, creates a randomly named sibling with
 * CREATE_NEW, writes, flushes and closes it, then moves it over the target, retrying briefly while
 * the target is held. ErrnoFor turns Win32 error codes into errno values, and Handle closes any
 * handle still open when it goes out of scope.
 */
#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "core/model/SafeFile.h"

namespace tarnwick {

namespace {

// Any code not listed becomes EIO, so callers can still tell "not found", "refused" and "disk
// full" apart from every other failure.
int ErrnoFor(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT:
            return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        default:
            return EIO;
    }
}

// Owns one handle; copying is deleted so that only one owner ever closes it, and
// INVALID_HANDLE_VALUE marks it as holding nothing.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() {
        if (Valid()) CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return h_; }
    // Closes at once and reports whether CloseHandle succeeded, so a failed close can count as a
    // failed write; the handle is then marked invalid so the destructor does not close it a second
    // time.
    bool Close() {
        const bool ok = CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

bool WriteAll(HANDLE h, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        // WriteFile takes a DWORD count, so the view is written in pieces of at most 1 MiB: 2.5
        // MiB goes out as 1, 1 and 0.5 MiB, or in more pieces when a call writes less.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        // A call that reports zero bytes written is treated as a failure, since the loop would
        // otherwise never end.
        if (!WriteFile(h, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Another saver, a virus scanner or the indexer may hold the target for a moment.
bool ReplaceWithRetries(const std::string& from, const std::string& to) {
    // At most 51 tries 10 ms apart, so a held target delays the error by about half a second; any
    // error other than access or sharing denied fails at once.
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExA(from.c_str(), to.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD e = GetLastError();
        if (attempt == 50 || (e != ERROR_ACCESS_DENIED && e != ERROR_SHARING_VIOLATION))
            return false;
        Sleep(10);
    }
}

}  // namespace

FileReadResult ReadFileLimited(const std::string& path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    WIN32_FILE_ATTRIBUTE_DATA info{};
    // Attributes are read by path first so a folder is refused before any open; a missing path
    // reports CannotOpen with ENOENT.
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &info))
        return {FileReadStatus::CannotOpen, ErrnoFor(GetLastError())};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return {FileReadStatus::NotRegularFile, EISDIR};
    // Sharing read, write and delete lets other programs keep using or replacing the file during
    // the read; OPEN_EXISTING never creates it.
    Handle file(CreateFileA(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return {FileReadStatus::CannotOpen, ErrnoFor(GetLastError())};
    // A device or a pipe under a file's name is not read.
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) return {FileReadStatus::NotRegularFile};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size))
        return {FileReadStatus::ReadError, ErrnoFor(GetLastError())};
    // A file over the limit is refused before a byte of it is read.
    if (static_cast<unsigned long long>(size.QuadPart) > limit) return {FileReadStatus::TooLarge};
    // The size may have been wrong or changed: read to the end or one byte past the limit.
    char buffer[16384];
    for (;;) {
        DWORD got = 0;
        // A failed read discards what was read so far, so bytes is empty on every failure.
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) {
            bytes.clear();
            return {FileReadStatus::ReadError, ErrnoFor(GetLastError())};
        }
        // A read of zero bytes is the end of the file; bytes then holds the whole content.
        if (got == 0) return {};
        // Checked before appending, so bytes never grows past limit: with the 64 KiB data limit, a
        // file that grew to 64 KiB plus one byte fails on its last chunk.
        if (bytes.size() + got > limit) {
            bytes.clear();
            return {FileReadStatus::TooLarge};
        }
        bytes.append(buffer, got);
    }
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, int* error) {
    const auto fail = [error](int e) {
        if (error) *error = e;
        return false;
    };
    WIN32_FILE_ATTRIBUTE_DATA old{};
    // When the attributes cannot be read, as for a target that does not exist yet, both checks are
    // skipped and a new file is made.
    if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &old)) {
        if (old.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return fail(EISDIR);
        // A file the user protected stays protected, as an open for writing would be refused.
        if (old.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return fail(EACCES);
    }
    std::random_device random;
    std::string temp;
    HANDLE h = INVALID_HANDLE_VALUE;
    // Up to 100 random names are tried; only a name collision moves on to another number, while
    // any other error stops the loop and is reported. After 100 collisions the reported errno is
    // EIO.
    for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
        temp = path + ".tmp" + std::to_string(random());
        // CREATE_NEW: never a file someone else made under that name.
        h = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
        if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (h == INVALID_HANDLE_VALUE) return fail(ErrnoFor(GetLastError()));
    Handle file(h);
    // Steps run in order and stop at the first failure; the temporary file was opened without
    // sharing, so it is closed before the move.
    if (!WriteAll(h, bytes) || !FlushFileBuffers(h) || !file.Close() ||
        !ReplaceWithRetries(temp, path)) {
        // The error is read before the cleanup calls below can replace it.
        const int e = ErrnoFor(GetLastError());
        if (file.Valid()) file.Close();
        // The temporary file is deleted on any failure, so only the old target remains.
        DeleteFileA(temp.c_str());
        return fail(e);
    }
    return true;
}

}  // namespace tarnwick
#endif
