/*
 * Builds the list a radio's keys choose their function from, and maps between list positions,
 * stored function codes and shown names. The variant and device type choose the list form. The
 * form and whether the radio is second generation set the list's length. ApplyChannelBankRule
 * clears channel references above kGroupRows when the second group is unused.
 */
#include "core/features/KeyAssignment.h"

#include <algorithm>

#include "core/view/ChannelForm.h"

namespace tarnwick {

namespace {

constexpr std::uint8_t kNoFunction = 10;
constexpr std::uint8_t kLongListDevice = 4;
constexpr int kShortVariant = 3;

// In the order of the longest list; 11 (the second group) and 10 (no function) come last.
constexpr std::uint8_t kCodes[] = {4, 5, 6, 7, 8, 9, 16, 17, 21, 18, 11, 10};
const SettingChoice kChoices[] = {
    {"emergency", 3006019, {}},      {"talkaround", 3006013, {}},
    {"monitor", 3006001, {}},        {"scan", 3006003, {}},
    {"high_low_power", 3006015, {}}, {"squelch_off", 3006017, {}},
    {"horn_alert", 3006021, {}},     {"light", 3006023, {}},
    {"scrambler", 3006027, {}},      {"public_address", 3017055, {}},
    {"group", 1001073, {}},          {"none", txt::KeyNoFunction, {}},
};
// kCodes and kChoices are indexed together, so they must keep the same length and order.
static_assert(std::size(kCodes) == std::size(kChoices));
constexpr std::size_t kShortCount = 6, kNormalCount = 9, kLongCount = 10;

// The entry a key holding `code` is shown with.
const SettingChoice& Named(const ConfigImage& image, std::uint8_t code) {
    const auto it = std::find(std::begin(kCodes), std::end(kCodes), code);
    // Unknown codes, and the second group function on a radio that is not second generation, show
    // as none, the last entry.
    if (it == std::end(kCodes) || (code == kGroup2KeyFunction && !IsSecondGeneration(image)))
        return kChoices[std::size(kChoices) - 1];
    return kChoices[it - std::begin(kCodes)];
}

std::size_t FixedCount(KeyListForm form) {
    switch (form) {
        case KeyListForm::Short:
            return kShortCount;
        case KeyListForm::Long:
            return kLongCount;
        default:
            return kNormalCount;
    }
}

}  // namespace

KeyListForm KeyListFormFor(const ConfigImage& image) {
    // The variant is checked first, so variant 3 gets the short list even with device type 4.
    if (image.VariantCode() == kShortVariant) return KeyListForm::Short;
    if (image[off::DeviceType] == kLongListDevice) return KeyListForm::Long;
    return KeyListForm::Normal;
}

std::vector<std::uint8_t> KeyListCodes(const ConfigImage& image) {
    std::vector<std::uint8_t> codes;
    // Short, normal and long forms take the first 6, 9 or 10 codes of kCodes.
    for (std::size_t i = 0; i < FixedCount(KeyListFormFor(image)); ++i) codes.push_back(kCodes[i]);
    if (IsSecondGeneration(image)) codes.push_back(kGroup2KeyFunction);
    codes.push_back(kNoFunction);
    return codes;
}

int KeyListPosition(const ConfigImage& image, std::uint8_t code) {
    const KeyListForm form = KeyListFormFor(image);
    const int size = static_cast<int>(KeyListCodes(image).size());
    int position;
    // Positions are computed from fixed numbers, not by searching the built list. For example, a
    // long second-generation list has 12 entries: code 21 opens at 8, the second group at 10 and
    // no function at 11.
    if (code >= 4 && code <= 9)
        position = code - 4;
    else if (code == 16 || code == 17 || code == 21 || code == 18)
        position = code == 16 ? 6 : code == 17 ? 7 : code == 21 ? 8 : 9;
    else if (code == kGroup2KeyFunction)
        position = form == KeyListForm::Short ? 6 : form == KeyListForm::Long ? 10 : 9;
    else if (IsSecondGeneration(image))
        position = size - 1;
    else
        position = form == KeyListForm::Long ? 10 : 9;
    return position < size ? position : -1;
}

std::uint8_t KeyCodeAt(const ConfigImage& image, int position) {
    const std::size_t fixed = FixedCount(KeyListFormFor(image));
    const auto p = static_cast<std::size_t>(position);
    if (p < fixed) return kCodes[p];
    // The entry just past the fixed codes stores the second group function on second-generation
    // radios and on every short list. A negative position becomes a huge size_t and gives no
    // function.
    if (p == fixed)
        return IsSecondGeneration(image) || KeyListFormFor(image) == KeyListForm::Short
                   ? kGroup2KeyFunction
                   : kNoFunction;
    return kNoFunction;
}

std::span<const SettingChoice> KeyFunctionChoices() {
    return kChoices;
}

int KeyNameTextId(const ConfigImage& image, std::uint8_t code) {
    return Named(image, code).textId;
}

std::string_view KeyToken(const ConfigImage& image, std::uint8_t code) {
    return Named(image, code).token;
}

bool ApplyChannelBankRule(ConfigImage& image) {
    if (!IsSecondGeneration(image)) return false;
    if (image.Group2InUse()) return true;
    for (std::size_t ref : {off::EmergencyChannel, off::DataChannel})
        if (image[ref] > kGroupRows) image[ref] = 0;
    return false;
}

}  // namespace tarnwick
