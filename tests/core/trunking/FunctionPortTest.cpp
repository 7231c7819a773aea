/*
 * Tests the function port editor. It works on the bytes at off::FunctionCodes, one per port for
 * kFunctionPorts ports, together with the device type and the ignition-sense byte. Choosing or
 * reopening a device type writes that device's preset over the port bytes. The offer lists and
 * names are computed from the model, the band and the current bytes. Finishing clears settings
 * that the chosen device cannot keep. Names are compared against the loaded language table, so the
 * texts are loaded once for the suite.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/model/BlankImage.h"
#include "core/text/LanguageTable.h"
#include "core/trunking/FunctionPort.h"

namespace tarnwick {
namespace {

using Codes = std::vector<std::uint8_t>;

class FunctionPortTest : public ::testing::Test {
protected:
    // Runs once before all tests in the suite; FunctionName and T both read the shared table.
    static void SetUpTestSuite() {
        Texts().SetDirectory(TARNWICK_BIN_DIR);
        ASSERT_EQ(Texts().LoadBuiltIn(), LoadResult::Ok);
    }
    // Sets the model code, band and flags before MakeBlankImage, so the blank values follow that
    // model. The board block it also fills is discarded.
    static ConfigImage Blank(const char* model, std::uint8_t band) {
        ConfigImage img;
        img.SetModelCode(model);
        img[off::BandByte] = band;
        img[off::Flags] = 0x40;
        BoardDataBlock board;
        MakeBlankImage(img, board);
        return img;
    }
    // Copies the port bytes so that whole assignments can be compared at once.
    static Codes Ports(const ConfigImage& img) {
        return Codes(img.Raw().begin() + off::FunctionCodes,
                     img.Raw().begin() + off::FunctionCodes + kFunctionPorts);
    }
    static std::string T(int id) { return Texts().Text(id); }
};

TEST_F(FunctionPortTest, EachDeviceTypeWritesItsLineAssignment) {
    const struct {
        int type;
        Codes ports;
        bool ignition;
    } cases[] = {
        {0, {255, 255, 255, 255, 255, 255, 255, 255}, true},
        {1, {255, 255, 3, 2, 33, 10, 13, 37}, false},
        {2, {255, 255, 3, 2, 33, 10, 13, 37}, false},
        {3, {38, 0, 44, 255, 255, 255, 255, 255}, true},
        {4, {255, 255, 37, 43, 39, 40, 41, 42}, true},
    };
    for (const auto& c : cases) {
        ConfigImage img = Blank("RB180", 0x31);
        // Pre-filled values show that every type overwrites port 4. They also show that the
        // ignition byte is kept for types 0, 3 and 4.
        img[off::FunctionCodes + 3] = 9;
        img[off::FunctionPortExtra] = 1;
        ChooseDeviceType(img, c.type);
        EXPECT_EQ(Ports(img), c.ports) << c.type;
        EXPECT_EQ(img[off::DeviceType], c.type);
        EXPECT_EQ(PortsEditable(img), c.type == 0);
        EXPECT_EQ(IgnitionSenseAvailable(img), c.ignition);
        EXPECT_EQ(img[off::FunctionPortExtra], c.ignition ? 1 : 0) << "types 1 and 2 clear it";
    }
}

TEST_F(FunctionPortTest, OpeningReappliesADevicePresetAndSettlesUnsetBytes) {
    ConfigImage img = Blank("RB180", 0x31);
    img[off::DeviceType] = 4;
    img[off::FunctionCodes + 2] = 9;
    img[off::FunctionPortExtra] = 0xFF;
    // Reopening with device 4 rewrites its preset over the stray 9 and settles the 0xFF ignition
    // byte to 0.
    OpenFunctionPort(img);
    EXPECT_EQ(Ports(img), (Codes{255, 255, 37, 43, 39, 40, 41, 42}));
    EXPECT_EQ(img[off::FunctionPortExtra], 0);

    img[off::DeviceType] = 0xFF;
    img[off::FunctionCodes] = 9;
    OpenFunctionPort(img);
    // An unset device type (0xFF) is taken as type 0.
    EXPECT_EQ(img[off::DeviceType], 0);
    EXPECT_EQ(img[off::FunctionCodes], 9) << "without a device the lines stay as stored";
}

TEST_F(FunctionPortTest, ListsLeaveOutCodesOfOtherLinesAndLineBoundCodes) {
    ConfigImage img = Blank("RB100", 0x31);  // no group B functions
    img[off::FunctionCodes + 2] = 3;
    img[off::FunctionCodes + 4] = 33;
    const Codes port1 = OfferedFunctions(img, 1);
    // Codes 3 and 33, held by ports 3 and 5, are left out of port 1's list.
    EXPECT_EQ(port1, (Codes{1, 2, 4, 5, 6, 7, 8, 9, 10, 13, 32, 34, 35, 36, 37, 38, 48}));
    const Codes port2 = OfferedFunctions(img, 2);
    EXPECT_EQ(port2.front(), 0);
    // Port 2's list starts with 0 and never includes 38.
    EXPECT_EQ(std::count(port2.begin(), port2.end(), 38), 0);
    const Codes port3 = OfferedFunctions(img, 3);
    EXPECT_EQ(std::count(port3.begin(), port3.end(), 3), 1) << "its own code stays offered";

    ConfigImage second = Blank("RB180", 0x31);
    const Codes withGroups = OfferedFunctions(second, 4);
    // On an RB180, codes 14 to 17 appear at list positions 8 to 11.
    EXPECT_EQ(Codes(withGroups.begin() + 8, withGroups.begin() + 12), (Codes{14, 15, 16, 17}));
}

TEST_F(FunctionPortTest, NamesAndTheEntryAListOpensOn) {
    ConfigImage img = Blank("RB100", 0x31);
    // The name is built from language texts. Unknown codes, and device codes without a device,
    // fall back to text 1001023.
    EXPECT_EQ(FunctionName(img, 1), T(3017025) + T(3017019));
    EXPECT_EQ(FunctionName(img, 5), T(3006005)) << "no group caption on a first-generation radio";
    EXPECT_EQ(FunctionName(img, 32), T(3006021) + T(3017021));
    EXPECT_EQ(FunctionName(img, 200), T(1001023));
    EXPECT_EQ(FunctionName(img, 12), T(1001023));
    EXPECT_EQ(FunctionName(img, 40), T(1001023)) << "device lines have no name without a device";
    img[off::FunctionCodes] = 200;
    // A stored code that has no entry in the list is reported as kNoFunction.
    EXPECT_EQ(ListedFunction(img, 1), kNoFunction);

    ConfigImage second = Blank("RA100", 0x10);
    // On this model and band, names gain a prefix text followed by a space.
    EXPECT_EQ(FunctionName(second, 5), T(1001075) + " " + T(3006005) + T(3017019));
    EXPECT_EQ(FunctionName(second, 14), T(1001077) + " " + T(3006005) + T(3017019));
    ChooseDeviceType(second, 4);
    // Once device 4 is chosen, code 40 gets a name.
    EXPECT_EQ(FunctionName(second, 40), T(3017049) + T(3017021));
}

TEST_F(FunctionPortTest, TrunkingControlAndBusyLinesGoTogether) {
    ConfigImage img = Blank("RB180", 0x31);
    // Trunk control and busy are paired between ports 1 and 2. Choosing either one sets the other
    // port to its partner, while any other code changes only its own port.
    ChooseFunction(img, 1, kTrunkControl);
    EXPECT_EQ(img[off::FunctionCodes + 1], kTrunkBusy);
    img[off::FunctionCodes] = 0xFF;
    ChooseFunction(img, 2, kTrunkBusy);
    EXPECT_EQ(img[off::FunctionCodes], kTrunkControl);
    ChooseFunction(img, 3, 9);
    EXPECT_EQ(img[off::FunctionCodes + 2], 9);
}

TEST_F(FunctionPortTest, OkDropsPublicAddressKeysAndTheGroupCountWithoutABoard) {
    ConfigImage img = Blank("RB180", 0x31);
    img[off::KeyFunction1] = 18;
    img[off::KeyFunction2] = 18;
    img[off::TrunkGroupCount] = 3;
    ChooseDeviceType(img, 3);
    // With device 3, a public address key code of 18 becomes 10 and the group count is kept.
    EXPECT_TRUE(FinishFunctionPort(img));
    EXPECT_EQ(img[off::KeyFunction1], 10);
    EXPECT_EQ(img[off::TrunkGroupCount], 3) << "a board keeps its group count";

    ChooseDeviceType(img, 4);
    img[off::KeyFunction2] = 18;
    // With device 4, finishing reports false, leaves key 2 at 18 and resets the group count to 1.
    EXPECT_FALSE(FinishFunctionPort(img));
    EXPECT_EQ(img[off::KeyFunction2], 18);
    EXPECT_EQ(img[off::TrunkGroupCount], 1);
}

}  // namespace
}  // namespace tarnwick
