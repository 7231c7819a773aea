/*
 * Tests ModelSelection and ConvertAfterModelChange on a blanked image and its board data.
 * ChooseModel, ChooseBand and SetServiceBox change the image at once. Ok returns an optional
 * question, or applies resets itself when no question is needed. Confirm applies the resets after
 * a question, and Decline leaves the selection open for another Ok. Cancel restores the image, the
 * board and the smarTrunk flag as they were at construction. ConvertAfterModelChange then reworks
 * channels, function codes and, when asked, the test area.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "core/model/BlankImage.h"
#include "core/model/Frequency.h"
#include "core/model/ModelSelection.h"

namespace tarnwick {
namespace {

// Identity is set before blanking so each test starts from defaults. smarTrunk starts true so that
// tests can see a selection clear it through the reference.
struct Fixture {
    explicit Fixture(const char* code, std::uint8_t band, std::uint8_t flags = 0x40) {
        image = test::ImageWithIdentity(code, band, flags);
        MakeBlankImage(image, board);
    }
    ConfigImage image;
    BoardDataBlock board;
    bool smarTrunk = true;
};

TEST(ModelSelection, BandListSelection) {
    struct Case {
        const char* code;
        std::uint8_t band;
        int entry;
        std::uint8_t bandAfter;
    };
    // BandIndex is the band byte's entry in the model's list, or -1 when the list lacks it, and
    // the byte is then left alone. A byte from the other family is rewritten: RA100 with 0x31
    // becomes 0x11 at entry 0, and RB180 with 0x13 becomes 0x33.
    for (auto c :
         {Case{"RA100", 0x11, 1, 0x11}, Case{"RA100", 0x10, 3, 0x10}, Case{"RA100", 0x20, 2, 0x20},
          Case{"RA180", 0x13, 2, 0x13}, Case{"RA180", 0x23, 1, 0x23}, Case{"RB100", 0x40, 5, 0x40},
          Case{"RB100", 0x51, 0, 0x51}, Case{"RB180", 0x40, -1, 0x40}, Case{"RB180", 0x53, 2, 0x53},
          Case{"RB180", 0x50, -1, 0x50},
          Case{"RA100", 0x31, 0, 0x11},  // other family: entry 0, band code 1
          Case{"RB180", 0x13, 0, 0x33}, Case{"RA180", 0x01, -1, 0x01}}) {
        Fixture f(c.code, c.band);
        ModelSelection sel(f.image, f.board, false, f.smarTrunk);
        EXPECT_EQ(sel.BandIndex(), c.entry) << c.code << " " << int(c.band);
        EXPECT_EQ(f.image.BandByte(), c.bandAfter) << c.code << " " << int(c.band);
    }
}

TEST(ModelSelection, ChoosingModelWritesIdentity) {
    struct Case {
        const char* from;
        std::uint8_t band;
        int model;
        const char* code;
        std::uint8_t after;
    };
    // After ChooseModel the band byte always has a list entry. A byte the new model lists is kept,
    // as RA180 0x11 shows. Others are replaced: RA100 0x10 becomes 0x21, and RB100 0x51 becomes
    // 0x31 under RB180 or 0x11 under RA180.
    for (auto c : {Case{"RA100", 0x10, 0, "RA100", 0x21}, Case{"RA180", 0x11, 0, "RA100", 0x11},
                   Case{"RB100", 0x41, 2, "RB100", 0x51}, Case{"RB180", 0x31, 2, "RB100", 0x31},
                   Case{"RB100", 0x51, 3, "RB180", 0x31}, Case{"RB100", 0x51, 1, "RA180", 0x11}}) {
        Fixture f(c.from, c.band);
        ModelSelection sel(f.image, f.board, false, f.smarTrunk);
        sel.ChooseModel(c.model);
        EXPECT_EQ(f.image.ModelCode(), c.code);
        EXPECT_EQ(f.image.BandByte(), c.after) << c.from << " -> " << c.code;
        EXPECT_GE(sel.BandIndex(), 0);
    }
}

TEST(ModelSelection, BackAndForthWithDifferentVariantIsAChange) {
    Fixture f("RA100", 0x10);
    ModelSelection sel(f.image, f.board, false, f.smarTrunk);
    sel.ChooseModel(2);
    sel.ChooseModel(0);  // 0x51 is not 0x11: becomes 0x21
    // The identity differs from the start, so the question carries the key-reset note and the test
    // area is to be cleared.
    auto q = sel.Ok();
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->textId, txt::ModelChangeQuestion);
    EXPECT_EQ(q->secondTextId, txt::ModelChangeKeysReset);
    EXPECT_TRUE(sel.ClearTestArea());
}

TEST(ModelSelection, CancelRestoresEverything) {
    Fixture f("RB100", 0x41);
    const ConfigImage before = f.image;
    ModelSelection sel(f.image, f.board, true, f.smarTrunk);
    sel.ChooseModel(0);
    sel.ChooseBand(2);
    sel.SetServiceBox(true);
    sel.Cancel();
    EXPECT_EQ(f.image, before);
}

TEST(ModelSelection, CancelAfterDeclinedQuestionKeepsBoardData) {
    // Flags 0x00 leave the capability bit clear, so resets run at the first Ok. Decline and Cancel
    // must still bring back the device type, the board text and smarTrunk.
    Fixture f("RB180", 0x31, 0x00);
    f.image[off::DeviceType] = 3;
    f.board.Chars()[0x08] = '6';
    const ConfigImage before = f.image;
    const BoardDataBlock boardBefore = f.board;
    ModelSelection sel(f.image, f.board, false, f.smarTrunk);
    sel.ChooseModel(2);
    ASSERT_TRUE(sel.Ok().has_value());  // resets ran: capability bit clear
    sel.Decline();
    sel.Cancel();
    EXPECT_EQ(f.image, before);
    EXPECT_EQ(f.board, boardBefore);
    EXPECT_TRUE(f.smarTrunk);
}

TEST(ModelSelection, ClearedCapabilityBitResetsOnOkWithoutChange) {
    Fixture f("RB180", 0x31, 0x00);
    f.image[off::DeviceType] = 3;
    f.image[off::TrunkGroupCount] = 4;
    f.image[off::FunctionCodes] = 15;
    f.image[0x400] = 0x12;
    ModelSelection sel(f.image, f.board, false, f.smarTrunk);
    // No identity change means no question, yet the cleared capability bit still resets the device
    // type, the trunk group count, the function codes, the trunk entries and smarTrunk.
    EXPECT_FALSE(sel.Ok().has_value());
    EXPECT_EQ(f.image[off::DeviceType], 0);
    EXPECT_EQ(f.image[off::TrunkGroupCount], 1);
    EXPECT_EQ(f.image[off::FunctionCodes], 0xFF);
    EXPECT_EQ(f.image[0x400], 0xFF);
    EXPECT_FALSE(f.smarTrunk);
}

TEST(ModelSelection, ConfirmAppliesResetsAndKeyDefaults) {
    Fixture f("RB180", 0x31);
    f.image[off::KeyFunction1] = 11;
    f.image[off::DataChannel] = 2;
    ModelSelection sel(f.image, f.board, false, f.smarTrunk);
    // Going from RB180 to RB100 with 0x31 asks without a second text and keeps the test area.
    // After Decline, IdentityChanged is false but Ok asks again. Confirm keeps key function 1 and
    // resets the data channel reference.
    sel.ChooseModel(2);  // RB100 0x31: only the code changed
    auto q = sel.Ok();
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->secondTextId, 0);  // came from RB180
    EXPECT_FALSE(sel.ClearTestArea());
    sel.Decline();
    EXPECT_FALSE(sel.IdentityChanged());
    ASSERT_TRUE(sel.Ok().has_value());
    sel.Confirm();
    EXPECT_EQ(f.image[off::KeyFunction1], 11);
    EXPECT_EQ(f.image[off::DataChannel], 0);
}

TEST(ModelSelection, ServiceBoxFollowsCapabilityBit) {
    Fixture f("RB180", 0x31, 0x40);
    // The box shows only when the selection is built with service true. Ticking it means the
    // capability bit is clear, so flags 0x40 becomes 0x00.
    ModelSelection hidden(f.image, f.board, false, f.smarTrunk);
    EXPECT_FALSE(hidden.ServiceBoxVisible());
    ModelSelection sel(f.image, f.board, true, f.smarTrunk);
    EXPECT_FALSE(sel.ServiceBoxChecked());
    sel.SetServiceBox(true);
    EXPECT_EQ(f.image[off::Flags], 0x00);
}

TEST(ModelChange, ConversionAndTestArea) {
    struct Case {
        std::uint8_t from, to;
        bool clears;
        std::uint32_t firstRx;
    };
    // Going from 0x41 to 0x40 clears the test area, while 0x51 to 0x50 keeps it. Either way, the
    // first test-area receive frequency becomes 498.55000 or 415.05000.
    for (auto c : {Case{0x41, 0x40, true, 49855000}, Case{0x51, 0x50, false, 41505000}}) {
        Fixture f("RB100", c.from);
        f.image[off::TestArea + 0x70] = 0x12;  // beyond the six defaults
        // Channel 3 gets a set receive byte and byte 13 0xC5. Conversion turns byte 0 into 0xFF
        // and byte 13 into 0x35, keeping the low nibble, while byte 15 stays 0x22.
        f.image.Channel(3)[0] = 0x00;
        f.image.Channel(3)[13] = 0xC5;
        f.image.Channel(3)[15] = 0x22;
        ModelSelection sel(f.image, f.board, false, f.smarTrunk);
        sel.ChooseBand(c.to == 0x40 ? 5 : 3);
        ASSERT_TRUE(sel.Ok().has_value());
        sel.Confirm();
        EXPECT_EQ(f.image[off::FunctionCodes + 1], 0xFF);
        // Confirm reset this code to 0xFF, so 16 is written afterwards to see what conversion does
        // with it.
        f.image[off::FunctionCodes + 1] = 16;
        ConvertAfterModelChange(f.image, sel.ClearTestArea());
        EXPECT_EQ(sel.ClearTestArea(), c.clears);
        EXPECT_EQ(f.image[off::TestArea + 0x70], c.clears ? 0xFF : 0x12);
        EXPECT_EQ(DecodeFrequency(&f.image.Raw()[off::TestArea]), c.firstRx);
        EXPECT_EQ(f.image.Channel(3)[0], 0xFF);
        EXPECT_EQ(f.image.Channel(3)[13], 0x35);
        EXPECT_EQ(f.image.Channel(3)[15], 0x22);
        EXPECT_EQ(f.image[off::FunctionCodes + 1], 16);  // second generation keeps 14..17
    }
    // RB100 with 0x31 is first generation: function code 14 becomes 44 while 18 stays.
    Fixture first("RB100", 0x31);
    first.image[off::FunctionCodes + 2] = 14;
    first.image[off::FunctionCodes + 3] = 18;
    ConvertAfterModelChange(first.image, false);
    EXPECT_EQ(first.image[off::FunctionCodes + 2], 44);
    EXPECT_EQ(first.image[off::FunctionCodes + 3], 18);
}

}  // namespace
}  // namespace tarnwick
