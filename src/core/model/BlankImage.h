#pragma once

#include "core/model/BoardDataBlock.h"
#include "core/model/ConfigImage.h"

namespace tarnwick {

// New: all bytes to their defaults, keeping the identity block 0x3C0..0x3C7.
// The caller writes the default test frequencies afterwards.
void MakeBlankImage(ConfigImage& image, BoardDataBlock& board);

// The four trunking group tables emptied and the board block reset.
void ResetTrunkingData(ConfigImage& image, BoardDataBlock& board);

}  // namespace tarnwick
