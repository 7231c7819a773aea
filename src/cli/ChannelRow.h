#pragma once

#include <string>

#include "core/model/ConfigImage.h"

namespace tarnwick::cli {

// One channel as the channel form shows it; an empty channel has only empty fields.
struct ChannelRow {
    int channel = 0;
    std::string rx, tx, decode, encode;
    bool empty = true;
    bool highPower = false, wide = false, scan = false, signalling = false;
};

ChannelRow ReadChannelRow(const ConfigImage& image, int channel);

}  // namespace tarnwick::cli
