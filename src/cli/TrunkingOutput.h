#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/model/BoardDataBlock.h"
#include "core/model/ConfigImage.h"

namespace tarnwick::cli {

// The channel tables of the trunking groups in use, and the board's settings, as `show`
// prints them; nothing without a trunking board.
std::string TrunkingSections(const ConfigImage& image, const BoardDataBlock& block);
// "trunking_groups": each group in use with its sixteen rows (empty without a board);
// "board": the board's settings by short name, while a board is fitted.
void AddTrunkingObjects(const ConfigImage& image, const BoardDataBlock& block, nlohmann::json& j);

}  // namespace tarnwick::cli
