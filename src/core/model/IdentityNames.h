#pragma once

#include "core/model/ConfigImage.h"

namespace tarnwick {

// Text ids naming an image's identity, as the window title and listings show it.
struct IdentityTextIds {
    int model = 0;        // 0 for a code that is not one of the four: show the code itself
    int familyLabel = 0;  // 0 with an unknown code
    int band = 0;
    int variant = 0;
};

IdentityTextIds IdentityNames(const ConfigImage& image);

}  // namespace tarnwick
