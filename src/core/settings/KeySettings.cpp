/*
 * Two key settings each hold one byte of function code. Reading maps the byte to a token through
 * KeyToken. Writing first checks the token against the static choice list, then searches the codes
 * this radio's key list offers for one with the same token. It stores the code KeyCodeAt gives for
 * that position and reapplies the channel bank rule. The result rereads the byte so StoredAs can
 * report any difference from the asked value.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/features/KeyAssignment.h"
#include "core/settings/SettingKinds.h"

namespace tarnwick {

namespace {

std::string GetKey(const Setting& s, const ConfigImage& image) {
    return std::string(KeyToken(image, image[s.offset]));
}

// As if the entry were chosen from the key's list; the channel bank follows as it does
// when the dialog closes.
SetResult SetKey(const Setting& s, ConfigImage& image, std::string_view value) {
    // The first check accepts any known function name. The second, on the radio's own list,
    // narrows it to the names this image offers.
    if (!FindChoice(s, value)) return Refuse(s);
    const std::vector<std::uint8_t> codes = KeyListCodes(image);
    const auto it = std::find_if(codes.begin(), codes.end(),
                                 [&](std::uint8_t code) { return KeyToken(image, code) == value; });
    if (it == codes.end())
        return {SetResult::Status::Refused,
                fmt::format("{}: {} is not offered on this radio", s.name, value)};
    // The stored byte comes from KeyCodeAt at the matched position in the list, not from the list
    // entry itself.
    image[s.offset] = KeyCodeAt(image, static_cast<int>(it - codes.begin()));
    ApplyChannelBankRule(image);
    // Rereading after ApplyChannelBankRule lets StoredAs report the case where the stored token
    // differs from the one asked for.
    return StoredAs(s, value, GetKey(s, image));
}

constexpr std::string_view kFunctions =
    "emergency, talkaround, monitor, scan, high_low_power, squelch_off, horn_alert, light, "
    "scrambler, public_address, group, none (horn_alert, light and scrambler not on "
    "variant 3, public_address only with device type 4, group only with channels 5 to 8)";

const Setting kKeys[] = {
    {"keys.key1", off::KeyFunction1, 1, Encoding::Choice, 0, kFunctions, KeyFunctionChoices(),
     GetKey, SetKey},
    {"keys.key2", off::KeyFunction2, 1, Encoding::Choice, 0, kFunctions, KeyFunctionChoices(),
     GetKey, SetKey},
};

}  // namespace

std::span<const Setting> KeySettings() {
    return kKeys;
}

}  // namespace tarnwick
