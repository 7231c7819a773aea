#pragma once

#include <string>
#include <vector>

#include "core/model/BoardDataBlock.h"
#include "core/model/ConfigImage.h"

namespace tarnwick::cli {

// The variant from the "LID" value, then the check Open runs, told on stderr when it changed
// something.
void PrepareForAssignments(ConfigImage& image, const std::string& lid);

// Applies NAME=VALUE pairs in order with the rules their dialogs apply, to `image` and, for
// the board's fields, to `block` (null without a board file); the service sheet's settings
// only with `service`. Every adjustment and the first refusal are told on stderr. False at
// the first refusal (the image is then partly changed: callers keep their own copy).
bool ApplyAssignments(const std::vector<std::string>& assignments, ConfigImage& image,
                      BoardDataBlock* block = nullptr, bool service = false);

}  // namespace tarnwick::cli
