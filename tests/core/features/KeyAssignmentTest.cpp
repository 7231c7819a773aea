/*
 * Tests the list of functions offered for a programmable key, which varies with model code, band
 * byte and device type. KeyListCodes gives the codes as the list reads, and KeyCodeAt what each
 * position stores. KeyListPosition gives the position the list opens on for a stored code.
 * ApplyChannelBankRule decides from the second key's function whether channels 5 to 8 are usable,
 * and resets data and emergency channels that point into them.
 */
#include <gtest/gtest.h>

#include "../model/ModelTestSupport.h"
#include "core/features/KeyAssignment.h"

namespace tarnwick {
namespace {

using Codes = std::vector<std::uint8_t>;
using test::ImageWithIdentity;

// Builds an identity image for the model and band and sets the device type byte, which the
// long-list cases give as 4.
ConfigImage Radio(const char* code, std::uint8_t band, std::uint8_t device = 0) {
    ConfigImage img = ImageWithIdentity(code, band);
    img[off::DeviceType] = device;
    return img;
}

TEST(KeyAssignment, ListFormsAndWhatEachPositionStores) {
    struct Case {
        const char* name;
        ConfigImage image;
        Codes shown;   // the list as it reads
        Codes stored;  // what each position stores
    };
    // In the short RA100 list the last entry reads as 10 but stores 11, so the shown and stored
    // lists can differ; every other form stores exactly what it shows.
    const Case cases[] = {
        {"short, channels 5-8",
         Radio("RB180", 0x33),
         {4, 5, 6, 7, 8, 9, 11, 10},
         {4, 5, 6, 7, 8, 9, 11, 10}},
        {"short", Radio("RA100", 0x13), {4, 5, 6, 7, 8, 9, 10}, {4, 5, 6, 7, 8, 9, 11}},
        {"normal",
         Radio("RA100", 0x11),
         {4, 5, 6, 7, 8, 9, 16, 17, 21, 10},
         {4, 5, 6, 7, 8, 9, 16, 17, 21, 10}},
        {"normal, channels 5-8",
         Radio("RA100", 0x10),
         {4, 5, 6, 7, 8, 9, 16, 17, 21, 11, 10},
         {4, 5, 6, 7, 8, 9, 16, 17, 21, 11, 10}},
        {"long",
         Radio("RB100", 0x31, 4),
         {4, 5, 6, 7, 8, 9, 16, 17, 21, 18, 10},
         {4, 5, 6, 7, 8, 9, 16, 17, 21, 18, 10}},
        {"long, channels 5-8",
         Radio("RA180", 0x31, 4),
         {4, 5, 6, 7, 8, 9, 16, 17, 21, 18, 11, 10},
         {4, 5, 6, 7, 8, 9, 16, 17, 21, 18, 11, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyListCodes(c.image), c.shown) << c.name;
        Codes stored;
        for (int p = 0; p < static_cast<int>(c.shown.size()); ++p)
            stored.push_back(KeyCodeAt(c.image, p));
        EXPECT_EQ(stored, c.stored) << c.name;
    }
}

TEST(KeyAssignment, ListOpensOnThePositionOfTheCode) {
    struct Case {
        ConfigImage image;
        std::uint8_t code;
        int position;
    };
    // A code missing from the list opens on the entry that stores 10, so 0 on the RA100 with band
    // 0x11 gives position 9. Where no entry stores 10, as in the short RA100 list, the result is
    // -1.
    const Case cases[] = {
        {Radio("RB180", 0x33), 11, 6},     {Radio("RA100", 0x11), 11, 9},
        {Radio("RA180", 0x31, 4), 11, 10}, {Radio("RB100", 0x31, 4), 18, 9},
        {Radio("RA100", 0x11), 21, 8},     {Radio("RA100", 0x10), 0, 10},
        {Radio("RA100", 0x11), 0, 9},      {Radio("RB100", 0x31, 4), 3, 10},
        {Radio("RA100", 0x13), 0, -1},     {Radio("RA100", 0x13), 17, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyListPosition(c.image, c.code), c.position) << int(c.code);
}

TEST(KeyAssignment, NamesOfCodes) {
    const ConfigImage eight = Radio("RB180", 0x31), four = Radio("RA100", 0x11);
    // Codes missing from the RA100's list, 11 and 2, share one text ID, and 11 gives the token
    // none.
    EXPECT_EQ(KeyNameTextId(eight, 11), 1001073);
    EXPECT_EQ(KeyNameTextId(four, 11), 1001023);
    EXPECT_EQ(KeyNameTextId(four, 18), 3017055);
    EXPECT_EQ(KeyNameTextId(four, 2), 1001023);
    EXPECT_EQ(KeyToken(eight, 8), "high_low_power");
    EXPECT_EQ(KeyToken(four, 11), "none");
}

TEST(KeyAssignment, ChannelBankFollowsFunctionEleven) {
    struct Case {
        const char* code;
        std::uint8_t band, key1, key2, data, emergency;
        bool usable;
        std::uint8_t dataAfter, emergencyAfter;
    };
    // On the RB180, channels 5 to 8 are usable only with function 11 on the second key. Otherwise
    // data channel 6 and emergency channel 7 are reset to 0, while 3 and 4 are kept. The RA100 has
    // no such bank, so its bytes are left untouched.
    const Case cases[] = {
        {"RB180", 0x31, 6, 10, 6, 7, false, 0, 0},
        {"RB180", 0x31, 6, 11, 6, 7, true, 6, 7},
        {"RB180", 0x31, 6, 10, 3, 4, false, 3, 4},
        {"RA100", 0x11, 6, 10, 6, 7, false, 6, 7},
    };
    for (const Case& c : cases) {
        ConfigImage img = Radio(c.code, c.band);
        img[off::KeyFunction1] = c.key1;
        img[off::KeyFunction2] = c.key2;
        img[off::DataChannel] = c.data;
        img[off::EmergencyChannel] = c.emergency;
        EXPECT_EQ(ApplyChannelBankRule(img), c.usable) << c.code << int(c.key2);
        EXPECT_EQ(img[off::DataChannel], c.dataAfter) << c.code << int(c.key2);
        EXPECT_EQ(img[off::EmergencyChannel], c.emergencyAfter) << c.code << int(c.key2);
    }
}

}  // namespace
}  // namespace tarnwick
