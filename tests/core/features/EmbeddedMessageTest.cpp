#include <gtest/gtest.h>

#include <algorithm>

#include "core/features/EmbeddedMessage.h"
#include "core/settings/Setting.h"

namespace tarnwick {
namespace {

// True when the 32 bytes from the given offset, one message line, are all 0xFF.
bool AllFF(const ConfigImage& image, std::size_t from) {
    return std::all_of(image.Raw().begin() + from, image.Raw().begin() + from + 32,
                       [](std::uint8_t b) { return b == 0xFF; });
}

TEST(EmbeddedMessage, LinesAreLeftAlignedAndPaddedWithFF) {
    ConfigImage image;
    // The 0x41 fill shows that every byte the store leaves behind was written by it, not left
    // over.
    image.Fill(0x300, 0x340, 0x41);
    const std::string full(32, 'Z');
    EXPECT_EQ(StoreMessageLine(image, 1, full), full);
    EXPECT_TRUE(std::all_of(image.Raw().begin() + 0x300, image.Raw().begin() + 0x320,
                            [](std::uint8_t b) { return b == 'Z'; }));
    // Space, tilde and 0x7F are accepted: the five text bytes go to 0x320 to 0x324, and 0x325 to
    // 0x33F become 0xFF.
    EXPECT_EQ(StoreMessageLine(image, 2, "HI ~\x7F"), "HI ~\x7F");
    EXPECT_EQ(image[0x320], 'H');
    EXPECT_EQ(image[0x324], 0x7F);
    EXPECT_EQ(image[0x325], 0xFF);
    EXPECT_EQ(image[0x33F], 0xFF);
    EXPECT_EQ(MessageLineText(image, 2), "HI ~\x7F");
}

TEST(EmbeddedMessage, ACharacterOutsideTheRadiosSetEmptiesOnlyThatLine) {
    for (const char* bad : {"CAF\xC3\xA9", "TAB\tHERE", "\xFF", "ok\x1F"}) {
        ConfigImage image;
        StoreMessageLine(image, 2, "KEPT");
        EXPECT_EQ(StoreMessageLine(image, 1, bad), "") << bad;
        EXPECT_TRUE(AllFF(image, 0x300)) << bad;
        EXPECT_EQ(MessageLineText(image, 2), "KEPT");
    }
}

// Reading stops at the first 0xFF, so the 'B' after it is never shown.
TEST(EmbeddedMessage, ShownUpToTheFirstFF) {
    ConfigImage image;
    image[0x300] = 'A';
    image[0x301] = 0xFF;
    image[0x302] = 'B';
    EXPECT_EQ(MessageLineText(image, 1), "A");
    EXPECT_EQ(MessageLineText(image, 2), "");
}

TEST(MessageSettings, SetAppliesTheLineRule) {
    using S = SetResult::Status;
    struct Case {
        const char* name;
        std::string value;
        S status;
        std::string shown;
    };
    // 33 characters are refused outright, whereas a refused character gives Adjusted because the
    // line is still stored, empty.
    for (const Case& c :
         {Case{"message.line1", "FLEET 7", S::Stored, "FLEET 7"},
          Case{"message.line2", std::string(32, '#'), S::Stored, std::string(32, '#')},
          Case{"message.line1", std::string(33, '#'), S::Refused, ""},
          Case{"message.line2", "CAF\xC3\xA9", S::Adjusted, ""},
          Case{"message.line1", "", S::Stored, ""}}) {
        ConfigImage image;
        const Setting* s = FindSetting(c.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->set(*s, image, c.value).status, c.status) << c.value;
        EXPECT_EQ(s->get(*s, image), c.shown) << c.value;
    }
}

}  // namespace
}  // namespace tarnwick
