#include <gtest/gtest.h>

#include <array>

#include "core/model/Tone.h"

namespace tarnwick {
namespace {

using Record = std::array<std::uint8_t, kRecordSize>;

// 145.12500 receive, no transmit frequency, no tones.
Record Channel() {
    return {0x00, 0x25, 0x51, 0x14, 0xFF, 0xFF, 0xFF, 0xFF,
            0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x3F, 0x07, 0x2F};
}

// Reads one slot's raw word, so stored bytes can be compared without going through the formatter.
std::array<std::uint8_t, 2> Word(const Record& rec, ToneSlot slot) {
    const std::size_t at = slot == ToneSlot::Decode ? 8 : 10;
    return {rec[at], rec[at + 1]};
}

TEST(Tone, FormatsStoredWords) {
    struct Case {
        std::uint8_t low, high;
        std::string shown;
    };
    const Case cases[] = {
        {0x9E, 0x02, "67.0"},       {0x0B, 0x04, "103.5"},
        {0x13, 0x28, "D023N"},      {0xEC, 0xA9, "D754I"},
        {0xEC, 0xA1, "D754I"},  // bit 3 is not looked at
        {0xEC, 0xE9, "D754I"},  // nor bit 6
        {0x98, 0x28, "D230N"},      {0x13, 0x00, "1.9"},
        {0xEC, 0x89, "3530.8"},  // without bit 5 it is no DCS code
        {0x00, 0xFF, NoToneText()},
    };
    // Each word is tried in both slots, which shows that formatting does not depend on which slot
    // holds it.
    for (const Case& c : cases) {
        for (ToneSlot slot : {ToneSlot::Decode, ToneSlot::Encode}) {
            Record rec = Channel();
            const std::size_t at = slot == ToneSlot::Decode ? 8 : 10;
            rec[at] = c.low;
            rec[at + 1] = c.high;
            EXPECT_EQ(FormatTone(ChannelRecord(rec.data()), slot), c.shown)
                << int(c.low) << " " << int(c.high);
        }
    }
}

TEST(Tone, EmptyChannelShowsNoTone) {
    Record rec = Channel();
    // A first receive byte of 0xFF marks the channel empty. Even a valid decode word then formats
    // as no tone.
    rec[0] = 0xFF;
    rec[8] = 0x9E;
    rec[9] = 0x02;
    EXPECT_EQ(FormatTone(ChannelRecord(rec.data()), ToneSlot::Decode), NoToneText());
}

TEST(Tone, ListOrder) {
    const auto& list = ToneListEntries();
    ASSERT_EQ(list.size(), 205u);
    EXPECT_EQ(list[0], "67.0");
    EXPECT_EQ(list[12], "100.0");
    EXPECT_EQ(list[38], "250.3");
    EXPECT_EQ(list[39], "D023N");
    EXPECT_EQ(list[121], "D754N");
    EXPECT_EQ(list[122], "D023I");
    EXPECT_EQ(list[204], "D754I");
}

TEST(Tone, EveryListEntryRoundTrips) {
    for (const std::string& entry : ToneListEntries()) {
        Record rec = Channel();
        StoreTone(ChannelRecord(rec.data()), ToneSlot::Encode, entry);
        EXPECT_EQ(FormatTone(ChannelRecord(rec.data()), ToneSlot::Encode), entry);
        // Storing into the encode slot must leave the decode word at the 0xFF 0xFF of the base
        // record.
        EXPECT_EQ(Word(rec, ToneSlot::Decode), (std::array<std::uint8_t, 2>{0xFF, 0xFF}));
    }
}

TEST(Tone, StoreFromText) {
    struct Case {
        std::string text;
        std::array<std::uint8_t, 2> word;
    };
    // Text that cannot be parsed clears the word to 0xFF 0xFF. A lone D leaves the earlier 0x11
    // 0x22, and a code without a trailing letter stores the same word as its N form.
    const Case cases[] = {
        {NoToneText(), {0xFF, 0xFF}}, {"D754I", {0xEC, 0xA9}}, {"D023N", {0x13, 0x28}},
        {"D023", {0x13, 0x28}},       {"69.3", {0xB5, 0x02}},  {"254.1", {0xED, 0x09}},
        {"", {0xFF, 0xFF}},           {"D", {0x11, 0x22}},  // too short for a code: left alone
        {"D9X1", {0xFF, 0xFF}},                             // not octal digits
        {"abc", {0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        Record rec = Channel();
        rec[8] = 0x11;
        rec[9] = 0x22;
        StoreTone(ChannelRecord(rec.data()), ToneSlot::Decode, c.text);
        EXPECT_EQ(Word(rec, ToneSlot::Decode), c.word) << c.text;
    }
}

TEST(Tone, NormalisesTypedText) {
    struct Case {
        const char* typed;
        const char* store;
    };
    // Short codes are padded with zeros and get N, so D2 becomes D200N; a code with too few digits
    // but a letter becomes empty. Values above the list are cut to 254.1, values below it are
    // raised to 67.0, and extra decimals are dropped. Lowercase d is refused.
    const Case cases[] = {
        {"", ""},
        {"D", "D"},
        {"D2", "D200N"},
        {"D23", "D230N"},
        {"D754", "D754N"},
        {"D023I", "D023I"},
        {"D023N", "D023N"},
        {"D2I", ""},
        {"300", "254.1"},
        {"254.15", "254.1"},
        {"50", "67.0"},
        {"66.99", "67.0"},
        {"103.55", "103.5"},
        {"69.3", "69.3"},
        {"7a", ""},
        {".", "67.0"},
        {"100.", "100.0"},
        {"d23", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NormaliseTypedTone(c.typed), c.store) << c.typed;
}

TEST(Tone, StoreTypedText) {
    struct Case {
        const char* typed;
        std::array<std::uint8_t, 2> word;
    };
    // The typed text is normalised before it is stored, as these words match FormatsStoredWords
    // and StoreFromText. D23 stores the D230N word, 300 the 254.1 word and 50 the 67.0 word. A
    // lone D keeps the old word, and bad text clears it.
    for (const Case& c :
         {Case{"D23", {0x98, 0x28}}, Case{"300", {0xED, 0x09}}, Case{"50", {0x9E, 0x02}},
          Case{"D", {0x11, 0x22}}, Case{"7a", {0xFF, 0xFF}}, Case{"", {0xFF, 0xFF}}}) {
        Record rec = Channel();
        rec[10] = 0x11;
        rec[11] = 0x22;
        StoreTypedTone(ChannelRecord(rec.data()), ToneSlot::Encode, c.typed);
        EXPECT_EQ(Word(rec, ToneSlot::Encode), c.word) << c.typed;
    }
}

TEST(Tone, CharacterFilter) {
    struct Case {
        char key;
        const char* soFar;
        char inserted;
    };
    // ToneInputCharacter returns the character to insert, upper-casing d, i and n, or '\0' to
    // refuse it. After a leading D it refuses 8 and 9, while backspace and tab pass through.
    const Case cases[] = {
        {'d', "", 'D'},  {'i', "D12", 'I'}, {'n', "D12", 'N'}, {'8', "D", '\0'},  {'9', "D1", '\0'},
        {'8', "1", '8'}, {'9', "", '9'},    {'.', "", '.'},    {'\b', "D", '\b'}, {'\t', "", '\t'},
        {'&', "", '\0'}, {'\'', "", '\0'},  {'a', "", '\0'},   {' ', "", '\0'},   {'-', "", '\0'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToneInputCharacter(c.key, c.soFar), c.inserted) << c.key << " " << c.soFar;
        // IsToneCharacter ignores the text so far, so it accepts 8 and 9 even where
        // ToneInputCharacter refuses them after a D.
        const bool digit89 = c.key == '8' || c.key == '9';
        EXPECT_EQ(IsToneCharacter(c.key), digit89 || c.inserted != '\0') << c.key;
    }
}

}  // namespace
}  // namespace tarnwick
