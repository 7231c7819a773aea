#pragma once

#include <string>

#include "core/model/BoardDataBlock.h"
#include "core/model/ConfigImage.h"

namespace tarnwick::cli {

// What `show` prints for an image: identity, the channels as the form shows them and the
// two message lines, the trunking groups and the board's settings; or the same as a JSON
// document.
std::string ShowText(const ConfigImage& image, const BoardDataBlock& block);
std::string ShowJson(const ConfigImage& image, const BoardDataBlock& block);

}  // namespace tarnwick::cli
