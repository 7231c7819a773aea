#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "RadioSetup.h"

namespace sim {

using Image = std::array<std::uint8_t, kImageSize>;

// Loads the image of a data file ("MT5190" or "MR5190", ten reserved bytes, 2048 image bytes;
// anything after is ignored). Returns an error text, empty on success.
std::string LoadImageFile(const std::string& path, Image& image);

// Writes "MT5190", ten 0xFF and the image; replaces the file in one step, so that a reader never
// sees half a file. Returns an error text, empty on success.
std::string SaveImageFile(const std::string& path, const Image& image);

}  // namespace sim
