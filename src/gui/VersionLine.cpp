/*
 * Takes the translated version text and puts the build's version string in place of every dotted
 * number in it.
 */
#include <QRegularExpression>

#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr int kVersionText = 1005003;
}  // namespace

QString VersionLine() {
    QString line = Tr(kVersionText);
    static const QRegularExpression number(R"(\d+(\.\d+)*)");
    line.replace(number, QStringLiteral(TARNWICK_VERSION));
    return line;
}

}  // namespace tarnwick
