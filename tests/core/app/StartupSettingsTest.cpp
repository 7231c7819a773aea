/*
 * Tests the startup helpers: matching the service command line exactly, the restricted-variant
 * check on a code string, choosing the data folder, probing a folder for write access, and moving
 * the model identity between the image and an eight-byte setting string. The folder tests build
 * throwaway trees under the temp directory and remove them at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/app/StartupSettings.h"

namespace tarnwick {
namespace {

TEST(StartupSettings, ServiceCommandLineMustMatchExactly) {
    struct Case {
        std::vector<std::string> args;
        bool on;
    };
    // Only these two exact arguments, in this case and with nothing more, turn service mode on.
    // Joining them, lowercasing them, adding a file or dropping one all fail.
    const Case cases[] = {
        {{"Pumcqymm", "Lrfyfdlqh"}, true},
        {{"Pumcqymm Lrfyfdlqh"}, false},
        {{"pumcqymm", "lrfyfdlqh"}, false},
        {{"Pumcqymm", "Lrfyfdlqh", "x.dat"}, false},
        {{"Pumcqymm"}, false},
        {{}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsServiceCommandLine(c.args), c.on) << c.args.size();
}

TEST(StartupSettings, RestrictedVariantNeedsFourInFifthAndSixth) {
    // Index 4 and index 5 must both be '4', and anything after index 5 is ignored. Strings shorter
    // than six characters fail.
    EXPECT_TRUE(IsRestrictedVariant("000044"));
    EXPECT_TRUE(IsRestrictedVariant("123344x"));
    EXPECT_FALSE(IsRestrictedVariant("000040"));
    EXPECT_FALSE(IsRestrictedVariant("000004"));
    EXPECT_FALSE(IsRestrictedVariant("444400"));
    EXPECT_FALSE(IsRestrictedVariant("00004"));
    EXPECT_FALSE(IsRestrictedVariant(""));
}

TEST(StartupSettings, DataFolderKeepsSavedAndDefaultsBesideProgram) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / "tarnwick-datafolder-test";
    fs::remove_all(base);
    fs::create_directories(base);
    // A saved folder is returned unchanged, even when it does not exist.
    EXPECT_EQ(ResolveDataFolder("/no/such/folder", base.string(), "/fallback"), "/no/such/folder");
    // With nothing saved, a Data folder beside the program is created and returned.
    EXPECT_EQ(ResolveDataFolder("", base.string(), "/fallback"), (base / "Data").string());
    EXPECT_TRUE(fs::is_directory(base / "Data"));
    // A program folder that cannot hold a Data folder falls back.
    const fs::path file = base / "plainfile";
    { std::ofstream(file) << 'x'; }
    // Here the program path is a plain file, so no Data folder can be made beneath it.
    EXPECT_EQ(ResolveDataFolder("", file.string(), "/fallback"), "/fallback");
    // An installed program (language files in ../share/tarnwick) keeps nothing beside itself.
    fs::create_directories(base / "usr" / "bin");
    fs::create_directories(base / "usr" / "share" / "tarnwick");
    { std::ofstream(base / "usr" / "share" / "tarnwick" / "Common.lng") << 'x'; }
    // A program tree with ../share/tarnwick/Common.lng counts as installed. It gets the fallback,
    // and no Data folder is created beside it.
    EXPECT_EQ(ResolveDataFolder("", (base / "usr" / "bin").string(), "/fallback"), "/fallback");
    EXPECT_FALSE(fs::exists(base / "usr" / "bin" / "Data"));
    fs::remove_all(base);
}

#ifndef _WIN32  // symbolic links need privileges on Windows
// The probe of a folder neither follows a link planted at a fixed name nor leaves a file.
TEST(StartupSettings, WriteProbeFollowsNoPlantedLink) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / "tarnwick-probe-test";
    fs::remove_all(base);
    fs::create_directories(base / "Data");
    const fs::path victim = base / "victim";
    { std::ofstream(victim) << "precious"; }
    // The link sits at the probe's own file name and points at a file outside the folder.
    fs::create_symlink(victim, base / "Data" / ".tarnwick-write-probe");
    // The probe must still report the folder writable, and it must leave the victim's text
    // untouched.
    EXPECT_TRUE(FolderWritable((base / "Data").string()));
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
    // Afterwards the folder must hold exactly one entry, the planted link, so the probe leaves no
    // file of its own behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(base / "Data"), fs::directory_iterator()), 1);
    fs::remove_all(base);
}
#endif

TEST(StartupSettings, ModelIdentityFromSetting) {
    struct Case {
        std::string setting;
        bool service;
        std::string code;
        std::uint8_t band, flags;
    };
    // An empty or short setting leaves the default code with band 0x31. An eight-byte setting
    // supplies the five-character code and the band byte, but its flags byte is applied only in
    // service mode, and otherwise the flags stay 0xFF. Byte 0x3C7 reads 0xFF after every load.
    const Case cases[] = {
        {"", false, "RB100", 0x31, 0xFF},
        {"RA18", false, "RB100", 0x31, 0xFF},
        {std::string("RB180\x41\x3F\x12", 8), false, "RB180", 0x41, 0xFF},
        {std::string("RB180\x41\x3F\x12", 8), true, "RB180", 0x41, 0x3F},
    };
    for (const auto& c : cases) {
        ConfigImage img;
        LoadModelIdentity(img, c.setting, c.service);
        EXPECT_EQ(img.ModelCode(), c.code) << c.setting;
        EXPECT_EQ(img[off::BandByte], c.band) << c.setting;
        EXPECT_EQ(img[off::Flags], c.flags) << c.setting;
        EXPECT_EQ(img[0x3C7], 0xFF) << c.setting;
    }
}

TEST(StartupSettings, ModelSettingRoundTripsEightBytes) {
    ConfigImage img;
    img.SetModelCode("RA180");
    img[off::BandByte] = 0x23;
    img[off::Flags] = 0x40;
    img[0x3C7] = 0x99;
    // The round trip in service mode covers the bytes from ModelCode up to, but not including,
    // 0x3C7. The 0x99 written there is not expected back.
    const std::string s = ModelSettingFromImage(img);
    ASSERT_EQ(s.size(), 8u);
    ConfigImage back;
    LoadModelIdentity(back, s, true);
    EXPECT_TRUE(std::equal(img.Raw().begin() + off::ModelCode, img.Raw().begin() + 0x3C7,
                           back.Raw().begin() + off::ModelCode));
}

}  // namespace
}  // namespace tarnwick
