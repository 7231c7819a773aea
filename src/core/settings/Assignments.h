#pragma once

#include <string>
#include <vector>

#include "core/model/BoardDataBlock.h"
#include "core/model/ConfigImage.h"

namespace tarnwick {

// Applies NAME=VALUE pairs in order with the rules their dialogs apply, to `image` and, for
// the board's fields, to `block` (null without a board block); the service sheet's settings
// only with `service`. Every adjustment and the first refusal are added to `notes`. False at the first refusal (the image is then partly changed:
// callers keep their own copy).
bool ApplyAssignments(const std::vector<std::string>& assignments, ConfigImage& image,
                      BoardDataBlock* block, std::vector<std::string>& notes,
                      bool service = false);

}  // namespace tarnwick
