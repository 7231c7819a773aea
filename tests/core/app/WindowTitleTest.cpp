/*
 * Checks BuildWindowTitle, which builds the title from the model code, the band byte and the file
 * name, against texts from the language table. It also checks the menu rules driven by the flags
 * and band bytes.
 */
#include <gtest/gtest.h>

#include "core/app/MenuRules.h"
#include "core/app/WindowTitle.h"
#include "core/text/LanguageTable.h"

namespace tarnwick {
namespace {

class WindowTitleTest : public ::testing::Test {
protected:
    // The built-in texts are loaded once for the suite from the build's bin folder. The expected
    // titles are built from the same text ids, so the wording of a language does not matter.
    static void SetUpTestSuite() {
        Texts().SetDirectory(TARNWICK_BIN_DIR);
        ASSERT_EQ(Texts().LoadBuiltIn(), LoadResult::Ok);
    }
    static std::string T(int id) { return Texts().Text(id); }
};

TEST_F(WindowTitleTest, NamesModelBandVariantAndFile) {
    ConfigImage img;
    img.SetModelCode("RB180");
    img[off::BandByte] = 0x41;
    // A known model shows its label and its band and variant texts in the first bracket, and the
    // file name follows in a second bracket.
    EXPECT_EQ(BuildWindowTitle(img, "a.dat"), T(3001001) + " [" + T(3005004) + "  " + T(3018001) +
                                                  " : " + T(3005015) + "(" + T(3019099) + ")] [" +
                                                  T(3018005) + " : a.dat ]");
}

TEST_F(WindowTitleTest, UnknownModelShowsCodeWithoutLabel) {
    ConfigImage img;
    img.SetModelCode("XY123");
    img[off::BandByte] = 0x70;
    // An unknown code is shown as it stands, followed by generic texts in place of a model label.
    EXPECT_EQ(BuildWindowTitle(img, "n"), T(3001001) + " [XY123 " + T(3005011) + "(" + T(3005017) +
                                              ")] [" + T(3018005) + " : n ]");
}

TEST(MenuRules, SignallingEntriesAndServiceEntry) {
    ConfigImage img;
    // Signalling entries need both flags 0x40 and band 0x21. Band 0x23, or flags 0xBF with bit
    // 0x40 clear, turns them off. The service entry shows with flags 0xBF, and only when the
    // second argument is true.
    img[off::Flags] = 0x40;
    img[off::BandByte] = 0x21;
    EXPECT_TRUE(SignallingEntriesEnabled(img));
    EXPECT_FALSE(ServiceEntryShown(img, true));
    img[off::BandByte] = 0x23;
    EXPECT_FALSE(SignallingEntriesEnabled(img));
    img[off::BandByte] = 0x21;
    img[off::Flags] = 0xBF;
    EXPECT_FALSE(SignallingEntriesEnabled(img));
    EXPECT_TRUE(ServiceEntryShown(img, true));
    EXPECT_FALSE(ServiceEntryShown(img, false));
}

}  // namespace
}  // namespace tarnwick
