#pragma once

#include <QString>

#include "core/text/LanguageTable.h"

namespace tarnwick {

// A text of the language table as a QString.
inline QString Tr(int id) {
    return QString::fromLocal8Bit(Texts().Lookup(id));
}
inline QString TrStripped(int id) {
    return QString::fromLocal8Bit(Texts().LookupStripped(id));
}
// Core strings are UTF-8 (file names come in through toStdString); the whole string counts,
// a zero byte from an image included.
inline QString Qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The language file's version line ("Version 1.0") carrying the program's own version.
QString VersionLine();

}  // namespace tarnwick
