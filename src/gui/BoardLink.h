#pragma once

#include "core/link/CBoardLink.h"
#include "core/link/CCommPort.h"
#include "gui/GuiLinkUi.h"

namespace tarnwick {

class CMainFrame;
class CMR5190Doc;

// The board commands' states for the program's run (the receive buffer, a new access code).
link::BoardState& BoardRunState();

// The trunking board commands of the main window: Read Data From Trunking, Write Data To Board
// and Trunking Alignment Mode, on a port of their own opened on the configured port.
class BoardLink {
public:
    BoardLink(CMainFrame& frame, CMR5190Doc& doc);

    void OnRead();
    void OnWrite();
    void OnAlignment();

    GuiLinkUi& Ui() { return ui_; }

private:
    // Runs one command with the window guarded, only with the board on the function port.
    template <typename Command>
    void Run(Command command);

    CMainFrame& frame_;
    CMR5190Doc& doc_;
    GuiLinkUi ui_;
    link::CCommPort port_;
    link::CBoardLink link_;
};

}  // namespace tarnwick
