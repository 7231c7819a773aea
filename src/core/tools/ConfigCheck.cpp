/*
 * Checks a configuration image before a write and collects findings, each naming a setting, its
 * shown value and a text id. CheckConfig builds a one-shot Checker. Its Run walks every channel,
 * sending channels above the first four to CheckUnusedSlot unless the radio is second generation
 * with its second group in use. It then checks the data channel and emergency channel references
 * and the trunking board. Findings build up in findings_ in that order, and Run returns them.
 */
#include "core/tools/ConfigCheck.h"

#include "core/link/RadioCommands.h"
#include "core/model/BandTable.h"
#include "core/model/ChannelReferences.h"
#include "core/model/Frequency.h"
#include "core/model/PostLoadCheck.h"
#include "core/settings/Setting.h"

namespace tarnwick {

namespace {

// Channels 1 to 4 are always checked in full; higher ones only when the second group is available.
constexpr int kFirstGroupChannels = 4;

std::string ChannelSetting(int channel, const char* field) {
    return "channel." + std::to_string(channel) + "." + field;
}

// The setting's value as its get shows it for this image; empty when no setting has that name, so
// the finding still carries the name.
std::string Value(const std::string& name, const ConfigImage& image) {
    const Setting* s = FindSetting(name);
    return s ? s->get(*s, image) : std::string();
}

// Bytes 8 to 11 of the record all at 0xFF count as no tone; any other byte there means a tone is
// stored.
bool HoldsTone(const ChannelRecord& rec) {
    return rec[8] != 0xFF || rec[9] != 0xFF || rec[10] != 0xFF || rec[11] != 0xFF;
}

// Without a known band nothing counts as outside, so an unknown band raises no warning.
bool Outside(std::uint32_t units, const BandLimits& band) {
    return band.hasBand && (units < band.lower || units > band.upper);
}

class Checker {
public:
    Checker(const ConfigImage& image, bool restricted) : image_(image), restricted_(restricted) {}

    std::vector<Finding> Run() {
        const bool secondGroup = IsSecondGeneration(image_) && image_.Group2InUse();
        for (int c = 1; c <= static_cast<int>(kChannelCount); ++c) {
            if (c > kFirstGroupChannels && !secondGroup) {
                CheckUnusedSlot(c);
                continue;
            }
            CheckChannel(c);
        }
        // The highest channel a reference may name: 4 while only the first group is offered,
        // otherwise kChannelCount.
        const int lastChannel = secondGroup ? static_cast<int>(kChannelCount) : kFirstGroupChannels;
        // The dialogs show such a reference as no channel at all; the stored number is the news.
        if (NamesEmptyChannel(image_, off::DataChannel, lastChannel))
            findings_.push_back({Severity::Error, "optional.data_channel",
                                 std::to_string(image_[off::DataChannel]), txt::CheckDataChannelEmpty});
        if (NamesEmptyChannel(image_, off::EmergencyChannel, lastChannel))
            findings_.push_back({Severity::Error, "emergency.channel",
                                 std::to_string(image_[off::EmergencyChannel]),
                                 txt::CheckEmergencyChannelEmpty});
        // The gap is only looked for when the board is fitted, so an image without a board never
        // gets this finding.
        if (image_.TrunkingBoardFitted() && link::HasTrunkingGap(image_))
            findings_.push_back({Severity::Error, "trunk", "", txt::CheckTrunkingGap});
        return findings_;
    }

private:
    void Add(Severity severity, const std::string& setting, int textId) {
        findings_.push_back({severity, setting, Value(setting, image_), textId});
    }

    // A channel without rx is treated as empty: only leftovers are reported and the band checks
    // are skipped. Example: a tx frequency with no rx gives one warning on channel.N.tx.
    void CheckChannel(int c) {
        const ChannelRecord rec = image_.Channel(c);
        if (!rec.RxSet()) {
            if (rec.TxSet()) Add(Severity::Warning, ChannelSetting(c, "tx"), txt::CheckTxWithoutRx);
            if (HoldsTone(rec)) Add(Severity::Note, ChannelSetting(c, "rx"), txt::CheckToneOnEmpty);
            return;
        }
        const BandLimits band = GetBandLimits(image_.BandCode(), image_.VariantCode());
        const auto rx = DecodeFrequency(rec.Data());
        // Tx sits four bytes after rx in the record and is decoded only when set; a frequency that
        // fails to decode skips its band check.
        const auto tx = rec.TxSet() ? DecodeFrequency(rec.Data() + 4) : std::nullopt;
        if (rx && Outside(*rx, band)) Add(Severity::Warning, ChannelSetting(c, "rx"), txt::CheckOutsideBand);
        if (tx && Outside(*tx, band)) Add(Severity::Warning, ChannelSetting(c, "tx"), txt::CheckOutsideBand);
        // A missing rx or tx is passed to WideForbidden as 0.
        if (restricted_ && rec.Wide() && WideForbidden(rx.value_or(0), tx.value_or(0)))
            Add(Severity::Error, ChannelSetting(c, "bandwidth"), txt::CheckWideForbidden);
    }

    // Channels 5 to 8 where the radio does not offer them.
    void CheckUnusedSlot(int c) {
        // An empty slot is never reported; a filled one is a note on a second-generation radio
        // whose second group is unused, and a warning on any other radio.
        if (!image_.Channel(c).RxSet()) return;
        if (IsSecondGeneration(image_))
            Add(Severity::Note, ChannelSetting(c, "rx"), txt::CheckSecondGroupUnused);
        else
            Add(Severity::Warning, ChannelSetting(c, "rx"), txt::CheckNoSecondGroup);
    }

    const ConfigImage& image_;
    bool restricted_;
    std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> CheckConfig(const ConfigImage& image, bool restrictedVariant) {
    return Checker(image, restrictedVariant).Run();
}

// Error falls to the default, so every severity gets a text.
int SeverityTextId(Severity severity) {
    switch (severity) {
        case Severity::Note:
            return txt::CheckNote;
        case Severity::Warning:
            return txt::CheckWarning;
        default:
            return txt::CheckError;
    }
}

const char* SeverityName(Severity severity) {
    switch (severity) {
        case Severity::Note:
            return "note";
        case Severity::Warning:
            return "warning";
        default:
            return "error";
    }
}

}  // namespace tarnwick
