#include "core/link/RadioCommands.h"

#include "core/link/LinkTexts.h"
#include "core/model/BlankImage.h"
#include "core/model/PostLoadCheck.h"
#include "core/model/TestDefaults.h"

namespace tarnwick::link {

namespace {
constexpr std::uint8_t kBlankBandByte = 0x31;
}

bool HasTrunkingGap(const ConfigImage& image) {
    const int groupsInUse = image[off::TrunkGroupCount];
    for (int z = 1; z <= kTrunkGroups && z <= groupsInUse; ++z) {
        const std::size_t area = off::TrunkArea + 256 * static_cast<std::size_t>(z - 1);
        const auto empty = [&](int r) { return image[area + kRecordSize * r] == 0xFF; };
        int filled = 0;
        for (int r = 0; r < kTrunkEntries; ++r) filled += empty(r) ? 0 : 1;
        for (int r = 0; r < filled; ++r)
            if (empty(r)) return true;
    }
    return false;
}

bool ApplyReadData(const CRadioTransfer& link, RadioDocument& doc) {
    ConfigImage& image = doc.image;
    image.Raw() = link.ReadData();
    if (!link.Status().largeMemory) image.Fill(off::TrunkArea, kImageSize, 0xFF);
    if (image[off::TrunkGroupCount] == 0xFF) image[off::TrunkGroupCount] = 1;
    if (image[off::DeviceType] == 0xFF) image[off::DeviceType] = 0;
    const bool changed = PostLoadCheck(image, doc.restrictedVariant);
    if (link.Status().blankIdentity) {
        // A factory-blank radio gets the blank configuration of an RB100, band byte "1".
        image.Fill(0, kImageSize, 0xFF);
        image.SetModelCode("RB100");
        image[off::BandByte] = kBlankBandByte;
        MakeBlankImage(image, doc.board);
        ApplyTestDefaults(image);
    }
    doc.smarTrunkInUse = image[off::DeviceType] == kDeviceTrunkingBoard;
    return changed;
}

CommandResult ReadRadio(CRadioTransfer& link, RadioDocument& doc) {
    LinkStatus& st = link.Status();
    LinkUi& ui = link.Ui();
    st.transferActive = true;
    CommandResult result = CommandResult::Declined;
    if (ui.Ask({txt::ReadQuestion, 0, 0, Icon::Question, Buttons::OkCancel}) == Answer::Ok) {
        result = CommandResult::Failed;
        if (link.ReadTransfer()) {
            ui.Ask({txt::ReadDone, 0, 0, Icon::Information, Buttons::Ok});
            if (ApplyReadData(link, doc))
                ui.Ask({txt::ReadCheckChanged, txt::ReadCheckChangedMore, txt::WarningCaption,
                        Icon::Warning, Buttons::Ok});
            result = CommandResult::Done;
        }
        st.reading = false;
    }
    st.transferActive = false;
    return result;
}

CommandResult WriteRadio(CRadioTransfer& link, ConfigImage& image) {
    LinkUi& ui = link.Ui();
    if (image[off::DeviceType] == kDeviceTrunkingBoard && HasTrunkingGap(image)) {
        ui.Ask(
            {txt::TrunkingGap, txt::TrunkingGapMore, txt::ErrorCaption, Icon::Error, Buttons::Ok});
        return CommandResult::Refused;
    }
    LinkStatus& st = link.Status();
    st.transferActive = true;
    CommandResult result = CommandResult::Declined;
    if (ui.Ask({txt::WriteQuestion, 0, 0, Icon::Question, Buttons::OkCancel}) == Answer::Ok)
        result = link.WriteTransfer(image) ? CommandResult::Done : CommandResult::Failed;
    st.transferActive = false;
    return result;
}

}  // namespace tarnwick::link
