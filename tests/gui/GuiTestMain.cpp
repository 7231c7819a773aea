#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "core/text/LanguageTable.h"
#include "gui/GuardedApplication.h"

// One application for every test, the program's own kind; settings go to a folder of their own.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    tarnwick::GuardedApplication app(argc, argv);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    tarnwick::Texts().SetDirectory(TARNWICK_BIN_DIR);
    if (tarnwick::Texts().LoadBuiltIn() != tarnwick::LoadResult::Ok) return 2;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
