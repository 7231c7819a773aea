#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "BoardSetup.h"
#include "RadioSetup.h"

namespace sim {

using Image = std::array<std::uint8_t, kImageSize>;

// Loads the image of a data file ("MT5190" or "MR5190", ten reserved bytes, 2048 image bytes;
// anything after is ignored). Returns an error text, empty on success.
std::string LoadImageFile(const std::string& path, Image& image);

// Writes "MT5190", ten 0xFF and the image; replaces the file in one step, so that a reader never
// sees half a file. Returns an error text, empty on success.
std::string SaveImageFile(const std::string& path, const Image& image);

// The trunking board's memory as a text file: its 400 characters (0-9, A-F) and a line end.
std::string LoadBoardMemory(const std::string& path, std::string& memory);
std::string SaveBoardMemory(const std::string& path, const std::string& memory);

// Replaces the file in one step with `bytes`; returns an error text, empty on success.
std::string SaveFile(const std::string& path, const std::string& bytes);

}  // namespace sim
