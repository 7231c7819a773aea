#pragma once

#include "core/model/ConfigImage.h"

namespace tarnwick {

// Writes the six default test records of the image's band (receive and transmit
// frequency each); bands without defaults leave them as they are.
void ApplyTestDefaults(ConfigImage& image);

}  // namespace tarnwick
