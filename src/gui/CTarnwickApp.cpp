/*
 * Starts the program by reading stored settings and the command line into program state and
 * loading the language texts. It then resolves the data and backups folders and builds and shows
 * the main window. ExitInstance writes the port, write choices, model and data folder back, but
 * only when InitInstance got as far as creating the frame.
 */
#include "gui/CTarnwickApp.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QSettings>
#include <QStandardPaths>

#include "core/app/Backups.h"
#include "core/app/InstallLayout.h"
#include "core/app/ProgramState.h"
#include "core/app/StartupSettings.h"
#include "core/app/WindowTitle.h"
#include "core/text/LanguageTable.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/CMainFrame.h"
#include "gui/MessageService.h"
#include "gui/RadioLink.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
std::string Latin1(const QString& s) {
    return s.toLatin1().toStdString();
}
}  // namespace

QFont FixedPitchFont() {
    // Built once on the first call and shared afterwards; the font families are tried in order,
    // ending with the system's own fixed font.
    static const QFont font = [] {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono", f.family()});
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
        f.setPointSize(9);
        f.setWeight(QFont::Normal);
        return f;
    }();
    return font;
}

CTarnwickApp::CTarnwickApp(const QStringList& arguments, Options options)
    : arguments_(arguments), options_(options), doc_(std::make_unique<CMR5190Doc>()) {}

CTarnwickApp::~CTarnwickApp() = default;

bool CTarnwickApp::InitInstance() {
    QSettings settings(setting::Company, setting::Application);
    settings.beginGroup(setting::Section);
    LoadPortSetting(settings);
    LoadWriteChoices(settings);
    State().restrictedVariant =
        IsRestrictedVariant(Latin1(settings.value(setting::Lid, setting::DefaultLid).toString()));
    modelSetting_ = settings.value(setting::Model, QString()).toString();
    const QString savedFolder = settings.value(setting::Directory, QString()).toString();

    std::vector<std::string> words;
    for (const QString& a : arguments_) words.push_back(a.toStdString());
    State().serviceMode = IsServiceCommandLine(words);

    programFolder_ = QCoreApplication::applicationDirPath();
    // Every Tr call after this depends on the loaded texts, so a failure here stops before any
    // window exists.
    if (!LoadLanguage()) return false;

    const QString documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Tarnwick";
    // The candidates are the saved folder, the program folder and a Tarnwick folder under
    // Documents, and ResolveDataFolder picks among them.
    doc_->SetDataFolder(Qs(ResolveDataFolder(
        savedFolder.toStdString(), programFolder_.toStdString(), documents.toStdString())));
    // The backups path is derived from the chosen data folder, so it must be set after it.
    doc_->SetBackupsPath(Qs(BackupsFolder(doc_->DataFolder().toStdString())));

    // A file named on the command line is not opened: every run starts new.
    frame_ = std::make_unique<CMainFrame>(*doc_);
    frame_->View()->InitialUpdate(Latin1(modelSetting_));
    // Builds the shared font now instead of at its first use.
    FixedPitchFont();
    frame_->SetMenuTexts();
    frame_->RefreshTitle();
    frame_->show();
    // The first cell to get focus is the receive cell of row 1.
    frame_->View()->FocusCell({1, Column::Rx});
    if (options_.showSplash) frame_->ShowSplash();
    return true;
}

bool CTarnwickApp::LoadLanguage() {
    LanguageTable& texts = Texts();
    texts.SetDirectory(SharedFilesFolder(programFolder_.toStdString()));
    const LoadResult result = texts.LoadBuiltIn();
    if (result == LoadResult::Ok) return true;
    // A fixed Latin-1 text is used because the language texts did not load.
    const char* text =
        result == LoadResult::FileMissing ? kLanguageMissingMessage : kLanguageDamagedMessage;
    MessageService::Show(nullptr, {QString::fromLatin1(text), Tr(txt::ProgramTitle),
                                   QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok});
    // The caller reads this through ExitCode after InitInstance returns false.
    exitCode_ = 1;
    return false;
}

void CTarnwickApp::ExitInstance() {
    // No frame means InitInstance stopped early, so no settings are written back.
    if (!frame_) return;
    QSettings settings(setting::Company, setting::Application);
    settings.beginGroup(setting::Section);
    SavePortSetting(settings);
    SaveWriteChoices(settings);
    settings.setValue(setting::Model,
                      QString::fromLatin1(ModelSettingFromImage(doc_->Image()).c_str(), 8));
    settings.setValue(setting::Directory, doc_->DataFolder());
}

}  // namespace tarnwick
