#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/settings/Setting.h"

namespace tarnwick {

// Building blocks that most settings share; an area writes its own get/set where the
// dialog's rule is special.

// A decimal number as a digit edit takes it (digits only, surrounding spaces trimmed);
// nullopt for anything else, an empty text included.
std::optional<long> ParseDigits(std::string_view text);

// What a digit edit of `maxLength` characters lets a user leave behind, the empty text included.
bool IsDigitText(std::string_view text, std::size_t maxLength);

// What a frequency cell and a tone list let a user type.
bool TypableFrequency(std::string_view text);
bool TypableTone(std::string_view text);

const SettingChoice* FindChoice(const Setting& setting, std::string_view token);

SetResult Refuse(const Setting& setting);  // "not one of <allowed>"
SetResult Unavailable(const Setting& setting);
// Stored, or Adjusted with a note when the shown value differs from what was asked.
SetResult StoredAs(const Setting& setting, std::string_view asked, const std::string& shown);

// Flags as check boxes show them: "on" or "off".
extern const SettingChoice kOnOffChoices[2];
std::string GetFlagNonZero(const Setting& s, const ConfigImage& image);  // non-zero is on
std::string GetFlagOne(const Setting& s, const ConfigImage& image);      // only 1 is on
SetResult SetFlag(const Setting& s, ConfigImage& image, std::string_view value);  // 1 or 0

}  // namespace tarnwick
