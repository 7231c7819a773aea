#pragma once

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/ProgramState.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/CMainFrame.h"
#include "gui/CTarnwickApp.h"
#include "gui/ChannelTableView.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"

namespace tarnwick::test {

// The application started as a person would start it, with its message boxes answered
// from a script and recorded.
class GuiHarness {
public:
    struct Start {
        QStringList arguments;
        QString model;  // the "Model" setting, empty for none
        QString lid = "000000";
    };

    explicit GuiHarness(const Start& start) {
        State() = ProgramState{};
        QSettings settings("MERIDAN", "Tarnwick");
        settings.clear();
        settings.beginGroup("Backup");
        if (!start.model.isEmpty()) settings.setValue("Model", start.model);
        settings.setValue("LID", start.lid);
        settings.sync();
        MessageService::SetResponder([this](const MessageRequest& r) {
            messages.push_back(r);
            if (!answers.empty()) {
                const auto a = answers.front();
                answers.pop_front();
                return a;
            }
            return r.buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
        });
        app = std::make_unique<CTarnwickApp>(start.arguments, CTarnwickApp::Options{false});
        started = app->InitInstance();
        if (started) {
            Frame().activateWindow();
            QApplication::setActiveWindow(&Frame());
            QApplication::processEvents();
        }
    }
    GuiHarness() : GuiHarness(Start{}) {}

    ~GuiHarness() {
        app.reset();
        MessageService::SetResponder({});
        MessageService::SetDialogRunner({});
    }

    CMainFrame& Frame() { return *app->MainFrame(); }
    CMR5190View& View() { return *Frame().View(); }
    CMR5190Doc& Doc() { return app->Doc(); }
    ConfigImage& Image() { return Doc().Image(); }

    // A new configuration for this identity, as if the model had been chosen.
    void UseIdentity(const char* code, std::uint8_t band, std::uint8_t key1 = 6) {
        Image().SetModelCode(code);
        Image()[off::BandByte] = band;
        Image()[off::Flags] = 0x40;
        Doc().NewConfiguration();
        Image()[off::KeyFunction1] = key1;
        View().Reload();
        Frame().RefreshTitle();
    }

    QWidget* Focus() { return QApplication::focusWidget(); }

    // Triggers a command whose modal dialog is a D, shown, and lets `work` drive it;
    // false when no such dialog opened.
    template <class D>
    bool RunDialog(int command, const std::function<void(D&)>& work) {
        return RunDialogOn<D>([&] { Frame().Action(command)->trigger(); }, work);
    }
    // The same for a dialog that `open` brings up (a key press, a button); `work` drives
    // every D that opens meanwhile.
    template <class D>
    bool RunDialogOn(const std::function<void()>& open, const std::function<void(D&)>& work) {
        bool ran = false;
        MessageService::SetDialogRunner([&](QDialog& d) {
            auto* dialog = dynamic_cast<D*>(&d);
            if (!dialog) return d.exec();
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            work(*dialog);
            QApplication::processEvents();
            ran = true;
            return d.result();
        });
        open();
        QApplication::processEvents();
        MessageService::SetDialogRunner({});
        return ran;
    }

    // Puts the focus on a cell and types into it, then presses `finish` (Tab by default).
    void Type(Cell cell, const QString& keys, Qt::Key finish = Qt::Key_Tab) {
        View().FocusCell(cell);
        QApplication::processEvents();
        QTest::keyClicks(Focus(), keys);
        QTest::keyClick(Focus(), finish);
        QApplication::processEvents();
    }

    // Another window comes to the front, the open cell is closed meanwhile, and the main
    // window is activated again.
    void Reactivate() {
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QApplication::processEvents();
        View().FinishEditing();
        QApplication::setActiveWindow(&Frame());
        QApplication::processEvents();
    }
    // The focus is in the open editor of this cell.
    bool Editing(Cell cell) {
        ChannelTableView* view = View().GroupView(GroupOf(cell.row));
        QWidget* editor = view->indexWidget(View().Model().IndexOf(cell));
        return editor && editor == Focus();
    }

    std::vector<int> MessageTextIds() const {
        std::vector<int> ids;
        for (const auto& m : messages) ids.push_back(IdOf(m.text));
        return ids;
    }
    static int IdOf(const QString& text) {
        for (int id : {3003043, 3003027, 3003045, 3003011, 3003013, 3003017, 3003021, 3003039})
            if (text.startsWith(Tr(id)) && !Tr(id).isEmpty()) return id;
        return 0;
    }

    std::unique_ptr<CTarnwickApp> app;
    bool started = false;
    std::vector<MessageRequest> messages;
    std::deque<QMessageBox::StandardButton> answers;
};

}  // namespace tarnwick::test
