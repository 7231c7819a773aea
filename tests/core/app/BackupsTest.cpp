/*
 * Tests the backup helpers. BackupFileName builds a name from the image's model code and the local
 * time, BackupsFolder joins "Backups" onto a data folder, and SaveBackup writes an image under a
 * name that no existing entry holds. The fixture pins TZ to UTC for each test, so the fixed
 * timestamp formats the same on every machine, and puts the caller's TZ back afterwards. Each test
 * works in a per-process temp folder that SetUp and TearDown both wipe.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/app/Backups.h"
#include "core/model/DataFile.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// 2026-03-04 05:06:07 UTC
constexpr std::time_t kWhen = 1772600767;

// Sets (or with null, removes) the time zone the C library's local time follows.
void SetTimeZone(const char* zone) {
#ifdef _WIN32
    // Windows has no unsetenv, so an empty value is passed instead to remove the variable, and
    // _tzset makes the C runtime reread it.
    _putenv_s("TZ", zone ? zone : "");
    _tzset();
#else
    if (zone)
        setenv("TZ", zone, 1);
    else
        unsetenv("TZ");
    // Without tzset, localtime could keep following the zone it read earlier.
    tzset();
#endif
}

class BackupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An unset TZ leaves savedTz_ empty, so TearDown removes TZ again instead of setting it to
        // some value.
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        SetTimeZone("UTC");
        // The process id keeps concurrent test runs apart, and the first removal clears anything
        // left by a run that crashed.
        dir_ = fs::temp_directory_path() / ("tarnwick-backups-" + std::to_string(getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        // With nothing saved, null removes TZ, which restores the caller's original state.
        SetTimeZone(savedTz_ ? savedTz_->c_str() : nullptr);
    }
    fs::path dir_;
    std::optional<std::string> savedTz_;
};

TEST_F(BackupsTest, NameHoldsModelAndLocalTime) {
    ConfigImage image;
    image.SetModelCode("RB180");
    EXPECT_EQ(BackupFileName(image, kWhen), "RB180-2026-03-04-050607.dat");
    // Each of '/', '.', '\\' and ':' becomes one underscore while 'R' stays, so a code read from
    // the radio cannot leave the folder or form a bad name.
    image.SetModelCode("R/.\\:");  // from the cable: anything
    EXPECT_EQ(BackupFileName(image, kWhen), "R____-2026-03-04-050607.dat");
    // Building the expectation with fs::path keeps the separator right on each platform.
    EXPECT_EQ(BackupsFolder("/data"), (fs::path("/data") / "Backups").string());
}

TEST_F(BackupsTest, NeverOverwritesAnEarlierBackup) {
    ConfigImage first, second, third;
    first.SetModelCode("RB100");
    // The three images differ only at byte 0x100, so reading each file back shows which save
    // produced it.
    second = first;
    second[0x100] = 1;
    third = first;
    third[0x100] = 2;
    const std::string folder = (dir_ / "Backups").string();  // made on the first save
    const std::string a = SaveBackup(folder, first, kWhen);
    // This save falls in the same second as the first, so the plain name is taken and "-2" is
    // appended.
    const std::string b = SaveBackup(folder, second, kWhen);
    // Occupying the "-3" name in advance forces the third save to look further.
    const fs::path taken = fs::path(folder) / "RB100-2026-03-04-050607-3.dat";
#ifdef _WIN32
    std::ofstream(taken) << "x";  // symbolic links need privileges there
#else
    // Even a dangling link keeps its name.
    fs::create_symlink(dir_ / "nowhere", taken);
#endif
    // The expected "-4" shows that an existing entry blocks a suffix whatever kind of entry it is.
    const std::string c = SaveBackup(folder, third, kWhen);
    EXPECT_EQ(fs::path(a).filename(), "RB100-2026-03-04-050607.dat");
    EXPECT_EQ(fs::path(b).filename(), "RB100-2026-03-04-050607-2.dat");
    EXPECT_EQ(fs::path(c).filename(), "RB100-2026-03-04-050607-4.dat");
    // Every file must read back as exactly the image saved to it, which proves no later save
    // overwrote an earlier one.
    for (const auto& [path, image] : {std::pair{a, first}, {b, second}, {c, third}}) {
        ConfigImage read;
        ASSERT_EQ(ReadDataFile(path, true, read), ReadStatus::Ok) << path;
        EXPECT_EQ(read, image) << path;
    }
}

TEST_F(BackupsTest, FolderThatCannotBeMadeFails) {
    // A plain file sits where a parent folder is needed, so creating "Backups" beneath it has to
    // fail.
    fs::create_directories(dir_);
    std::ofstream(dir_ / "file") << "x";
    int error = 0;
    // On failure SaveBackup returns an empty string and writes a nonzero code through the error
    // pointer.
    EXPECT_EQ(SaveBackup((dir_ / "file" / "Backups").string(), ConfigImage{}, kWhen, &error), "");
    EXPECT_NE(error, 0);
}

}  // namespace
}  // namespace tarnwick
