#pragma once

#include <string>

#include "core/link/CRadioTransfer.h"
#include "core/link/WriteVerify.h"
#include "core/model/BoardDataBlock.h"
#include "core/model/ConfigImage.h"

namespace tarnwick::link {

// What a Read changes outside the link.
struct RadioDocument {
    ConfigImage& image;
    BoardDataBlock& board;
    bool& smarTrunkInUse;
    bool restrictedVariant = false;
    // A good read is also kept as a data file here (empty: not kept); backupSaved then
    // names the file.
    std::string backupFolder = {};
    std::string backupSaved = {};
};

// What a Write does besides sending the image.
struct WriteOptions {
    bool verify = false;       // read the radio back and compare every byte sent
    std::string backupFolder;  // read the radio and keep its configuration here first
    VerifyReport verifyReport = {};
    std::string backupSaved = {};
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

// The Write command: trunking gap check, confirmation, write transfer. With a backup folder
// the radio is read and its configuration kept first; when that fails nothing is written.
// With verify the radio is read back afterwards: the done message comes only when it holds
// every byte sent; otherwise the differences are reported and the write counts as failed.
CommandResult WriteRadio(CRadioTransfer& link, ConfigImage& image, WriteOptions* options = nullptr);

// Keeps the memory of the last good read as a new backup file in `folder`; on failure says so
// (naming the folder) and returns an empty path.
std::string KeepBackup(CRadioTransfer& link, const std::string& folder);

// A trunking group table in use with an empty record before its last filled one.
bool HasTrunkingGap(const ConfigImage& image);

// The read memory made the image, as the Read command does after a good read.
// True when the post-load check changed something.
bool ApplyReadData(const CRadioTransfer& link, RadioDocument& doc);

}  // namespace tarnwick::link
