#include "gui/HelpDispatch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStandardPaths>

#include "core/app/HelpContexts.h"
#include "core/app/InstallLayout.h"
#include "gui/HelpContext.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
constexpr const char* kHelpFile = "/tarnwick.qch";
constexpr const char* kCollectionFile = "/tarnwick.qhc";

std::uint32_t MenuEntryContext(const QMenu& menu) {
    const QAction* entry = menu.activeAction();
    bool isCommand = false;
    const int command = entry ? entry->objectName().toInt(&isCommand) : 0;
    const auto topic = isCommand ? help::MenuTopic(command) : std::nullopt;
    return topic.value_or(help::kTopicsContext);
}
}  // namespace

HelpDispatch::HelpDispatch(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

// A help window of its own, without a parent, goes with the program.
HelpDispatch::~HelpDispatch() {
    delete window_;
}

bool HelpDispatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    // Taken here, the key goes no further up: `watched` is the widget it was sent to.
    if (const auto* menu = qobject_cast<QMenu*>(watched)) {
        ShowContext(MenuEntryContext(*menu));
    } else if (const auto context = HelpContextAt(qobject_cast<QWidget*>(watched))) {
        ShowContext(*context);
    }
    return true;
}

HelpWindow& HelpDispatch::OpenWindow() {
    // A modal dialog blocks every window but its own: over one, the help window belongs to the
    // dialog, is used beside it, and closes with it.
    QWidget* modal = QApplication::activeModalWidget();
    if (window_ && modal == window_) modal = window_->parentWidget();
    if (window_ && window_->parentWidget() != modal) {
        window_->close();
        window_ = nullptr;
    }
    if (!window_) {
        const QString folder =
            Qs(SharedFilesFolder(QCoreApplication::applicationDirPath().toStdString()));
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        window_ = new HelpWindow(folder + kHelpFile, cache + kCollectionFile, modal);
        window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    return *window_;
}

void HelpDispatch::ShowContext(std::uint32_t context) {
    if (context == help::kTopicsContext) {
        ShowTopics();
        return;
    }
    OpenWindow().ShowPage(QString::fromLatin1(help::PageForContext(context)));
}

void HelpDispatch::ShowTopics() {
    OpenWindow().ShowContents();
}

}  // namespace tarnwick
