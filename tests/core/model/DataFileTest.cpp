#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/model/DataFile.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    for (auto c : {Case{"MT5190", 2064, 0x40, false, ReadStatus::Ok},
                   Case{"MR5190", 2064, 0x40, false, ReadStatus::Ok},
                   Case{"MT5190", 3000, 0x40, false, ReadStatus::Ok},
                   Case{"MX5190", 2064, 0x40, false, ReadStatus::NotConfiguration},
                   Case{"MT5190", 2063, 0x40, false, ReadStatus::NotConfiguration},
                   Case{"MT5", 3, 0x40, false, ReadStatus::NotConfiguration},
                   Case{"MT5190", 2064, 0xBF, false, ReadStatus::NotAllowed},
                   Case{"MT5190", 2064, 0xBF, true, ReadStatus::Ok}}) {
        ConfigImage img;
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
    for (std::size_t i = 0; i < kImageSize; ++i) img[i] = static_cast<std::uint8_t>(i * 7);
    img[off::Flags] = 0x40;
    const std::string path = (dir_ / "out.dat").string();
    ASSERT_TRUE(WriteDataFile(path, img));
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), kDataFileSize);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "MT5190");
    for (int i = 6; i < 16; ++i) EXPECT_EQ(static_cast<std::uint8_t>(bytes[i]), 0xFF);
    ConfigImage back;
    ASSERT_EQ(ReadDataFile(path, false, back), ReadStatus::Ok);
    EXPECT_EQ(back, img);
}

// A write that runs out of room (a file size limit here, which binds root as well) leaves
// the previous file and no temporary file behind.
TEST_F(DataFileTest, FailedSaveKeepsPreviousFile) {
    const auto path = Write("keep.dat", File("MT5190", 2064, 0x12));
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{1000, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = WriteDataFile(path, ConfigImage{});
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    ConfigImage img;
    ASSERT_EQ(ReadDataFile(path, true, img), ReadStatus::Ok);
    EXPECT_EQ(img[off::Flags], 0x12);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(DataFileTest, SaveKeepsThePermissionBits) {
    const auto path = Write("shared.dat", File("MT5190", 2064, 0x12));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteDataFile(path, ConfigImage{}));
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(DataFileTest, ReadOnlyFileIsNotReplaced) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write anything";
    const auto path = Write("locked.dat", File("MT5190", 2064, 0x12));
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_FALSE(WriteDataFile(path, ConfigImage{}));
    EXPECT_EQ(fs::file_size(path), 2064u);
}

TEST_F(DataFileTest, SaveIntoMissingFolderFails) {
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
    EXPECT_EQ(PreviewLines(path), std::make_pair(std::string("HELO"), std::string()));
    EXPECT_EQ(PreviewLines(Write("bad.dat", File("XX5190", 2064))),
              std::make_pair(std::string(), std::string()));
}

}  // namespace
}  // namespace tarnwick
