/*
 * Maps the emergency dialog's edits, arrows and lists onto the emergency bytes of the image, and
 * repairs stale bytes when the dialog opens. On commit, numbers are clamped or wrapped into their
 * byte ranges. The Shown functions turn stored bytes back into display values and give nullopt
 * outside the range. Codes go through the shared DTMF helpers, and fleet and ID use an offset
 * encoding.
 */
#include "core/features/Emergency.h"

#include <algorithm>

#include "core/app/MenuRules.h"
#include "core/features/DtmfCode.h"
#include "core/text/LanguageTable.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {

namespace {
constexpr int kFirstGroupSlots = 4;
constexpr int kFleetBase = 99, kFleetMin = 100, kFleetMax = 349;
constexpr int kIdBase = 999, kIdMin = 1000, kIdMax = 4999;
constexpr std::uint8_t kNoFleet = 255;
constexpr std::uint8_t kDtmfType = 1;
constexpr std::uint8_t kContinuousLogic = 1, kPulseLogic = 2;
}  // namespace

void RepairEmergencyOnOpen(ConfigImage& image) {
    // With the second group unused, only the first four slots exist, so a channel byte past them
    // is reset to 0, the current channel.
    if (!image.Group2InUse() && image[off::EmergencyChannel] > kFirstGroupSlots)
        image[off::EmergencyChannel] = 0;
    if (image[off::EmergencyCycle] == 0xFF) image[off::EmergencyCycle] = 0;
    if (image[off::EmergencyType] == 0xFF) image[off::EmergencyType] = kDtmfType;
}

bool EmergencyChannelUsable(const ConfigImage& image, int slot) {
    const ChannelRecord rec = image.Channel(slot);
    return rec.RxSet() && rec.TxSet();
}

std::vector<int> EmergencyChannelChoices(const ConfigImage& image) {
    std::vector<int> choices = {0};
    // All kChannelCount slots are offered while slot names are in use, otherwise only the first
    // four; slots lacking a receive or transmit setting are left out.
    const int last = SlotNamesInUse(image) ? static_cast<int>(kChannelCount) : kFirstGroupSlots;
    for (int slot = 1; slot <= last; ++slot)
        if (EmergencyChannelUsable(image, slot)) choices.push_back(slot);
    return choices;
}

int EmergencyChannelChoice(const ConfigImage& image) {
    const std::vector<int> choices = EmergencyChannelChoices(image);
    const auto it = std::find(choices.begin(), choices.end(), image[off::EmergencyChannel]);
    // Returns the stored slot itself when it is among the choices, so a stored slot that is
    // unusable or out of range shows as 0.
    return it == choices.end() ? 0 : *it;
}

bool EmergencyCodesEnabled(const ConfigImage& image) {
    return image[off::EmergencyType] != 0;
}

bool EmergencyFleetIdEnabled(const ConfigImage& image) {
    return image[off::EmergencyType] == 0 && SignallingEntriesEnabled(image);
}

bool EmergencyHornTimeEnabled(const ConfigImage& image) {
    return image[off::EmergencyHornLogic] == kContinuousLogic && SignallingEntriesEnabled(image);
}

bool EmergencyLightTimeEnabled(const ConfigImage& image) {
    return image[off::EmergencyLightLogic] == kContinuousLogic && SignallingEntriesEnabled(image);
}

bool EmergencySecretOptionsEnabled(const ConfigImage& image) {
    return image[off::EmergencySecret] == 1;
}

int CommitEmergencyDuration(ConfigImage& image, std::size_t offset, std::string_view digits) {
    int value = offset == off::EmergencyTxDuration ? kTxDurationDefault : kRxDurationDefault;
    if (!digits.empty()) {
        value = 0;
        // Capping at 255 after each digit keeps the value from overflowing: "300" runs 3, 30, then
        // min(300, 255) = 255.
        for (char c : digits) value = std::min(value * 10 + (c - '0'), 255);
    }
    image[offset] = static_cast<std::uint8_t>(value);
    return value;
}

int StepEmergencyDuration(ConfigImage& image, std::size_t offset, int step) {
    // The sum is taken as int and then narrowed, so 255 + 1 stores 0 and 0 - 1 stores 255.
    const auto value = static_cast<std::uint8_t>(image[offset] + step);  // wraps 0..255
    image[offset] = value;
    return value;
}

std::string CommitEmergencyCode(ConfigImage& image, std::size_t offset, std::string_view text) {
    // The text is cut to ten characters before storing, so the 16-byte fields keep bytes 10 to 15
    // at 0xFF.
    return StoreDtmfCode(image, offset, EmergencyCodeField(offset),
                         text.substr(0, kEmergencyCodeLength));
}

std::string EmergencyCodeText(const ConfigImage& image, std::size_t offset) {
    return DtmfCodeAt(image, offset, kEmergencyCodeLength);
}

std::optional<int> CommitFleet(ConfigImage& image, std::optional<long> number) {
    if (!number) {
        image[off::EmergencyFleet] = kNoFleet;
        return std::nullopt;
    }
    // For example 50 clamps to 100 and is stored as 1; 400 clamps to 349 and is stored as 250.
    const int fleet = static_cast<int>(std::clamp<long>(*number, kFleetMin, kFleetMax));
    image[off::EmergencyFleet] = static_cast<std::uint8_t>(fleet - kFleetBase);
    return fleet;
}

std::optional<int> CommitTelvarId(ConfigImage& image, std::optional<long> number) {
    int stored = 0;
    std::optional<int> id;
    if (number) {
        id = static_cast<int>(std::clamp<long>(*number, kIdMin, kIdMax));
        stored = *id - kIdBase;
    }
    // Low byte first: 4999 is stored as 4000 = 0x0FA0, bytes 0xA0 then 0x0F; an empty edit writes
    // 0 to both.
    image[off::EmergencyId] = static_cast<std::uint8_t>(stored & 0xFF);
    image[off::EmergencyId + 1] = static_cast<std::uint8_t>(stored >> 8);
    return id;
}

std::optional<int> FleetShown(const ConfigImage& image) {
    const int stored = image[off::EmergencyFleet];
    // Stored 0 and 251 to 255, including the 255 of no fleet, show an empty edit.
    if (stored < 1 || stored > kFleetMax - kFleetBase) return std::nullopt;
    return stored + kFleetBase;
}

std::optional<int> TelvarIdShown(const ConfigImage& image) {
    const int stored = image[off::EmergencyId] | image[off::EmergencyId + 1] << 8;
    if (stored < 1 || stored > kIdMax - kIdBase) return std::nullopt;
    return stored + kIdBase;
}

int CommitLimited(ConfigImage& image, std::size_t offset, long number, int max) {
    const int value = static_cast<int>(std::clamp<long>(number, 0, max));
    image[offset] = static_cast<std::uint8_t>(value);
    return value;
}

int StepLimited(ConfigImage& image, std::size_t offset, int max, int step) {
    int value = image[offset] + step;
    // A value already above the maximum goes to 0 in either direction: stored 40, max 30, step -1
    // gives 39, then 0.
    if (value > max) value = 0;
    if (value < 0) value = max;
    image[offset] = static_cast<std::uint8_t>(value);
    return value;
}

std::optional<int> LimitedShown(std::uint8_t stored, int max) {
    if (stored > max) return std::nullopt;
    return stored;
}

int HornLogicEntry(std::uint8_t stored) {
    return stored == kContinuousLogic ? 1 : 0;
}

std::uint8_t HornLogicStored(int entry) {
    return entry == 1 ? kContinuousLogic : kPulseLogic;
}

}  // namespace tarnwick
