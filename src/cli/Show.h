#pragma once

#include <string>

#include "core/model/ConfigImage.h"

namespace tarnwick::cli {

// What `show` prints for an image: identity, the channels as the form shows them and the
// two message lines; or the same as a JSON document.
std::string ShowText(const ConfigImage& image);
std::string ShowJson(const ConfigImage& image);

}  // namespace tarnwick::cli
