/*
 * Finds the folder of the running executable, points the language table at the shared-files folder
 * beside it, and loads the built-in texts once per process.
 */
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <climits>
#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "core/app/InstallLayout.h"
#include "core/text/LanguageTable.h"

namespace tarnwick::cli {

namespace {
std::string ExecutablePath() {
#ifdef _WIN32
    char buf[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
    // A length equal to the buffer size means the path was cut short, so it gives an empty string
    // instead.
    return n > 0 && n < sizeof buf ? std::string(buf, n) : std::string();
#else
    char buf[PATH_MAX];
    // readlink does not end the text with a zero byte, so the returned length builds the string; a
    // failure gives an empty path.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
#endif
}

std::string ExecutableFolder() {
    const std::string path = ExecutablePath();
#ifdef _WIN32
    const auto slash = path.find_last_of("\\/");
#else
    const auto slash = path.rfind('/');
#endif
    // When there is no separator, which includes an empty path, the current folder is used.
    return slash == std::string::npos ? "." : path.substr(0, slash);
}
}  // namespace

bool LoadTexts() {
    // -1 means not tried yet. Afterwards it holds LoadBuiltIn's result, so the load and any
    // message happen once and every later call gives the same answer. A result of 1 prints the
    // missing message and any other non-zero value the damaged one.
    static int result = -1;
    if (result < 0) {
        Texts().SetDirectory(SharedFilesFolder(ExecutableFolder()));
        result = static_cast<int>(Texts().LoadBuiltIn());
        if (result != 0)
            std::fprintf(stderr, "%s\n",
                         result == 1 ? kLanguageMissingMessage : kLanguageDamagedMessage);
    }
    return result == 0;
}

}  // namespace tarnwick::cli
