#pragma once

#include "core/link/CRadioTransfer.h"
#include "core/model/BoardDataBlock.h"
#include "core/model/ConfigImage.h"

namespace tarnwick::link {

// What a Read changes outside the link.
struct RadioDocument {
    ConfigImage& image;
    BoardDataBlock& board;
    bool& smarTrunkInUse;
    bool restrictedVariant = false;
};

enum class CommandResult {
    Done,
    Declined,  // the confirmation question was answered Cancel; nothing was sent
    Refused,   // the image was refused before anything was sent (trunking gap)
    Failed,    // the conversation failed, was cancelled or refused by the radio
};

// The Read command: confirmation, read transfer, and on success the read memory becomes
// the image (post-load check, blank radio handling, SmarTrunk state). After anything but
// Done the image is as it was. The caller then refreshes the form, the title (the file name
// becomes the new-file text whether or not the read ran) and the menus.
CommandResult ReadRadio(CRadioTransfer& link, RadioDocument& doc);

// The Write command: trunking gap check, confirmation, write transfer.
CommandResult WriteRadio(CRadioTransfer& link, ConfigImage& image);

// A trunking group table in use with an empty record before its last filled one.
bool HasTrunkingGap(const ConfigImage& image);

// The read memory made the image, as the Read command does after a good read.
// True when the post-load check changed something.
bool ApplyReadData(const CRadioTransfer& link, RadioDocument& doc);

}  // namespace tarnwick::link
