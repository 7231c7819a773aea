/*
 * Builds a new-configuration image in place. It saves the identity bytes and fills everything with
 * 0xFF. It then applies the flag resets, filled ranges and single-byte defaults, and resets the
 * trunking area and board block. The identity bytes go back last, so none of the earlier steps can
 * change them. ResetTrunkingData can also be called alone to empty the trunking area.
 */
#include "core/model/BlankImage.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

namespace {
// Single-byte defaults of a new configuration: offset, value.
constexpr std::pair<std::uint16_t, std::uint8_t> kDefaults[] = {
    {0x0A0, 1},  {0x0A1, 1},   {0x0A2, 1},   {0x0A3, 0},   {0x0A4, 0},   {0x0A5, 6},   {0x0A6, 0},
    {0x0A7, 0},  {0x0A8, 0},   {0x0A9, 1},   {0x0AA, 0},   {0x0AB, 0},   {0x0AC, 0},   {0x0AD, 0},
    {0x0AE, 0},  {0x0AF, 0},   {0x0DA, 1},   {0x0DB, 0},   {0x0E0, 0},   {0x0E1, 0},   {0x0E2, 10},
    {0x0E3, 0},  {0x0E4, 0},   {0x0E5, 1},   {0x0E6, 0},   {0x0E7, 200}, {0x0E8, 0},   {0x0E9, 255},
    {0x1A8, 0},  {0x1A9, 0},   {0x1AA, 0},   {0x1C0, '0'}, {0x1C1, '0'}, {0x1C2, '0'}, {0x1CA, 0},
    {0x1CB, 10}, {0x1CC, 0},   {0x1CD, 0},   {0x1CE, 0},   {0x1CF, 1},   {0x1D0, 0},   {0x1DE, 10},
    {0x1DF, 1},  {0x200, 0},   {0x201, 25},  {0x202, 5},   {0x203, 1},   {0x204, 1},   {0x205, 0},
    {0x206, 0},  {0x207, 2},   {0x208, 2},   {0x209, 0},   {0x20A, 4},   {0x20B, 4},   {0x20C, 0},
    {0x23A, 1},  {0x23B, 255}, {0x23C, 0},   {0x23D, 0},   {0x240, 0},   {0x241, 1},   {0x242, 2},
    {0x243, 3},  {0x244, 6},   {0x245, 255}, {0x258, 0},   {0x259, 0},   {0x260, 1},   {0x261, 6},
    {0x262, 6},  {0x263, 0},   {0x3A0, 255}, {0x3A1, 0},   {0x3A2, 0},   {0x3A3, 144}, {0x3A4, 1},
    {0x3A5, 0},
};
}  // namespace

void MakeBlankImage(ConfigImage& image, BoardDataBlock& board) {
    auto& b = image.Raw();
    // Eight bytes from ModelCode: the model code, band byte and flags, 0x3C0..0x3C7.
    std::array<std::uint8_t, 8> identity;
    std::copy_n(b.begin() + off::ModelCode, identity.size(), identity.begin());

    b.fill(0xFF);
    // The records are already 0xFF after the fill, so ResetFlags leaves bytes 12-14 as 0x00, 0x3F
    // and 0x07.
    for (int n = 1; n <= static_cast<int>(kChannelCount); ++n) image.Channel(n).ResetFlags();
    image.Fill(0x1A0, 0x1A8, 0);
    // Across 0x1E0..0x1EF, even offsets get 210 and odd offsets get 0.
    for (std::size_t o = 0x1E0; o < 0x1F0; ++o) b[o] = (o % 2 == 0) ? 210 : 0;
    image.Fill(0x1F0, 0x200, 10);
    for (auto [offset, value] : kDefaults) b[offset] = value;  // 0x250..0x257 stay 0xFF
    ResetTrunkingData(image, board);

    std::copy(identity.begin(), identity.end(), b.begin() + off::ModelCode);
}

void ResetTrunkingData(ConfigImage& image, BoardDataBlock& board) {
    image.Fill(off::TrunkArea, kImageSize, 0xFF);
    // Each 16-byte record from 0x400 to the image end, 64 records in all, gets byte 12 set to 0xFC
    // after the 0xFF fill.
    for (std::size_t rec = off::TrunkArea; rec < kImageSize; rec += kRecordSize)
        image[rec + 12] = 0xFC;
    board.ResetToNewConfiguration();
}

}  // namespace tarnwick
