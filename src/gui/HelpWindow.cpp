/*
 * Builds the help viewer around a QHelpEngine whose collection file registers the compiled help
 * file. The constructor registers the help file, then puts contents, index and search tabs beside
 * a HelpBrowser; every activation in a tab ends in the browser's setSource, and the browser
 * fetches qthelp: URLs from the engine. The contents tree follows the shown page through
 * SyncContents, both on each source change and once the contents model has been built. Searching
 * waits for the search index built in the background: indexed_ is set when indexing finishes, and
 * a query typed before then runs at that point.
 */
#include "gui/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr int kCaption = 3020131;
constexpr int kContentsTab = 3020133;
constexpr int kIndexTab = 3020135;
constexpr int kSearchTab = 3020137;
constexpr int kResultLimit = 50;

// The engine's collection names the help file it was given last; a rebuilt or moved help
// file is registered again.
QString Register(QHelpEngine& engine, const QString& helpFile) {
    // The namespace is read from the help file itself; when none can be read, nothing is
    // registered and namespace_ stays empty.
    const QString space = QHelpEngineCore::namespaceName(helpFile);
    if (space.isEmpty()) return {};
    const QString registered = engine.documentationFileName(space);
    // Comparing QFileInfo objects lets two spellings of the same path count as one file. A
    // different file under the same namespace is unregistered first, because the engine registers
    // a namespace only once.
    if (QFileInfo(registered) != QFileInfo(helpFile)) {
        if (!registered.isEmpty()) engine.unregisterDocumentation(space);
        engine.registerDocumentation(helpFile);
    }
    return space;
}
}  // namespace

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // Pages, images and style sheets linked from a page use qthelp: URLs and come from the
    // engine's data; any other scheme is left to QTextBrowser's own loading.
    if (name.scheme() == QLatin1String("qthelp")) return engine_.fileData(name);
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(const QString& helpFile, const QString& collectionFile, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName("helpWindow");
    setWindowTitle(Tr(kCaption));
    // The cache folder may not exist yet, and the engine has to create the collection file inside
    // it.
    QDir().mkpath(QFileInfo(collectionFile).absolutePath());
    engine_ = new QHelpEngine(collectionFile, this);
    // The collection is ours to keep up to date.
    engine_->setReadOnly(false);
    // setupData loads the collection so that Register can ask what it already holds.
    engine_->setupData();
    namespace_ = Register(*engine_, helpFile);

    tabs_ = new QTabWidget;
    contents_ = engine_->contentWidget();
    tabs_->addTab(contents_, Tr(kContentsTab));
    QHelpIndexWidget* index = engine_->indexWidget();
    tabs_->addTab(index, Tr(kIndexTab));
    auto* search = new QWidget;
    query_ = new QLineEdit;
    query_->setObjectName("helpQuery");
    results_ = new QListWidget;
    results_->setObjectName("helpResults");
    auto* searchLayout = new QVBoxLayout(search);
    searchLayout->addWidget(query_);
    searchLayout->addWidget(results_);
    tabs_->addTab(search, Tr(kSearchTab));

    browser_ = new HelpBrowser(*engine_, this);
    browser_->setObjectName("helpBrowser");
    auto* splitter = new QSplitter;
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    // The browser takes any extra width on a resize, and the tabs keep theirs.
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(900, 600);

    // The contents are built in the background; they follow the page shown once there.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        // Only the first level of entries is opened. The page shown before the tree existed had no
        // entry to select, so it is synced now.
        contents_->expandToDepth(0);
        SyncContents(browser_->source());
    });
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::SyncContents);
    connect(contents_, &QHelpContentWidget::linkActivated, browser_,
            [this](const QUrl& url) { browser_->setSource(url); });
    connect(index, &QHelpIndexWidget::documentActivated, browser_,
            [this](const QHelpLink& link, const QString&) { browser_->setSource(link.url); });
    connect(query_, &QLineEdit::returnPressed, this, &HelpWindow::Search);
    QHelpSearchEngine* searchEngine = engine_->searchEngine();
    connect(searchEngine, &QHelpSearchEngine::indexingFinished, this, [this] {
        indexed_ = true;
        // A query entered during indexing was ignored by Search, so it runs here.
        if (!query_->text().isEmpty()) Search();
    });
    connect(searchEngine, &QHelpSearchEngine::searchingFinished, this, [this, searchEngine] {
        // Each search replaces the list, shows at most kResultLimit (50) hits, and keeps every
        // hit's URL for itemActivated below.
        results_->clear();
        for (const QHelpSearchResult& r : searchEngine->searchResults(0, kResultLimit)) {
            auto* item = new QListWidgetItem(r.title(), results_);
            item->setData(Qt::UserRole, r.url());
        }
    });
    connect(results_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        browser_->setSource(item->data(Qt::UserRole).toUrl());
    });
    // The search index is built in the background while the first page is read.
    searchEngine->reindexDocumentation();
}

HelpWindow::~HelpWindow() = default;

QUrl HelpWindow::UrlOf(const QString& page) const {
    return QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(namespace_, page));
}

void HelpWindow::ShowPage(const QString& page) {
    browser_->setSource(UrlOf(page));
}

void HelpWindow::SyncContents(const QUrl& page) {
    // Contents entries name whole pages, so the anchor is dropped. A page without an entry leaves
    // the current entry as it was.
    const QModelIndex entry = contents_->indexOf(page.adjusted(QUrl::RemoveFragment));
    if (entry.isValid()) contents_->setCurrentIndex(entry);
}

void HelpWindow::ShowContents() {
    // The contents tab is made current before its first page loads, so the contents tree is what
    // gets the focus.
    tabs_->setCurrentWidget(contents_);
    ShowPage(QString::fromLatin1(help::kContentsPage));
    contents_->setFocus();
}

QUrl HelpWindow::Page() const {
    return browser_->source();
}

// Return in the query field comes here.
void HelpWindow::Search() {
    // A search typed before the index is ready runs when it is.
    if (indexed_) engine_->searchEngine()->search(query_->text());
}

}  // namespace tarnwick
