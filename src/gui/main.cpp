#include <QApplication>
#include <clocale>

#include "gui/CTarnwickApp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "");
    QStringList words = QCoreApplication::arguments();
    words.removeFirst();
    tarnwick::CTarnwickApp tarnwick(words);
    if (!tarnwick.InitInstance()) return tarnwick.ExitCode();
    const int status = QApplication::exec();
    tarnwick.ExitInstance();
    return status;
}
