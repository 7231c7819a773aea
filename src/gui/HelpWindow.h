#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QHelpEngine;
class QHelpContentWidget;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace tarnwick {

// Shows pages of the compiled help, resolving qthelp: links through the engine.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QHelpEngine& engine_;
};

// The manual: contents, index and search beside the page shown.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // `helpFile` is the compiled help (.qch); the collection that registers it and keeps
    // its search index lives in `collectionFile`, a place the user can write to.
    HelpWindow(const QString& helpFile, const QString& collectionFile, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // A page of the help, with an #anchor where it has one.
    void ShowPage(const QString& page);
    // The contents, at the manual's first page.
    void ShowContents();

    QUrl Page() const;
    QTabWidget* Tabs() const { return tabs_; }
    HelpBrowser* Browser() const { return browser_; }
    QHelpContentWidget* Contents() const { return contents_; }

private:
    void Search();
    // The contents entry of `page` becomes the current one.
    void SyncContents(const QUrl& page);
    QUrl UrlOf(const QString& page) const;

    QHelpEngine* engine_;
    QString namespace_;
    QTabWidget* tabs_;
    QHelpContentWidget* contents_;
    QLineEdit* query_;
    QListWidget* results_;
    HelpBrowser* browser_;
    bool indexed_ = false;
};

}  // namespace tarnwick
