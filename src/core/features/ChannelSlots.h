#pragma once

#include <string>

#include "core/model/ConfigImage.h"

namespace tarnwick {

// Channels go by slot names ("Group A CH1") while a key holds function 11 on a radio with
// channels 5 to 8; otherwise by their digit 1 to 4.
bool SlotNamesInUse(const ConfigImage& image);
std::string ChannelSlotName(int slot);

}  // namespace tarnwick
