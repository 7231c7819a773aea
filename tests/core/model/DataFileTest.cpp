/*
 * Exercises ReadDataFile, WriteDataFile and PreviewLines on real files in a per-process temporary
 * folder. A data file is a six-character magic, header padding, then the image. Reading checks the
 * magic, a minimum size, a size limit, the file type and a flag, and leaves the image untouched on
 * any refusal. Writing yields kDataFileSize bytes that read back equal, and fails for a folder, a
 * read-only file or a missing parent folder. The fixture builds each file byte by byte so that one
 * rule can be hit at a time.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../../OrdinaryUser.h"
#include "core/model/DataFile.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent runs apart; TearDown removes the folder with everything
        // in it.
        dir_ = fs::temp_directory_path() / ("tarnwick-datafile-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, std::vector<std::uint8_t> bytes) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<char*>(bytes.data()), bytes.size());
        return path;
    }
    // Zero-filled buffer with the magic copied in, cut short for tiny sizes. The flag byte is
    // placed at the image's Flags offset after the header, only when the buffer reaches that far.
    static std::vector<std::uint8_t> File(const char* magic, std::size_t size,
                                          std::uint8_t flags = 0x40) {
        std::vector<std::uint8_t> b(size, 0x00);
        std::copy_n(magic, std::min<std::size_t>(6, size), b.begin());
        if (size > kFileHeaderSize + off::Flags) b[kFileHeaderSize + off::Flags] = flags;
        return b;
    }
    fs::path dir_;
};

TEST_F(DataFileTest, ReadRules) {
    struct Case {
        const char* magic;
        std::size_t size;
        std::uint8_t flags;
        bool service;
        ReadStatus status;
    };
    // MT and MR magics both pass, and longer files are accepted, but 2063 bytes is one short.
    // Flags 0xBF has bit 0x40 clear and is refused with NotAllowed unless service is true.
    for (auto c : {Case{"MT5190", 2064, 0x40, false, ReadStatus::Ok},
                   Case{"MR5190", 2064, 0x40, false, ReadStatus::Ok},
                   Case{"MT5190", 3000, 0x40, false, ReadStatus::Ok},
                   Case{"MX5190", 2064, 0x40, false, ReadStatus::NotConfiguration},
                   Case{"MT5190", 2063, 0x40, false, ReadStatus::NotConfiguration},
                   Case{"MT5", 3, 0x40, false, ReadStatus::NotConfiguration},
                   Case{"MT5190", 2064, 0xBF, false, ReadStatus::NotAllowed},
                   Case{"MT5190", 2064, 0xBF, true, ReadStatus::Ok}}) {
        ConfigImage img;
        // The sentinel shows whether the read touched the image: a successful read replaces it
        // with the file's 0x00, and a refused read leaves 0x77.
        img[0] = 0x77;
        const auto path = Write("f.dat", File(c.magic, c.size, c.flags));
        EXPECT_EQ(ReadDataFile(path, c.service, img), c.status) << c.magic << " " << c.size;
        EXPECT_EQ(img[0], c.status == ReadStatus::Ok ? 0x00 : 0x77);
    }
    ConfigImage img;
    EXPECT_EQ(ReadDataFile((dir_ / "missing.dat").string(), false, img), ReadStatus::CannotOpen);
}

TEST_F(DataFileTest, SaveWritesHeaderAndRoundTrips) {
    ConfigImage img;
    // i * 7 truncated to a byte gives a varied pattern, so a shifted or partial copy would not
    // compare equal. Setting Flags to 0x40 lets the non-service read-back pass.
    for (std::size_t i = 0; i < kImageSize; ++i) img[i] = static_cast<std::uint8_t>(i * 7);
    img[off::Flags] = 0x40;
    const std::string path = (dir_ / "out.dat").string();
    ASSERT_TRUE(WriteDataFile(path, img));
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), kDataFileSize);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "MT5190");
    // After the magic, the header is padded with 0xFF through byte 15.
    for (int i = 6; i < 16; ++i) EXPECT_EQ(static_cast<std::uint8_t>(bytes[i]), 0xFF);
    ConfigImage back;
    ASSERT_EQ(ReadDataFile(path, false, back), ReadStatus::Ok);
    EXPECT_EQ(back, img);
}

// Keeping the old file on a failed write is SafeFileTest's matter.
TEST_F(DataFileTest, SaveRefusesAFolderAndNoLongerUsesAFixedTemporaryName) {
    const auto path = Write("keep.dat", File("MT5190", 2064, 0x12));
    // A folder where the file should be cannot be replaced, even by root.
    const auto folder = (dir_ / "folder.dat").string();
    fs::create_directory(folder);
    // error receives an errno value, here EISDIR for the folder.
    int error = 0;
    EXPECT_FALSE(WriteDataFile(folder, ConfigImage{}, &error));
    EXPECT_EQ(error, EISDIR);
    // The old fixed temporary name no longer matters: a folder there does not stop a save.
    fs::create_directory(path + ".tmp~");
    EXPECT_TRUE(WriteDataFile(path, ConfigImage{}));
    ConfigImage img;
    // Service is true so that the flag check cannot refuse the blank image.
    ASSERT_EQ(ReadDataFile(path, true, img), ReadStatus::Ok);
    EXPECT_EQ(img, ConfigImage{});
}

TEST_F(DataFileTest, NoRegularFileOrAFarTooLargeOneIsRefused) {
    ConfigImage img;
    img[0] = 0x77;
    fs::create_directory(dir_ / "Backup.dat");
    // FileReadResult carries the finer reason behind the coarse status: a folder is CannotOpen
    // with NotRegularFile.
    FileReadResult why;
    EXPECT_EQ(ReadDataFile((dir_ / "Backup.dat").string(), false, img, &why),
              ReadStatus::CannotOpen);
    EXPECT_EQ(why.status, FileReadStatus::NotRegularFile);
    EXPECT_EQ(PreviewLines((dir_ / "Backup.dat").string()),
              std::make_pair(std::string(), std::string()));
#ifdef _WIN32
    EXPECT_EQ(ReadDataFile("NUL", false, img), ReadStatus::CannotOpen);
#else
    // A FIFO and /dev/zero are not regular files. Reading them as streams could block or never
    // end, so both must be refused.
    ASSERT_EQ(::mkfifo((dir_ / "fifo.dat").c_str(), 0600), 0);
    EXPECT_EQ(ReadDataFile((dir_ / "fifo.dat").string(), false, img), ReadStatus::CannotOpen);
    EXPECT_EQ(PreviewLines((dir_ / "fifo.dat").string()),
              std::make_pair(std::string(), std::string()));
    EXPECT_EQ(ReadDataFile("/dev/zero", false, img), ReadStatus::CannotOpen);
#endif
    // A valid header followed by far more than a data file holds.
    const auto big = Write("big.dat", File("MT5190", kDataFileLimit + 1));
    EXPECT_EQ(ReadDataFile(big, false, img, &why), ReadStatus::NotConfiguration);
    EXPECT_EQ(why.status, FileReadStatus::TooLarge);
    EXPECT_EQ(ReadDataFile(Write("edge.dat", File("MT5190", kDataFileLimit)), false, img),
              ReadStatus::Ok);
    EXPECT_EQ(img[0], 0x00);
}

TEST_F(DataFileTest, ReadOnlyFileIsNotReplaced) {
    const auto path = Write("locked.dat", File("MT5190", 2064, 0x12));
    fs::permissions(path, fs::perms::owner_read);
    {
#ifndef _WIN32
        // Root bypasses file permissions, so the save is tried as an ordinary user inside this
        // scope, before permissions are restored.
        test::AsOrdinaryUser user;
        ASSERT_TRUE(user.Ordinary());
#endif
        EXPECT_FALSE(WriteDataFile(path, ConfigImage{}));
    }
    EXPECT_EQ(fs::file_size(path), 2064u);
    fs::permissions(path, fs::perms::owner_all);  // Windows removes no read-only file
}

TEST_F(DataFileTest, SaveIntoMissingFolderFails) {
    // The parent folder "no" is never created, and the save must fail rather than create it.
    EXPECT_FALSE(WriteDataFile((dir_ / "no" / "such.dat").string(), ConfigImage{}));
}

TEST_F(DataFileTest, PreviewLines) {
    auto bytes = File("MT5190", 2064);
    std::fill(bytes.begin() + 784, bytes.begin() + 848, 0xFF);
    const char first[] = "HELLO";
    std::copy_n(first, 5, bytes.begin() + 784);
    bytes[786] = 0xFF;  // skipped, not a terminator
    bytes[817] = 'X';   // second line starts with 0xFF: nothing shown
    const auto path = Write("p.dat", bytes);
    // Preview lines are 32 bytes, at 784 and 816. H, E, the skipped 0xFF, L and O give HELO, and
    // the trailing 0xFF padding is skipped as well.
    EXPECT_EQ(PreviewLines(path), std::make_pair(std::string("HELO"), std::string()));
    EXPECT_EQ(PreviewLines(Write("bad.dat", File("XX5190", 2064))),
              std::make_pair(std::string(), std::string()));
}

}  // namespace
}  // namespace tarnwick
