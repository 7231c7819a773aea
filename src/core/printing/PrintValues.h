#pragma once

#include <string>

#include "core/settings/BoardSetting.h"
#include "core/settings/Setting.h"

namespace tarnwick {

namespace txt {
constexpr int PrintNoValue = 3018009, PrintNotSet = 3018011, PrintChannelWord = 3018013,
              PrintOn = 1001013, PrintOff = 1001017, PrintCurrent = 3020111;
}  // namespace txt

// A value as its dialog shows it; on/off as the listing's words, an empty value as the
// listing's no-value text.
std::string PrintedValue(const Setting& setting, const ConfigImage& image);
std::string PrintedValue(const BoardSetting& setting, const BoardDataBlock& block);
// The label of a setting; settings without one of their own (memories, tone rows, code
// entries) are named by their row word and number.
std::string PrintedLabel(std::string_view name, int labelTextId);

}  // namespace tarnwick
