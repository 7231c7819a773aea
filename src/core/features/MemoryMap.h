#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The memory map shows the image as 128 rows of 16 bytes, bottom-up: row 128 holds
// 0x000..0x00F and row 1 0x7F0..0x7FF. Rows and columns count from 1.
constexpr int kMapRows = 128;
constexpr int kMapColumns = 16;

struct MapCell {
    int row;
    int column;
    bool operator==(const MapCell&) const = default;
};

std::size_t MapOffset(MapCell cell);
MapCell MapCellOf(std::size_t offset);

std::string MapRowHeader(int row);        // "07F-" for row 1
std::string MapColumnHeader(int column);  // "---0" for column 1
std::string MapByteText(std::uint8_t value);   // "0A"
std::string MapAddressText(std::size_t offset);  // "0263"

// A cell's text when its edit is left: empty is "FF", one digit gets a leading zero,
// letters are upper case. Nullopt for anything but one or two hexadecimal digits.
std::optional<std::string> NormaliseMapEntry(std::string_view typed);
// The byte a cell's text stands for; an empty cell is 0xFF.
std::optional<std::uint8_t> ParseMapByte(std::string_view text);

// The next address (Enter, Right arrow): the next column, or column 1 of the row above;
// the last address stays.
MapCell MapStepForward(MapCell cell);
// Left arrow: the previous column, or column 16 of the row below; address 0x000 stays.
MapCell MapStepBack(MapCell cell);

}  // namespace tarnwick
