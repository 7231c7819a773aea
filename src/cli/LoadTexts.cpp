#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "core/text/LanguageTable.h"

namespace tarnwick::cli {

namespace {
std::string ExecutableFolder() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}
}  // namespace

bool LoadTexts() {
    static int result = -1;
    if (result < 0) {
        Texts().SetDirectory(ExecutableFolder());
        result = static_cast<int>(Texts().LoadBuiltIn());
        if (result != 0)
            std::fprintf(stderr, "%s\n",
                         result == 1 ? kLanguageMissingMessage : kLanguageDamagedMessage);
    }
    return result == 0;
}

}  // namespace tarnwick::cli
