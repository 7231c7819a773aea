#pragma once

#include <string>

#include "core/model/BoardDataBlock.h"

namespace tarnwick::cli {

// The trunking board's data block kept in a file of its own (it is never part of a data
// file): its 400 characters, 0-9 and A-F, and an optional line end.
// Reads the block; prints the refusal naming the file and returns false when it cannot be used.
// With `missingIsNew` a file that does not exist yet gives the new-configuration content.
bool LoadBoardFile(const std::string& path, BoardDataBlock& block, bool missingIsNew);
bool SaveBoardFile(const std::string& path, const BoardDataBlock& block);

}  // namespace tarnwick::cli
