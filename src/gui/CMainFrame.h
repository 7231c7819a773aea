#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

#include "gui/CSplashWindow.h"

class QLabel;
class QMenu;

namespace tarnwick {

class CMR5190Doc;
class CMR5190View;
class ListingPrint;
class HelpDispatch;
class BoardLink;
class RadioLink;

// The main window: menus, toolbar, status bar with date and time, the title, the help
// dispatch, and the question before closing.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(CMR5190Doc& doc, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CMR5190View* View() const { return view_; }
    RadioLink& Radio() const { return *radio_; }
    ListingPrint& Printing() const { return *print_; }
    HelpDispatch& HelpDispatcher() const { return *help_; }
    BoardLink& Board() const { return *board_; }
    QAction* Action(int command) const;
    QMenu* Menu(int position) const { return menus_.at(position); }
    QLabel* DatePane() const { return date_; }
    QLabel* TimePane() const { return time_; }
    CSplashWindow* Splash() const { return splash_; }

    void SetMenuTexts();
    void RefreshTitle();
    // A short note in the status bar's message pane that a command went through.
    void Confirm(const QString& text);
    // Trunking entries and the signalling entries for the image.
    void UpdateMenus();
    void ShowSplash();
    void UpdateClock();

public slots:
    void OnExit();
    void OnAbout();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Command {
        int id;
        int menu;  // position in the menu bar
        int textId;
        QKeySequence key;
        std::function<void()> handler;  // none: the command's dialog is not there yet
    };
    std::vector<Command> Commands();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    // Every opening of a menu in service mode: the service entry follows the capability bit.
    void OnMenuOpening();
    void UpdateSignallingEntries();
    void SetTrunkingTexts();
    bool AskClose();

    CMR5190Doc& doc_;
    CMR5190View* view_;
    std::unique_ptr<RadioLink> radio_;
    std::unique_ptr<ListingPrint> print_;
    HelpDispatch* help_;
    std::unique_ptr<BoardLink> board_;
    std::vector<QMenu*> menus_;
    std::map<int, QAction*> actions_;
    QLabel* date_ = nullptr;
    QLabel* time_ = nullptr;
    QPointer<CSplashWindow> splash_;
    bool closeConfirmed_ = false;
};

}  // namespace tarnwick
