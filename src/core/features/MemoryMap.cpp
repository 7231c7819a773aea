/*
 * Converts between image offsets and the cells of the bottom-up memory map grid, formats its
 * headers, bytes and addresses as hexadecimal text, checks and normalises what is typed into a
 * cell, and moves the edit cursor one cell at a time. For offsets 0 to 0x7FF, MapOffset and
 * MapCellOf are exact inverses.
 */
#include "core/features/MemoryMap.h"

#include <fmt/core.h>

#include <cctype>

namespace tarnwick {

std::size_t MapOffset(MapCell cell) {
    // Row 128, column 1 gives 0*16 + 0 = 0, and row 1, column 16 gives 127*16 + 15 = 0x7FF.
    return static_cast<std::size_t>((kMapRows - cell.row) * kMapColumns + cell.column - 1);
}

MapCell MapCellOf(std::size_t offset) {
    const int o = static_cast<int>(offset);
    // Offset 0x263 (611) gives row 128 - 38 = 90 and column 3 + 1 = 4. Offsets of 0x800 or more
    // give rows below 1.
    return {kMapRows - o / kMapColumns, o % kMapColumns + 1};
}

std::string MapRowHeader(int row) {
    // The header is the row's first address divided by 16, so row 1 shows 127 as "07F-".
    return fmt::format("{:03X}-", kMapRows - row);
}

std::string MapColumnHeader(int column) {
    return fmt::format("---{:01X}", column - 1);
}

std::string MapByteText(std::uint8_t value) {
    return fmt::format("{:02X}", value);
}

std::string MapAddressText(std::size_t offset) {
    return fmt::format("{:04X}", offset);
}

std::optional<std::string> NormaliseMapEntry(std::string_view typed) {
    if (typed.size() > 2) return std::nullopt;
    std::string text;
    for (char c : typed) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // An emptied cell is accepted and stands for an unused byte.
    if (text.empty()) return "FF";
    if (text.size() == 1) text.insert(text.begin(), '0');
    return text;
}

std::optional<std::uint8_t> ParseMapByte(std::string_view text) {
    const std::optional<std::string> n = NormaliseMapEntry(text);
    if (!n) return std::nullopt;
    // The normalised text holds one or two hex digits, so stoi cannot throw here and the result
    // fits in a byte.
    return static_cast<std::uint8_t>(std::stoi(*n, nullptr, 16));
}

MapCell MapStepForward(MapCell cell) {
    if (cell.column < kMapColumns) return {cell.row, cell.column + 1};
    // At row 1, column 16 (address 0x7FF) the cell comes back unchanged.
    return cell.row > 1 ? MapCell{cell.row - 1, 1} : cell;
}

MapCell MapStepBack(MapCell cell) {
    if (cell.column > 1) return {cell.row, cell.column - 1};
    // At row 128, column 1 (address 0x000) the cell comes back unchanged.
    return cell.row < kMapRows ? MapCell{cell.row + 1, kMapColumns} : cell;
}

}  // namespace tarnwick
