/*
 * Checks MakeBlankImage and ImageSnapshot. Blanking keeps the model code, band byte, flags and
 * byte 0x3C7, fills other bytes with 0xFF, then writes empty channel records and fixed defaults,
 * and rewrites the board data text. Restoring a snapshot writes channel references back, and a
 * reference to an empty channel becomes 0.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "core/model/BlankImage.h"
#include "core/model/Snapshot.h"

namespace tarnwick {
namespace {

TEST(BlankImage, KeepsIdentityAndWritesDefaults) {
    ConfigImage img = test::ImageWithIdentity("RB180", 0x41, 0x7E);
    img[0x3C7] = 0x12;
    img.Raw()[0x123] = 0x55;
    BoardDataBlock board;
    board.Chars()[0] = 'X';
    MakeBlankImage(img, board);

    EXPECT_EQ(img.ModelCode(), "RB180");
    EXPECT_EQ(img[off::BandByte], 0x41);
    EXPECT_EQ(img[off::Flags], 0x7E);
    EXPECT_EQ(img[0x3C7], 0x12);
    EXPECT_EQ(img[0x123], 0xFF);

    // Empty channel record layout, the same bytes as kBlank in FrequencyTest.
    const std::array<std::uint8_t, 16> blank = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x3F, 0x07, 0xFF};
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(std::equal(blank.begin(), blank.end(), img.Channel(n).Data())) << n;

    struct Default {
        std::size_t offset;
        std::uint8_t value;
    };
    // Trunk entries get 0xFC at byte 12, checked in the first entry at 0x400 and the last at
    // 0x7F0, whose byte 0 stays 0xFF.
    for (auto d : {Default{0x0A5, 6}, Default{0x0E7, 200}, Default{0x1A7, 0}, Default{0x1C0, '0'},
                   Default{0x1E0, 210}, Default{0x1E1, 0}, Default{0x1FF, 10}, Default{0x244, 6},
                   Default{0x245, 255}, Default{0x257, 255}, Default{0x258, 0}, Default{0x3A3, 144},
                   Default{0x400 + 12, 0xFC}, Default{0x7F0 + 12, 0xFC}, Default{0x7F0, 0xFF}}) {
        EXPECT_EQ(img[d.offset], d.value) << std::hex << d.offset;
    }
    // The board block holds text, so its defaults are compared as characters, and the 'X' set
    // earlier is overwritten.
    EXPECT_EQ(board.Chars().substr(0, 12), "00E500000003");
    EXPECT_EQ(board.Chars().substr(0x64, 8), "000F000F");
    EXPECT_EQ(board.Chars().substr(0x188, 4), "FFFF");
}

TEST(Snapshot, ReferenceToEmptyChannelRestoresAsNone) {
    ConfigImage img;
    BoardDataBlock board;
    MakeBlankImage(img, board);
    img[off::DataChannel] = 3;       // channel 3 is empty
    img[off::EmergencyChannel] = 5;  // beyond 4: kept
    ImageSnapshot snap;
    snap.Take(img);
    // Restore must overwrite this 1, and it writes 0 rather than the 3 it took because channel 3
    // is empty.
    img[off::DataChannel] = 1;
    snap.Restore(img);
    EXPECT_EQ(img[off::DataChannel], 0);
    EXPECT_EQ(img[off::EmergencyChannel], 5);
}

}  // namespace
}  // namespace tarnwick
