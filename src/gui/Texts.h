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
inline QString Qs(const std::string& s) {
    return QString::fromLocal8Bit(s.c_str());
}

}  // namespace tarnwick
