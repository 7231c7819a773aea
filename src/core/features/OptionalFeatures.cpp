/*
 * Reads and writes the optional feature bytes of a configuration image for the optional features
 * dialog: the time-out timer, the limited number fields, the password, the data channel list and
 * the trunking group count. Each Commit function takes an edit's text, maps or clamps it to what
 * the byte may hold, stores it and returns what the edit should then show. The data channel and
 * trunking group checks both require DataOptionsAvailable first.
 */
#include "core/features/OptionalFeatures.h"

#include <algorithm>

#include "core/app/MenuRules.h"
#include "core/features/ChannelSlots.h"
#include "core/features/KeyAssignment.h"
#include "core/settings/SettingKinds.h"
#include "core/text/LanguageTable.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {

namespace {

constexpr std::uint8_t kSquelchRepaired = 1;
constexpr std::uint8_t kPortFunctionData = 3;
constexpr std::uint8_t kUnused = 0xFF;

// An edit's text as a number; empty text stands for `empty`.
long EditValue(std::string_view text, long empty) {
    // Text that does not parse as digits also falls back to `empty`.
    if (text.empty()) return empty;
    return ParseDigits(text).value_or(empty);
}

}  // namespace

void RepairOptionalFeatures(ConfigImage& image) {
    // kSquelch.limit is 9, so any stored byte from 10 to 255 becomes 1.
    if (image[off::OptSquelch] > kSquelch.limit) image[off::OptSquelch] = kSquelchRepaired;
    if (!image.TrunkingBoardFitted()) image[off::TrunkGroupCount] = 1;
}

bool TotOff(const ConfigImage& image) {
    // Both 0 and kTotOffStored (60) read as off.
    return image[off::OptTot] == 0 || image[off::OptTot] == kTotOffStored;
}

int TotShown(const ConfigImage& image) {
    const int stored = image[off::OptTot];
    if (TotOff(image)) return 0;
    // A stored value from 1 to 30 shows ten times itself, so 12 shows 120. Any other value that is
    // not off shows 60.
    return stored <= kTotMax / 10 ? stored * 10 : 60;
}

int CommitTot(ConfigImage& image, std::string_view text) {
    const long seconds = EditValue(text, 0);
    // Empty or unreadable text also gives 0 and switches the timer off.
    if (seconds == 0) {
        image[off::OptTot] = kTotOffStored;
        // Switching the timer off also zeroes pre-alert, rekey and reset.
        for (std::size_t o : {off::OptPreAlert, off::OptRekey, off::OptReset}) image[o] = 0;
        return 0;
    }
    // Nearest step with a tie going down.
    const long steps =
        std::clamp<long>((seconds + kTotStep / 2 - 1) / kTotStep, 1, kTotMax / kTotStep);
    // The byte holds tens of seconds. For example, 45 gives (45 + 14) / 30 = 1, which stores 3 and
    // shows 30. 46 gives 60 / 30 = 2, which stores 6 and shows 60. 500 clamps to 10 steps, which
    // stores 30 and shows 300.
    image[off::OptTot] = static_cast<std::uint8_t>(steps * kTotStep / 10);
    return static_cast<int>(steps * kTotStep);
}

void StepTot(ConfigImage& image, int seconds) {
    // Unlike CommitTot, this leaves the three companion bytes alone. The seconds are divided by 10
    // with truncation.
    image[off::OptTot] = seconds == 0 ? kTotOffStored : static_cast<std::uint8_t>(seconds / 10);
}

int LimitedShown(const ConfigImage& image, const LimitedField& field) {
    const int stored = image[field.offset];
    // A stored byte above the limit shows the field's empty value, so a squelch byte of 12 shows
    // 1.
    return stored <= field.limit ? stored : field.emptyValue;
}

int CommitLimited(ConfigImage& image, const LimitedField& field, std::string_view text) {
    // Only the top is clamped, so a typed rekey of 75 stores 60.
    const int value =
        static_cast<int>(std::min<long>(EditValue(text, field.emptyValue), field.limit));
    image[field.offset] = static_cast<std::uint8_t>(value);
    return value;
}

bool IsPasswordCharacter(char c) {
    return c >= '1' && c <= '4';
}

std::string PasswordText(const ConfigImage& image) {
    // Reading stops at the first 0xFF byte or after ten bytes, whichever comes first.
    std::string text;
    for (std::size_t i = 0; i < off::PasswordLength && image[off::Password + i] != kUnused; ++i)
        text += static_cast<char>(image[off::Password + i]);
    return text;
}

bool CommitPassword(ConfigImage& image, std::string_view text) {
    // The area is wiped before the checks, so rejected text leaves no password at all.
    image.Fill(off::Password, off::Password + off::PasswordLength, kUnused);
    if (text.size() > off::PasswordLength ||
        !std::all_of(text.begin(), text.end(), IsPasswordCharacter))
        return false;
    // Each character is stored as its character code, which is what PasswordText reads back.
    std::copy(text.begin(), text.end(), image.Raw().begin() + off::Password);
    return true;
}

bool DataOptionsAvailable(const ConfigImage& image) {
    return SignallingEntriesEnabled(image);
}

bool DataChannelAvailable(const ConfigImage& image) {
    const auto& b = image.Raw();
    // Searches the eight bytes from off::FunctionCodes for the data port function code.
    return DataOptionsAvailable(image) &&
           std::find(b.begin() + off::FunctionCodes, b.begin() + off::FunctionCodes + 8,
                     kPortFunctionData) != b.begin() + off::FunctionCodes + 8;
}

bool TrunkGroupsAvailable(const ConfigImage& image) {
    return DataOptionsAvailable(image) && image.TrunkingBoardFitted();
}

std::vector<std::uint8_t> DataChannelSlots(const ConfigImage& image) {
    // The current channel entry, 0, is always offered first.
    std::vector<std::uint8_t> slots = {0};
    int last = kGroupRows;
    if (image.Group2InUse()) {
        // With group 2 in use and IsSecondGeneration false, only the current channel is offered.
        // Otherwise the range extends to kFormRows.
        if (!IsSecondGeneration(image)) return slots;
        last = kFormRows;
    }
    for (int n = 1; n <= last; ++n)
        if (image.Channel(n).RxSet()) slots.push_back(static_cast<std::uint8_t>(n));
    return slots;
}

std::string DataChannelText(const ConfigImage& image, std::uint8_t slot) {
    if (slot == 0) return Texts().Text(txt::CurrentChannel);
    // With group 2 in use, the text comes from ChannelSlotName instead of the plain number.
    return image.Group2InUse() ? ChannelSlotName(slot) : std::to_string(slot);
}

void CommitTrunkGroups(ConfigImage& image, int count, int countAtOpening, ProgramState& state) {
    image[off::TrunkGroupCount] = static_cast<std::uint8_t>(count);
    // The flag is overwritten on every call, so it reflects only the latest commit.
    state.trunkGroupCountChanged = count != countAtOpening;
}

}  // namespace tarnwick
