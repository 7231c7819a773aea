/*
 * Runs the main window's three trunking board commands through one CBoardLink that shares the
 * run-wide board state. Each command goes through Run. Run does nothing unless a trunking board is
 * fitted, finishes the view's editing, and opens the board's own port on the radio's port (its
 * device path when one is set, else its number). It then holds a TransferGuard on the frame while
 * the command runs.
 */
#include "gui/BoardLink.h"

#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/CMainFrame.h"
#include "gui/RadioLink.h"
#include "gui/TransferGuard.h"

namespace tarnwick {

// A function-local static, built on the first call and kept for the whole run, so each BoardLink
// works on the same state.
link::BoardState& BoardRunState() {
    static link::BoardState state;
    return state;
}

BoardLink::BoardLink(CMainFrame& frame, CMR5190Doc& doc)
    : frame_(frame), doc_(doc), ui_(&frame), link_(port_, ui_, BoardRunState()) {}

template <typename Command>
void BoardLink::Run(Command command) {
    if (!doc_.Image().TrunkingBoardFitted()) return;
    frame_.View()->FinishEditing();
    // The board hangs on the same cable as the radio: the port chosen for it.
    const link::CCommPort& radio = RadioPort();
    if (radio.DevicePath().empty())
        port_.SetPortNumber(radio.PortNumber());
    else
        port_.SetDevicePath(radio.DevicePath());
    TransferGuard guard(frame_);
    command();
}

void BoardLink::OnRead() {
    Run([this] { link_.ReadFromBoard(doc_.Board()); });
}

void BoardLink::OnWrite() {
    Run([this] { link_.WriteToBoard(doc_.Board()); });
}

void BoardLink::OnAlignment() {
    Run([this] { link_.AlignmentMode(doc_.Board()); });
}

}  // namespace tarnwick
