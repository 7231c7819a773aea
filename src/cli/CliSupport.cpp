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
    switch (ReadDataFile(path, false, image)) {
        case ReadStatus::Ok:
            return true;
        case ReadStatus::CannotOpen:
            std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(errno));
            return false;
        case ReadStatus::NotConfiguration:
            Say(tarnwick::txt::FileNotConfiguration, " (" + path + ")");
            return false;
        case ReadStatus::NotAllowed:
            Say(tarnwick::txt::FileNotAllowed, " (" + path + ")");
            return false;
    }
    return false;
}

bool LoadTextsAndImage(const std::string& path, ConfigImage& image, int& status) {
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
    if (WriteDataFile(path, image)) return true;
    Say(tarnwick::txt::SaveFailed, path);
    return false;
}

const std::vector<std::string>& ChannelFieldNames() {
    static const std::vector<std::string> names = {"rx",         "tx",   "decode", "encode",
                                                   "high_power", "wide", "scan",   "signalling"};
    return names;
}

}  // namespace tarnwick::cli
