#pragma once

namespace tarnwick {

class CMR5190View;

// The quick-entry keys of the channel form open the copy, transmit frequency and encode
// tone dialogs for the row with the focus.
void ConnectQuickEntry(CMR5190View& view);

}  // namespace tarnwick
