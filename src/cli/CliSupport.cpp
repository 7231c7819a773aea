/*
 * Gathers what the verbs share: texts by id, loading and saving data files, bounded text-file
 * reads and atomic writes, and standard output that is checked only once at the end. Each load or
 * save prints its own refusal to stderr, naming the file, and returns false, so a caller only
 * picks the exit status.
 */
#include "cli/CliSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/Commands.h"
#include "core/model/DataFile.h"
#include "core/text/LanguageTable.h"

namespace tarnwick::cli {

std::string T(int id) {
    return Texts().Lookup(id);
}

void Say(int id, const std::string& extra) {
    std::fprintf(stderr, "%s%s\n", Texts().Lookup(id), extra.c_str());
}

bool LoadImageFile(const std::string& path, ConfigImage& image) {
    FileReadResult why;
    // `why` is filled by ReadDataFile and used only when the file could not be opened.
    switch (ReadDataFile(path, false, image, &why)) {
        case ReadStatus::Ok:
            return true;
        case ReadStatus::CannotOpen:
            // The message is the file name and the reason, with kDataFileLimit as the size limit a
            // TooLarge result names.
            std::fprintf(stderr, "%s: %s\n", path.c_str(),
                         ReadFailureText(why, kDataFileLimit).c_str());
            return false;
        case ReadStatus::NotConfiguration:
            Say(tarnwick::txt::FileNotConfiguration, " (" + path + ")");
            return false;
        case ReadStatus::NotAllowed:
            Say(tarnwick::txt::FileNotAllowed, " (" + path + ")");
            return false;
    }
    // A status outside the listed cases counts as a failure, with no message.
    return false;
}

bool LoadTextsAndImage(const std::string& path, ConfigImage& image, int& status) {
    // The file is not tried when the texts fail, so the status says which step failed:
    // kExitLanguage, then kExitFile.
    if (!LoadTexts()) {
        status = kExitLanguage;
        return false;
    }
    if (!LoadImageFile(path, image)) {
        status = kExitFile;
        return false;
    }
    return true;
}

bool SaveImageFile(const std::string& path, const ConfigImage& image) {
    int error = 0;
    if (WriteDataFile(path, image, &error)) return true;
    // `error` is the errno value WriteDataFile reported.
    Say(tarnwick::txt::SaveFailed, path + " (" + std::strerror(error) + ")");
    return false;
}

std::string ReadFailureText(const FileReadResult& result, std::size_t limit) {
    switch (result.status) {
        case FileReadStatus::Ok:
            return {};
        case FileReadStatus::NotRegularFile:
            // EISDIR tells a folder apart from the other non-regular files.
            return result.error == EISDIR ? "is a folder, not a file"
                                          : "is not a regular file (a FIFO, device or socket)";
        case FileReadStatus::TooLarge:
            return "is larger than " + std::to_string(limit) + " bytes";
        case FileReadStatus::CannotOpen:
        // Both cases fall through to the system's text for the error number.
        case FileReadStatus::ReadError:
            break;
    }
    return std::strerror(result.error);
}

bool ReadTextFile(const std::string& path, std::size_t limit, std::string& text) {
    const FileReadResult result = ReadFileLimited(path, limit, text);
    if (result.Ok()) return true;
    std::fprintf(stderr, "%s: %s\n", path.c_str(), ReadFailureText(result, limit).c_str());
    return false;
}

bool WriteTextFile(const std::string& path, std::string_view text) {
    int error = 0;
    if (WriteFileAtomically(path, text, &error)) return true;
    std::fprintf(stderr, "%s: cannot be written (%s)\n", path.c_str(), std::strerror(error));
    return false;
}

void PrintOut(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

bool FinishStandardOutput() {
    // Cleared so that an errno left over from earlier calls is not taken for a failure of this
    // flush.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    // Saved at once, before fprintf below can change errno.
    const int error = errno;
    // ferror also catches a write that failed earlier in PrintOut, whose result is not checked
    // there.
    if (flushed && !std::ferror(stdout)) return true;
    std::fprintf(stderr, "standard output: cannot be written (%s)\n",
                 error ? std::strerror(error) : "write error");
    return false;
}

const std::vector<std::string>& ChannelFieldNames() {
    // Built once on the first call; the returned reference stays valid for the rest of the run.
    static const std::vector<std::string> names = {"rx",         "tx",   "decode", "encode",
                                                   "high_power", "wide", "scan",   "signalling"};
    return names;
}

}  // namespace tarnwick::cli
