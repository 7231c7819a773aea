/*
 * Runs the Read and Write commands on top of the transfer class. Each command asks for
 * confirmation through the link's UI, sets transferActive for the length of the conversation and
 * returns a CommandResult. A read copies the link's read memory into the document's image through
 * ApplyReadData, then may keep a backup file through KeepBackup. A write first refuses an image
 * with a trunking gap. It may then read and back up the radio, sends the image, and may verify it
 * by reading it back. The write's done message comes from WriteTransfer without verify and from
 * Verified with it.
 */
#include "core/link/RadioCommands.h"

#include <ctime>

#include "core/app/Backups.h"
#include "core/link/LinkTexts.h"
#include "core/model/BlankImage.h"
#include "core/model/PostLoadCheck.h"
#include "core/model/TestDefaults.h"

namespace tarnwick::link {

namespace {
constexpr std::uint8_t kBlankBandByte = 0x31;

// Reads the radio back through VerifyWrite into report. Two cases are errors: a back-read that did
// not happen, and a back-read with differences, which lists one described mismatch per line. Only
// a full match shows the done message.
bool Verified(CRadioTransfer& link, VerifyReport& report) {
    LinkUi& ui = link.Ui();
    report = VerifyWrite(link);
    if (!report.readBack) {
        ui.Ask({txt::VerifyNotRead, 0, txt::ErrorCaption, Icon::Error, Buttons::Ok});
        return false;
    }
    if (!report.Passed()) {
        std::vector<std::string> lines;
        for (const auto& m : report.mismatches) lines.push_back(DescribeMismatch(m));
        ui.Report({txt::VerifyFailed, 0, txt::ErrorCaption, Icon::Error, Buttons::Ok}, lines);
        return false;
    }
    ui.Ask({txt::WriteDone, 0, 0, Icon::Information, Buttons::Ok});
    return true;
}

// Reads the radio and keeps a backup in options.backupFolder before a write. Success is judged
// only by backupSaved being non-empty afterwards. With backupSaved still empty, a failed read
// skips KeepBackup and shows the error.
bool BackedUp(CRadioTransfer& link, WriteOptions& options) {
    const bool read = link.ReadTransfer();
    // ReadTransfer leaves the reading flag set; it is cleared here whether or not the read worked.
    link.Status().reading = false;
    if (read) options.backupSaved = KeepBackup(link, options.backupFolder);
    if (!options.backupSaved.empty()) return true;
    link.Ui().Ask({txt::BackupBeforeWriteFailed, 0, txt::ErrorCaption, Icon::Error, Buttons::Ok});
    return false;
}
}  // namespace

std::string KeepBackup(CRadioTransfer& link, const std::string& folder) {
    ConfigImage memory;
    memory.Raw() = link.ReadData();
    // SaveBackup reports failure with an empty path, which is also what this function returns
    // after the message.
    const std::string path = SaveBackup(folder, memory, std::time(nullptr));
    if (path.empty())
        link.Ui().Report({txt::BackupFailed, 0, txt::ErrorCaption, Icon::Error, Buttons::Ok},
                         {folder});
    return path;
}

// For each group in use, counts the entries with a receive setting and checks that the first that
// many entries are all set. At most kTrunkGroups groups are checked, however high the count byte
// is. An unset entry among them means a filled entry follows an empty one. Example: entries 1, 2
// and 4 set gives filled = 3; entry 3 is unset, so the result is true. A count of 0 checks nothing
// and gives false.
bool HasTrunkingGap(const ConfigImage& image) {
    const int groupsInUse = image[off::TrunkGroupCount];
    for (int z = 1; z <= kTrunkGroups && z <= groupsInUse; ++z) {
        int filled = 0;
        for (int e = 1; e <= kTrunkEntries; ++e) filled += image.TrunkEntry(z, e).RxSet() ? 1 : 0;
        for (int e = 1; e <= filled; ++e)
            if (!image.TrunkEntry(z, e).RxSet()) return true;
    }
    return false;
}

bool ApplyReadData(const CRadioTransfer& link, RadioDocument& doc) {
    ConfigImage& image = doc.image;
    image.Raw() = link.ReadData();
    // A short-memory radio has no trunking area; that part of the image, up to its end, is set to
    // the unset byte 0xFF.
    if (!link.Status().largeMemory) image.Fill(off::TrunkArea, kImageSize, 0xFF);
    // Unset group-count and device-type bytes get working defaults (one group, device type 0)
    // before the post-load check sees them.
    if (image[off::TrunkGroupCount] == 0xFF) image[off::TrunkGroupCount] = 1;
    if (image[off::DeviceType] == 0xFF) image[off::DeviceType] = 0;
    // The check runs on the image as read, so its result describes that image even when a blank
    // radio replaces it below.
    const bool changed = PostLoadCheck(image, doc.restrictedVariant);
    if (link.Status().blankIdentity) {
        // A factory-blank radio gets the blank configuration of an RB100, band byte "1".
        image.Fill(0, kImageSize, 0xFF);
        image.SetModelCode("RB100");
        image[off::BandByte] = kBlankBandByte;
        MakeBlankImage(image, doc.board);
        ApplyTestDefaults(image);
    }
    // Written through the document's reference, from the final image.
    doc.smarTrunkInUse = image.TrunkingBoardFitted();
    return changed;
}

CommandResult ReadRadio(CRadioTransfer& link, RadioDocument& doc) {
    LinkStatus& st = link.Status();
    LinkUi& ui = link.Ui();
    st.transferActive = true;
    CommandResult result = CommandResult::Declined;
    // The result stays Declined unless OK is answered, then stays Failed until the transfer
    // worked.
    if (ui.Ask({txt::ReadQuestion, 0, 0, Icon::Question, Buttons::OkCancel}) == Answer::Ok) {
        result = CommandResult::Failed;
        if (link.ReadTransfer()) {
            ui.Ask({txt::ReadDone, 0, 0, Icon::Information, Buttons::Ok});
            // The done message comes before the data is applied; a post-load check that changed
            // something adds a warning.
            if (ApplyReadData(link, doc))
                ui.Ask({txt::ReadCheckChanged, txt::ReadCheckChangedMore, txt::WarningCaption,
                        Icon::Warning, Buttons::Ok});
            result = CommandResult::Done;
            // The backup is kept only after a good read and only when a folder is set; its path,
            // or empty on failure, goes to backupSaved.
            if (!doc.backupFolder.empty()) doc.backupSaved = KeepBackup(link, doc.backupFolder);
        }
        // Cleared after any attempt; on a declined question nothing was started, so the flag is
        // left alone.
        st.reading = false;
    }
    st.transferActive = false;
    return result;
}

CommandResult WriteRadio(CRadioTransfer& link, ConfigImage& image, WriteOptions* options) {
    LinkUi& ui = link.Ui();
    // Refused before transferActive is set and before the question, so nothing is sent.
    if (image.TrunkingBoardFitted() && HasTrunkingGap(image)) {
        ui.Ask(
            {txt::TrunkingGap, txt::TrunkingGapMore, txt::ErrorCaption, Icon::Error, Buttons::Ok});
        return CommandResult::Refused;
    }
    LinkStatus& st = link.Status();
    st.transferActive = true;
    CommandResult result = CommandResult::Declined;
    if (ui.Ask({txt::WriteQuestion, 0, 0, Icon::Question, Buttons::OkCancel}) == Answer::Ok) {
        // options may be null: then there is no verify and no backup. verify being true implies
        // options is non-null, which the Verified call below relies on.
        const bool verify = options && options->verify;
        // A failed backup stops before anything is written. WriteTransfer announces itself only
        // when there is no verify.
        if (options && !options->backupFolder.empty() && !BackedUp(link, *options))
            result = CommandResult::Failed;
        else if (!link.WriteTransfer(image, !verify))
            result = CommandResult::Failed;
        else
            result = !verify || Verified(link, options->verifyReport) ? CommandResult::Done
                                                                      : CommandResult::Failed;
    }
    st.transferActive = false;
    return result;
}

}  // namespace tarnwick::link
