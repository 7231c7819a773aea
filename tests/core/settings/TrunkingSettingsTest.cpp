/*
 * Checks the function port, trunk row and board settings of an RB180 image. The fixture builds the
 * blank image itself so that it keeps the `BoardDataBlock` that `MakeBlankImage` fills. It loads
 * the built-in texts once per suite and wraps lookups by name for image settings and board
 * settings. Tests cover how the device type fixes port lines and opens trunk rows, which values
 * each port accepts, trunk row fields by name and offset, and board fields in stored and shown
 * form.
 */
#include <gtest/gtest.h>

#include "core/model/BlankImage.h"
#include "core/settings/BoardSetting.h"
#include "core/settings/Setting.h"
#include "core/text/LanguageTable.h"
#include "core/trunking/FunctionPort.h"
#include "core/trunking/TrunkTable.h"

namespace tarnwick {
namespace {

using Status = SetResult::Status;

class TrunkingSettings : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Texts().SetDirectory(TARNWICK_BIN_DIR);
        ASSERT_EQ(Texts().LoadBuiltIn(), LoadResult::Ok);
    }
    TrunkingSettings() {
        img_.SetModelCode("RB180");
        img_[off::BandByte] = 0x31;
        // 0x40 in the flags byte is the capability bit; without it the device type setting is
        // unavailable, as the end of the device type test checks.
        img_[off::Flags] = 0x40;
        MakeBlankImage(img_, board_);
    }
    SetResult Set(const char* name, std::string_view value) {
        const Setting* s = FindSetting(name);
        EXPECT_TRUE(s) << name;
        return s ? s->set(*s, img_, value) : SetResult{Status::Refused, ""};
    }
    std::string Get(const char* name) {
        const Setting* s = FindSetting(name);
        return s ? s->get(*s, img_) : "?";
    }
    bool Available(const char* name) { return IsAvailable(*FindSetting(name), img_); }
    SetResult SetBoard(const char* name, std::string_view value) {
        const BoardSetting* s = FindBoardSetting(name);
        EXPECT_TRUE(s) << name;
        return s ? s->set(*s, board_, value) : SetResult{Status::Refused, ""};
    }
    std::string GetBoard(const char* name) {
        const BoardSetting* s = FindBoardSetting(name);
        return s->get(*s, board_);
    }
    ConfigImage img_;
    BoardDataBlock board_;
};

TEST_F(TrunkingSettings, DeviceTypeRunsTheDialogsRules) {
    EXPECT_TRUE(Available("function_port.port3"));
    EXPECT_FALSE(Available("trunk.1.1.rx"));
    // With 3 groups stored, the device opens rows up to group 3 row 16 but none in group 4.
    img_[off::TrunkGroupCount] = 3;
    EXPECT_EQ(Set("function_port.device_type", "3").status, Status::Stored);
    EXPECT_EQ(img_[off::DeviceType], 3);
    // A device writes its own lines into the ports: port 1 now reads 38 and port 4 none.
    EXPECT_EQ(Get("function_port.port1"), "38");
    EXPECT_EQ(Get("function_port.port4"), "none");
    EXPECT_FALSE(Available("function_port.port3")) << "a device fixes its lines";
    EXPECT_TRUE(Available("trunk.3.16.rx"));
    EXPECT_FALSE(Available("trunk.4.1.rx"));
    EXPECT_FALSE(Available("trunk.1.1.tx")) << "an empty row takes only a receive frequency";

    EXPECT_EQ(Set("function_port.device_type", "1").status, Status::Stored);
    // Switching to device type 1 lowers the stored group count from 3 to 1.
    EXPECT_EQ(img_[off::TrunkGroupCount], 1) << "OK without a board";
    EXPECT_FALSE(Available("function_port.ignition_sense"));
    EXPECT_EQ(Set("function_port.device_type", "5").status, Status::Refused);

    img_[off::Flags] = 0;
    EXPECT_FALSE(Available("function_port.device_type"));
}

TEST_F(TrunkingSettings, LinesTakeOnlyWhatTheirListOffers) {
    const struct {
        const char* name;
        const char* value;
        Status status;
    } cases[] = {
        {"function_port.port3", "9", Status::Stored},
        {"function_port.port4", "9", Status::Refused},
        {"function_port.port4", "0", Status::Refused},
        {"function_port.port2", "0", Status::Stored},
        {"function_port.port5", "40", Status::Refused},
        {"function_port.port5", "14", Status::Stored},
        {"function_port.port5", "none", Status::Stored},
        {"function_port.port6", "x", Status::Refused},
    };
    // The cases share one image and run in order, so each sees what the earlier ones left. Port
    // 2's 0 is what makes port 1 read 38 afterwards, and port 5 ends at none after 14.
    for (const auto& c : cases)
        EXPECT_EQ(Set(c.name, c.value).status, c.status) << c.name << "=" << c.value;
    EXPECT_EQ(Get("function_port.port1"), "38") << "the busy line brings the control line";
    EXPECT_EQ(img_[off::FunctionCodes + 4], kNoFunction);
}

TEST_F(TrunkingSettings, TrunkRowsByName) {
    Set("function_port.device_type", "3");
    // The receive frequency is filled out to five decimals and decode D23 is completed to D230N;
    // both count as adjusted.
    EXPECT_EQ(Set("trunk.1.1.rx", "450.12").status, Status::Adjusted);
    EXPECT_EQ(Get("trunk.1.1.rx"), "450.12000");
    EXPECT_EQ(Set("trunk.1.1.tx", "455.12500").status, Status::Stored);
    EXPECT_EQ(Set("trunk.1.1.decode", "D23").status, Status::Adjusted);
    EXPECT_EQ(Get("trunk.1.1.decode"), "D230N");
    EXPECT_EQ(Set("trunk.1.1.beat_shift", "on").status, Status::Stored);
    // For group 1 row 1, beat shift is bit 0x01 of byte 0x40C, and low power clears bit 0x20 of
    // byte 0x40D.
    EXPECT_EQ(img_[0x40C] & 0x01, 0x01);
    EXPECT_EQ(Set("trunk.1.1.power", "low").status, Status::Stored);
    EXPECT_EQ(img_[0x40D] & 0x20, 0);
    EXPECT_EQ(Set("trunk.1.1.bandwidth", "wide").status, Status::Stored);
    EXPECT_EQ(Set("trunk.1.1.rx", "4x").status, Status::Refused);
    // The offsets fit 16-byte rows from 0x400 in group-then-row order. Group 4 row 16 is row 63:
    // 0x400 + 63 * 16 + 0x0C = 0x7FC. Group 3 row 16 is row 47, whose receive frequency starts at
    // 0x400 + 47 * 16 = 0x6F0.
    EXPECT_EQ(FindSetting("trunk.4.16.beat_shift")->offset, 0x7FCu);
    EXPECT_EQ(SettingAt(0x6F0)->name, "trunk.3.16.rx");
}

TEST_F(TrunkingSettings, BoardFieldsByName) {
    // Board settings need a device; writing device type 3 straight into the byte is enough to open
    // them.
    EXPECT_FALSE(BoardSettingsAvailable(img_));
    img_[off::DeviceType] = 3;
    EXPECT_TRUE(BoardSettingsAvailable(img_));
    const struct {
        const char* name;
        const char* value;
        Status status;
        const char* shown;
    } cases[] = {
        {"board.primary_code", "1234", Status::Stored, "1234"},
        {"board.primary_code", "12", Status::Adjusted, "0000"},
        {"board.primary_code", "12345", Status::Refused, "0000"},
        {"board.system_id", "45", Status::Adjusted, "31"},
        {"board.system_tone", "9", Status::Adjusted, "6"},
        {"board.lower_block", "0100", Status::Stored, "0100"},
        {"board.upper_block", "0200", Status::Adjusted, "0119"},
        {"board.radio_kill", "enable", Status::Stored, "enable"},
        {"board.automatic_ptt", "on", Status::Refused, "enable"},
        {"board.busy_channel_detect", "carrier", Status::Stored, "carrier"},
        {"board.speed_dial.A", "12345", Status::Stored, "12345"},
        {"board.code.15", "042", Status::Adjusted, ""},
    };
    // The cases share one board and run in order, so a refused value leaves the previous one
    // showing: after 12345 is refused, the primary code still reads 0000 from the adjusted 12.
    // Adjusted values show where they landed, such as system id 45 to 31 and upper block 0200 to
    // 0119.
    for (const auto& c : cases) {
        EXPECT_EQ(SetBoard(c.name, c.value).status, c.status) << c.name << "=" << c.value;
        EXPECT_EQ(GetBoard(c.name), c.shown) << c.name;
    }
    EXPECT_EQ(board_.Chars().substr(0x40, 4), "0001");
    // Speed dial A sits 160 characters past 0xA8 in 16 characters, with the digits at the right
    // end and the rest filled with F.
    EXPECT_EQ(board_.Chars().substr(0xA8 + 160, 16), "FFFFFFFFFFF12345");
    // A choice's shown text comes from the loaded language table, which is why the suite loads the
    // built-in texts.
    EXPECT_EQ(ShownText(*FindBoardSetting("board.busy_channel_detect"), "carrier"),
              Texts().Text(3013029));
}

}  // namespace
}  // namespace tarnwick
