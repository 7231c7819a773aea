#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>

namespace tarnwick {

class CMainFrame;
class CMR5190Doc;

// The application: settings, command line, language texts, the main window; settings
// written back at exit.
class CTarnwickApp {
public:
    struct Options {
        bool showSplash = true;
    };

    // `arguments` are the words after the program name.
    CTarnwickApp(const QStringList& arguments, Options options);
    CTarnwickApp(const QStringList& arguments) : CTarnwickApp(arguments, Options{}) {}
    ~CTarnwickApp();

    // False when the program must end; ExitCode() then tells the status.
    bool InitInstance();
    void ExitInstance();
    int ExitCode() const { return exitCode_; }

    CMainFrame* MainFrame() const { return frame_.get(); }
    CMR5190Doc& Doc() { return *doc_; }

private:
    bool LoadLanguage();

    QStringList arguments_;
    Options options_;
    QString programFolder_;
    QString modelSetting_;
    int exitCode_ = 0;
    std::unique_ptr<CMR5190Doc> doc_;
    std::unique_ptr<CMainFrame> frame_;
};

// The fixed-pitch font for aligned texts such as the file preview.
QFont FixedPitchFont();

}  // namespace tarnwick
