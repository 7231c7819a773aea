/*
 * Builds the main window around the channel form, which sits in a scroll area. Commands() is a
 * table of entries, each with a menu, a text id, a shortcut and a handler. BuildMenus turns these
 * into QActions stored in actions_ by command id, and the toolbar and all later updates use those
 * same actions. The toolbar must therefore be built after the menus. Texts are filled in later by
 * SetMenuTexts from each action's stored text id. Entry visibility and enabling follow the image
 * and the program state whenever the menus are updated or opened. Closing asks for confirmation
 * once, whether it comes from Exit or from the window.
 */
#include "gui/CMainFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "core/app/MenuRules.h"
#include "core/app/ProgramState.h"
#include "core/app/WindowTitle.h"
#include "gui/Art.h"
#include "gui/BoardLink.h"
#include "gui/CAboutDlg.h"
#include "gui/CHidden.h"
#include "gui/CKeyDlg.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/COptDlg.h"
#include "gui/CSplashWindow.h"
#include "gui/ListingPrint.h"
#include "gui/HelpDispatch.h"
#include "gui/MessageService.h"
#include "gui/QuickEntry.h"
#include "gui/RadioLink.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {
// One menu title text id per menu, in MenuPos order. BuildMenus and SetMenuTexts both index menus
// by this position.
constexpr int kMenuTextIds[] = {3002001, 3002015, 3002019, 3002035, 3002055, 3002045, 3002049};
constexpr int kCloseQuestion = 3003021;
constexpr int kCloseCaption = 1001047;
// The clock updates every 10 seconds, and confirmations stay in the status bar for 5 seconds.
constexpr int kClockMs = 10000;
constexpr int kConfirmMs = 5000;
constexpr int kAlignmentText = 3019123;
constexpr int kVerifyText = 3020059;
constexpr int kBackupText = 3020061;

// The positions of the menus in menus_, used as the menu field of each Command.
enum MenuPos { File, ModelMenu, Edit, Program, Tools, Setup, Help };

// Tool tips of the toolbar buttons, by command.
const std::map<int, int> kToolTips = {{cmd::New, 1006001},  {cmd::Open, 1006003},
                                      {cmd::Save, 1006005}, {cmd::Print, 1006007},
                                      {cmd::Read, 1006009}, {cmd::Write, 1006011}};
}  // namespace

CMainFrame::CMainFrame(CMR5190Doc& doc, QWidget* parent)
    : QMainWindow(parent),
      doc_(doc),
      view_(new CMR5190View(doc, this)),
      radio_(std::make_unique<RadioLink>(*this, doc)),
      print_(std::make_unique<ListingPrint>(doc, *this)),
      help_(new HelpDispatch(this)),
      board_(std::make_unique<BoardLink>(*this, doc)) {
    // Below the form's natural size the window scrolls instead of cutting columns off.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName("formScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(view_);
    setCentralWidget(scroller);
    // Keyboard moves through the form bring the cell into sight.
    connect(qApp, &QApplication::focusChanged, scroller, [scroller, this](QWidget*, QWidget* now) {
        if (now && view_->isAncestorOf(now)) scroller->ensureWidgetVisible(now, 0, 0);
    });
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    resize(800, 600);
    // Without a primary screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    connect(view_, &CMR5190View::TitleChanged, this, &CMainFrame::RefreshTitle);
    connect(view_, &CMR5190View::MenusChanged, this, &CMainFrame::UpdateMenus);
    connect(view_, &CMR5190View::Confirmation, this, &CMainFrame::Confirm);
    ConnectQuickEntry(*view_);
}

CMainFrame::~CMainFrame() = default;

std::vector<CMainFrame::Command> CMainFrame::Commands() {
    using K = QKeySequence;
    // These helpers wrap a member function pointer of the view, radio link or board link into a
    // handler taking no arguments.
    auto slot = [this](void (CMR5190View::*f)()) { return [this, f] { (view_->*f)(); }; };
    auto radio = [this](void (RadioLink::*f)()) { return [this, f] { (radio_.get()->*f)(); }; };
    auto board = [this](void (BoardLink::*f)()) { return [this, f] { (board_.get()->*f)(); }; };
    // A check item: its tick is the choice.
    auto choice = [this](int id, bool WriteChoices::*flag) {
        // The tick is read when the entry is triggered, after Qt has toggled it, and copied into
        // the write choices.
        return [this, id, flag] { RadioWriteChoices().*flag = actions_.at(id)->isChecked(); };
    };
    // Entries with id 0 are separators. Entries with a null handler become disabled actions.
    return {
        {cmd::New, File, 3002003, K("Ctrl+N"), slot(&CMR5190View::OnNew)},
        {cmd::Open, File, 3002005, K("Ctrl+O"), slot(&CMR5190View::OnOpen)},
        {cmd::Save, File, 3002007, K("Ctrl+S"), slot(&CMR5190View::OnSave)},
        {cmd::SaveAs, File, 3002009, {}, slot(&CMR5190View::OnSaveAs)},
        {cmd::CompareWith, File, 3020029, {}, slot(&CMR5190View::OnCompareWith)},
        {0, File, 0, {}, nullptr},
        {cmd::Print, File, 3002011, K("Ctrl+P"),
         [this] {
             view_->FinishEditing();
             print_->OnPrint();
         }},
        {0, File, 0, {}, nullptr},
        {cmd::Exit, File, 3002013, {}, [this] { OnExit(); }},
        {cmd::Model, ModelMenu, 3002017, {}, slot(&CMR5190View::OnModel)},
        {cmd::OptionalFeatures, Edit, 3002021, {}, [this] { RunOptionalFeatures(*view_); }},
        {cmd::Key, Edit, 3002023, {}, [this] { RunKeyAssignment(*view_); }},
        {cmd::Scan, Edit, 3002025, {}, slot(&CMR5190View::OnScan)},
        {cmd::Dtmf, Edit, 3002027, {}, slot(&CMR5190View::OnDtmf)},
        {cmd::Telvar, Edit, 3019113, {}, slot(&CMR5190View::OnTelvar)},
        {cmd::Emergency, Edit, 3002029, {}, slot(&CMR5190View::OnEmergency)},
        {cmd::TestFrequency, Edit, 3002031, {}, slot(&CMR5190View::OnTestFrequency)},
        {cmd::EmbeddedMessage, Edit, 3002033, {}, slot(&CMR5190View::OnEmbeddedMessage)},
        {cmd::FunctionPort, Edit, 3019115, {}, slot(&CMR5190View::OnFunctionPort)},
        {cmd::SmarTrunkSettings, Edit, 3019117, {}, slot(&CMR5190View::OnSmarTrunkSettings)},
        {cmd::ServiceSettings, Edit, 3002119, {}, [this] { RunServiceSettings(*view_); }},
        {cmd::Read, Program, 3002037, K("Ctrl+R"), radio(&RadioLink::OnRead)},
        {cmd::Write, Program, 3002039, K("Ctrl+W"), radio(&RadioLink::OnWrite)},
        {cmd::TestMode, Program, 3002041, K("Ctrl+T"), radio(&RadioLink::OnTestMode)},
        {cmd::MemoryMap, Program, 3002043, K("Ctrl+M"), slot(&CMR5190View::OnMemoryMap)},
        {cmd::BoardRead, Program, 3019119, K("Ctrl+K"), board(&BoardLink::OnRead)},
        {cmd::BoardWrite, Program, 3019121, K("Ctrl+B"), board(&BoardLink::OnWrite)},
        {cmd::BoardAlignment, Program, kAlignmentText, K("Ctrl+A"), board(&BoardLink::OnAlignment)},
        {cmd::RadioInformation, Tools, 3002057, {}, radio(&RadioLink::OnRadioInformation)},
        {cmd::CheckConfiguration, Tools, 3020027, {}, slot(&CMR5190View::OnCheckConfiguration)},
        {cmd::FleetJob, Tools, 3020069, {}, radio(&RadioLink::OnFleetJob)},
        {cmd::Port, Setup, 3002047, {}, radio(&RadioLink::OnPort)},
        {0, Setup, 0, {}, nullptr},
        {cmd::VerifyAfterWrite,
         Setup,
         kVerifyText,
         {},
         choice(cmd::VerifyAfterWrite, &WriteChoices::verifyAfterWrite)},
        {cmd::BackupBeforeWrite,
         Setup,
         kBackupText,
         {},
         choice(cmd::BackupBeforeWrite, &WriteChoices::backupBeforeWrite)},
        {cmd::HelpTopics, Help, 3002051, {}, [this] { help_->ShowTopics(); }},
        {cmd::About, Help, 3002053, {}, [this] { OnAbout(); }},
    };
}

void CMainFrame::BuildMenus() {
    for (int i = 0; i < static_cast<int>(std::size(kMenuTextIds)); ++i) {
        // Menus start with empty titles. SetMenuTexts fills them in.
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(QString("menu%1").arg(i));
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::OnMenuOpening);
        menus_.push_back(menu);
    }
    for (const Command& c : Commands()) {
        if (c.id == 0) {
            menus_[c.menu]->addSeparator();
            continue;
        }
        QAction* action = menus_[c.menu]->addAction(QString());
        action->setObjectName(QString::number(c.id));
        // The text id is kept in the action's data, so texts can be translated again later without
        // looking up the command table.
        action->setData(c.textId);
        action->setShortcut(c.key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(static_cast<bool>(c.handler));
        // The "handled" property remembers whether a handler exists, so later enabling never turns
        // on an entry that has none.
        action->setProperty("handled", static_cast<bool>(c.handler));
        if (c.handler) connect(action, &QAction::triggered, this, c.handler);
        // Actions are keyed by command id. A repeated id would replace the earlier action in the
        // map.
        actions_[c.id] = action;
    }
    for (const auto& [id, on] :
         {std::pair{cmd::VerifyAfterWrite, RadioWriteChoices().verifyAfterWrite},
          std::pair{cmd::BackupBeforeWrite, RadioWriteChoices().backupBeforeWrite}}) {
        actions_.at(id)->setCheckable(true);
        // Both check entries start with the current write choices ticked.
        actions_.at(id)->setChecked(on);
    }
}

void CMainFrame::BuildToolBar() {
    QToolBar* bar = addToolBar(QString());
    bar->setObjectName("toolbar");
    bar->setMovable(false);
    // The freedesktop icon names; 0 is a separator.
    const std::pair<int, const char*> buttons[] = {
        {cmd::New, "document-new"},
        {cmd::Open, "document-open"},
        {cmd::Save, "document-save"},
        {cmd::Print, "document-print"},
        {0, nullptr},
        {cmd::Read, "network-receive"},
        {cmd::Write, "network-transmit"},
    };
    for (const auto& [id, icon] : buttons) {
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        // at throws std::out_of_range for an id that has no action, so BuildMenus must run first.
        QAction* action = actions_.at(id);
        action->setIcon(ThemeIcon(icon));
        bar->addAction(action);
    }
    actions_.at(cmd::About)->setIcon(ThemeIcon("help-about"));
}

void CMainFrame::BuildStatusBar() {
    date_ = new QLabel(this);
    date_->setObjectName("datePane");
    time_ = new QLabel(this);
    time_->setObjectName("timePane");
    statusBar()->addPermanentWidget(date_);
    statusBar()->addPermanentWidget(time_);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CMainFrame::UpdateClock);
    timer->start(kClockMs);
    UpdateClock();
}

void CMainFrame::UpdateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    // The user's own order of day, month and year, with the year in full.
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    // A short format with only a two-digit year gets a full year, so "dd/MM/yy" becomes
    // "dd/MM/yyyy". Every "yy" in the format is replaced.
    if (!dateFormat.contains("yyyy")) dateFormat.replace("yy", "yyyy");
    date_->setText(locale.toString(now.date(), dateFormat));
    // The pane keeps one blank after the time; a label would trim it.
    time_->setText(locale.toString(now.time(), QLocale::ShortFormat) + QChar::Nbsp);
    for (QLabel* pane : {date_, time_})
        pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(pane->text()) + 8);
}

void CMainFrame::Confirm(const QString& text) {
    statusBar()->showMessage(text, kConfirmMs);
}

QAction* CMainFrame::Action(int command) const {
    const auto it = actions_.find(command);
    // Returns nullptr for a command that has no menu entry, where actions_.at would throw.
    return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::SetMenuTexts() {
    // menus_ was built from kMenuTextIds, so both have the same length.
    for (std::size_t i = 0; i < menus_.size(); ++i) menus_[i]->setTitle(Tr(kMenuTextIds[i]));
    for (const auto& [id, action] : actions_) {
        action->setText(Tr(action->data().toInt()));
        // The message pane's hint: the entry's text without its accelerator.
        action->setStatusTip(TrStripped(action->data().toInt()).section('\t', 0, 0));
        if (const auto tip = kToolTips.find(id); tip != kToolTips.end())
            action->setToolTip(TrStripped(tip->second));
    }
    // The service entry shows only in service mode, and the memory map only outside the restricted
    // variant. UpdateMenus then applies the image-dependent rules.
    actions_.at(cmd::ServiceSettings)->setVisible(State().serviceMode);
    actions_.at(cmd::MemoryMap)->setVisible(!State().restrictedVariant);
    UpdateMenus();
}

void CMainFrame::RefreshTitle() {
    setWindowTitle(Qs(BuildWindowTitle(doc_.Image(), doc_.FileName().toStdString())));
}

void CMainFrame::UpdateMenus() {
    // The SmarTrunk and board entries show only when the image has a trunking board fitted.
    const bool trunking = doc_.Image().TrunkingBoardFitted();
    for (int id : {cmd::SmarTrunkSettings, cmd::BoardRead, cmd::BoardWrite, cmd::BoardAlignment})
        actions_.at(id)->setVisible(trunking);
    UpdateSignallingEntries();
}

void CMainFrame::UpdateSignallingEntries() {
    const bool on = SignallingEntriesEnabled(doc_.Image());
    // An entry whose dialog is not there yet stays grey.
    for (int id : {cmd::Telvar, cmd::FunctionPort})
        actions_.at(id)->setEnabled(on && actions_.at(id)->property("handled").toBool());
}

void CMainFrame::OnMenuOpening() {
    // Outside service mode, opening a menu changes nothing.
    if (!State().serviceMode) return;
    const bool service = ServiceEntryShown(doc_.Image(), true);
    actions_.at(cmd::ServiceSettings)->setVisible(service);
    UpdateSignallingEntries();
    QAction* alignment = actions_.at(cmd::BoardAlignment);
    // While the service entry is shown, the alignment entry carries the service text and is
    // disabled. Otherwise it gets its normal text back and is enabled only if it has a handler.
    alignment->setText(service ? QString(kAlignmentServiceText) : Tr(kAlignmentText));
    alignment->setEnabled(!service && alignment->property("handled").toBool());
    for (int id : {cmd::SmarTrunkSettings, cmd::BoardRead, cmd::BoardWrite})
        actions_.at(id)->setText(Tr(actions_.at(id)->data().toInt()));
}

void CMainFrame::ShowSplash() {
    splash_ = new CSplashWindow;
    splash_->show();
}

bool CMainFrame::AskClose() {
    // Yes is the default button, and any other answer counts as no.
    return MessageService::Show(this, {Tr(kCloseQuestion), Tr(kCloseCaption), QMessageBox::Question,
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}) ==
           QMessageBox::Yes;
}

void CMainFrame::OnExit() {
    view_->FinishEditing();
    if (!AskClose()) return;
    // The flag keeps closeEvent from asking a second time after Exit has already asked.
    closeConfirmed_ = true;
    close();
}

void CMainFrame::OnAbout() {
    view_->FinishEditing();
    CAboutDlg dialog(this);
    MessageService::Run(dialog);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // A close from the window itself asks here. If the answer is no, the event is ignored and the
    // window stays open.
    if (!closeConfirmed_ && !AskClose()) {
        event->ignore();
        return;
    }
    // The flag is cleared on every accepted close, so any later close asks again.
    closeConfirmed_ = false;
    event->accept();
}

}  // namespace tarnwick
