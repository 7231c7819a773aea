/*
 * Backs the service sheet's pages with direct edits to the configuration image: the paired port
 * lines, per-channel scrambler codes, the data channel list, key names, and the emergency and horn
 * alert times. Port choices free a broken trunking pair and then go through ChooseFunction.
 * Scrambler and time edits clamp into fixed ranges. Key names come from the parallel kKeyCodes and
 * kKeyChoices tables, which must keep the same length and order.
 */
#include "core/trunking/ServiceSheet.h"

#include <algorithm>

#include "core/features/ChannelDetails.h"
#include "core/features/Dtmf.h"
#include "core/features/Emergency.h"
#include "core/features/KeyAssignment.h"
#include "core/text/LanguageTable.h"
#include "core/trunking/FunctionPort.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {

namespace {

// Stored port logic values; any other byte has no list entry and leaves its time disabled.
constexpr std::uint8_t kContinuous = 1, kPulse = 2;

// Maps port 1..8 to its function code byte.
std::uint8_t& Line(ConfigImage& image, int port) {
    return image[off::FunctionCodes + port - 1];
}

// The page's names, the channel keys' defaults first; scrambler and group are named only
// because a key may hold them, the lists never offer them.
constexpr std::uint8_t kKeyCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 10, 21, 11};
// Kept in step with kKeyCodes: entry i names code kKeyCodes[i].
const SettingChoice kKeyChoices[] = {
    {"channel1", 3006005, {}},       {"channel2", 3006007, {}},
    {"channel3", 3006009, {}},       {"channel4", 3006011, {}},
    {"emergency", 3006019, {}},      {"talkaround", 3006013, {}},
    {"monitor", 3006001, {}},        {"scan", 3006003, {}},
    {"high_low_power", 3006015, {}}, {"squelch_off", 3006017, {}},
    {"horn_alert", 3006021, {}},     {"light", 3006023, {}},
    {"public_address", 3006025, {}}, {"none", txt::KeyNoFunction, {}},
    {"scrambler", 3006027, {}},      {"group", 1001073, {}},
};
static_assert(std::size(kKeyCodes) == std::size(kKeyChoices));
// Lists offer the first 14 codes. Entry 13 (no function) doubles as the fallback name, which is
// why scrambler and group come after it.
constexpr std::size_t kListedKeyCodes = 14;  // up to the no-function entry
constexpr std::uint8_t kGroupFunction = 11;

// Maps a time byte's offset to the logic byte that enables it. Any offset other than the two
// emergency times falls to the horn alert logic.
std::size_t LogicOf(std::size_t timeOffset) {
    switch (timeOffset) {
        case off::EmergencyHornTime:
            return off::EmergencyHornLogic;
        case off::EmergencyLightTime:
            return off::EmergencyLightLogic;
        default:
            return off::HornAlertLogic;
    }
}

}  // namespace

// Frees a partner line left without its mate before storing. Leaving port 1 for anything but
// control frees busy on port 2, and leaving port 2 for anything but busy frees control on port 1.
// ChooseFunction restores the pair when the new code is control or busy.
void ChooseServiceFunction(ConfigImage& image, int port, std::uint8_t code) {
    if (port == 1 && code != kTrunkControl && Line(image, 2) == kTrunkBusy)
        Line(image, 2) = kNoFunction;
    if (port == 2 && code != kTrunkBusy && Line(image, 1) == kTrunkControl)
        Line(image, 1) = kNoFunction;
    ChooseFunction(image, port, code);
}

// A typed value in 1..kScramblerCodeMax is stored alone. Anything else, such as no value, 0 or 17,
// stores 1 and also switches the scrambler on. The return value is read back from the record.
int CommitServiceScramblerCode(ConfigImage& image, int channel, std::optional<long> typed) {
    ChannelRecord rec = image.Channel(channel);
    if (typed && *typed >= 1 && *typed <= kScramblerCodeMax) {
        SetScramblerCode(rec, static_cast<int>(*typed));
    } else {
        SetScramblerCode(rec, 1);
        SetVoiceScrambler(rec, true);
    }
    return ScramblerCode(rec);
}

// Steps from the stored code and clamps the result. Code 16 stepped by +1 stays 16, and code 1
// stepped by -1 stays 1. The scrambler bit is not touched.
int StepServiceScramblerCode(ConfigImage& image, int channel, int step) {
    ChannelRecord rec = image.Channel(channel);
    SetScramblerCode(rec, std::clamp(ScramblerCode(rec) + step, 1, kScramblerCodeMax));
    return ScramblerCode(rec);
}

// Entry 0 stands for the current channel. Rows up to kGroupRows are scanned, extended to kFormRows
// only when group functions exist and group 2 is in use. A row is listed only if it has a receive
// frequency.
std::vector<int> ServiceDataChannels(const ConfigImage& image) {
    std::vector<int> channels = {0};
    const bool group2 = GroupFunctionsAvailable(image) && image.Group2InUse();
    for (int n = 1; n <= (group2 ? kFormRows : kGroupRows); ++n)
        if (image.Channel(n).RxSet()) channels.push_back(n);
    return channels;
}

// Channel numbers run across both groups, so the number within a group is (channel - 1) %
// kGroupRows + 1. With four rows per group, channel 6 gives 2.
std::string ServiceDataChannelName(int channel) {
    if (channel == 0) return Texts().Text(txt::CurrentChannel);
    return Texts().Text(GroupOf(channel) == 1 ? txt::Group1Caption : txt::Group2Caption) + " " +
           std::to_string((channel - 1) % kGroupRows + 1);
}

// Fields below kChannelKeys start with their own default. Every field then gets
// kKeyCodes[kChannelKeys..kListedKeyCodes-1]: field 1 offers 1, then 4, 5, 6, 7, 8, 9, 16, 17, 18,
// 10.
std::vector<std::uint8_t> ServiceKeyCodes(int field) {
    // Each channel key offers its own default only.
    std::vector<std::uint8_t> codes;
    if (field < kChannelKeys) codes.push_back(kKeyCodes[field]);
    codes.insert(codes.end(), std::begin(kKeyCodes) + kChannelKeys,
                 std::begin(kKeyCodes) + kListedKeyCodes);
    return codes;
}

std::span<const SettingChoice> ServiceKeyChoices() {
    return kKeyChoices;
}

// Unknown codes, and the group code where the key dialog gives it no name, fall back to entry
// kListedKeyCodes - 1, the no-function choice.
const SettingChoice& ServiceKeyName(const ConfigImage& image, std::uint8_t code) {
    const auto it = std::find(std::begin(kKeyCodes), std::end(kKeyCodes), code);
    // The group key has a name only where channels 5 to 8 exist, as in the key dialog.
    const bool named = it != std::end(kKeyCodes) &&
                       (code != kGroupFunction || KeyNameTextId(image, code) != txt::KeyNoFunction);
    return kKeyChoices[named ? it - std::begin(kKeyCodes) : kListedKeyCodes - 1];
}

std::optional<int> ServicePortLogicEntry(std::uint8_t stored) {
    if (stored == kContinuous) return 0;
    if (stored == kPulse) return 1;
    return std::nullopt;
}

// Every entry other than 0 stores pulse.
std::uint8_t ServicePortLogicStored(int entry) {
    return entry == 0 ? kContinuous : kPulse;
}

// Display only: bytes above kServiceTimeMax show as 30, and nothing is written.
int ServiceTimeShown(std::uint8_t stored) {
    return std::min<int>(stored, kServiceTimeMax);
}

int CommitServiceTime(ConfigImage& image, std::size_t offset, long typed) {
    return CommitLimited(image, offset, typed, kServiceTimeMax);
}

// Steps from the shown value, not the stored one, so a stored 40 stepped by -1 commits 29.
int StepServiceTime(ConfigImage& image, std::size_t offset, int step) {
    return CommitServiceTime(image, offset, ServiceTimeShown(image[offset]) + step);
}

// Only continuous logic (1) enables the time; pulse or any other byte disables it.
bool ServiceTimeEnabled(const ConfigImage& image, std::size_t timeOffset) {
    return image[LogicOf(timeOffset)] == kContinuous;
}

}  // namespace tarnwick
