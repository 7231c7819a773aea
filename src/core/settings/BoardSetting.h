#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/model/BoardDataBlock.h"
#include "core/settings/Setting.h"

namespace tarnwick {

// A field of the trunking board's data block, named board.<setting>; kept beside the image
// and set with the SmarTrunk settings dialog's rules.
struct BoardSetting {
    std::string_view name;
    std::size_t offset;  // first character in the block
    std::size_t length;  // characters
    int labelTextId;     // 0 when the dialog shows no label of its own
    std::string_view allowed;
    std::span<const SettingChoice> choices;
    std::string (*get)(const BoardSetting&, const BoardDataBlock&);
    SetResult (*set)(const BoardSetting&, BoardDataBlock&, std::string_view value);
};

// In the dialog's order: the system page, the speed-dial memories, the code table.
std::span<const BoardSetting> BoardSettings();
const BoardSetting* FindBoardSetting(std::string_view name);
// The SmarTrunk settings exist only with the board on the function port.
bool BoardSettingsAvailable(const ConfigImage& image);
std::string ShownText(const BoardSetting& setting, const std::string& token);

}  // namespace tarnwick
