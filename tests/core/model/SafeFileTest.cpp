#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include "../../OrdinaryUser.h"
#include "core/model/SafeFile.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tarnwick-safefile-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static void Put(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Get(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static mode_t Mode(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }
    // The names in the folder: what a save left behind shows here.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
        return names;
    }
    fs::path dir_;
};

TEST_F(SafeFileTest, WritesNewAndReplacesOld) {
    const auto path = Path("a.dat");
    ASSERT_TRUE(WriteFileAtomically(path, "first"));
    EXPECT_EQ(Get(path), "first");
    ASSERT_TRUE(WriteFileAtomically(path, std::string("sec\0nd", 6)));
    EXPECT_EQ(Get(path), std::string("sec\0nd", 6));
    EXPECT_EQ(Names(), std::set<std::string>{"a.dat"});
}

#ifndef _WIN32  // permission bits and the umask
TEST_F(SafeFileTest, NewFileTakesTheUmaskAndOldFileKeepsItsMode) {
    const mode_t saved = ::umask(027);
    ASSERT_TRUE(WriteFileAtomically(Path("new.dat"), "x"));
    ::umask(saved);
    EXPECT_EQ(Mode(Path("new.dat")), 0640u);  // 0666 less the umask, not mkstemp's 0600

    for (const mode_t mode : {0600u, 0644u, 0664u}) {
        const auto path = Path("kept.dat");
        Put(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(WriteFileAtomically(path, "new"));
        EXPECT_EQ(Mode(path), mode);
        EXPECT_EQ(Get(path), "new");
    }
}
#endif

#ifndef _WIN32  // symbolic links
TEST_F(SafeFileTest, ReplacesTheFileALinkPointsTo) {
    fs::create_directory(dir_ / "real");
    const auto real = Path("real/config.dat");
    Put(real, "old");
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    fs::create_symlink("real/config.dat", dir_ / "link.dat");  // relative, as people make them
    fs::create_symlink(dir_ / "link.dat", dir_ / "chain.dat");

    ASSERT_TRUE(WriteFileAtomically(Path("chain.dat"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "chain.dat"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.dat"));
    EXPECT_EQ(Get(real), "new");
    EXPECT_EQ(Mode(real), 0600u);
    EXPECT_EQ(Names(), (std::set<std::string>{"chain.dat", "link.dat", "real"}));

    // A dangling link gets the file it names, as a plain write through it would.
    fs::create_symlink("real/gone.dat", dir_ / "dangling.dat");
    ASSERT_TRUE(WriteFileAtomically(Path("dangling.dat"), "made"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.dat"));
    EXPECT_EQ(Get(Path("real/gone.dat")), "made");

    fs::create_symlink("loop2.dat", dir_ / "loop1.dat");
    fs::create_symlink("loop1.dat", dir_ / "loop2.dat");
    int error = 0;
    EXPECT_FALSE(WriteFileAtomically(Path("loop1.dat"), "x", &error));
    EXPECT_EQ(error, ELOOP);
}
#endif

#ifndef _WIN32  // symbolic links
// The old way wrote through a fixed "OUT.tmp~"; whatever is planted beside the target now,
// under any predictable name, is neither followed nor changed.
TEST_F(SafeFileTest, PlantedLinksBesideTheTargetAreNotFollowed) {
    const auto victim = Path("victim.txt");
    Put(victim, "precious");
    const auto path = Path("out.dat");
    for (const char* name : {"out.dat.tmp~", ".out.dat.XXXXXX", "out.dat.tmp", ".out.dat.tmp"})
        fs::create_symlink(victim, dir_ / name);
    ASSERT_TRUE(WriteFileAtomically(path, "data"));
    EXPECT_EQ(Get(path), "data");
    EXPECT_FALSE(fs::is_symlink(dir_ / "out.dat"));
    EXPECT_EQ(Get(victim), "precious");
    EXPECT_EQ(Names().size(), 6u);  // victim, the four links and the file: no temporary left
}
#endif

// Saves racing for one file each use a temporary file of their own: every one succeeds and the
// file ends whole, as one of them wrote it.
TEST_F(SafeFileTest, ConcurrentSavesNeverMixOrEmptyTheFile) {
    const auto path = Path("shared.dat");
    std::vector<std::thread> savers;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t) {
        savers.emplace_back([&, t] {
            const std::string content(2064, static_cast<char>('a' + t));
            for (int i = 0; i < 50; ++i)
                if (!WriteFileAtomically(path, content)) ++failures;
        });
    }
    for (auto& s : savers) s.join();
    EXPECT_EQ(failures, 0);
    const std::string end = Get(path);
    ASSERT_EQ(end.size(), 2064u);
    EXPECT_EQ(end, std::string(2064, end[0]));
    EXPECT_EQ(Names(), std::set<std::string>{"shared.dat"});
}

TEST_F(SafeFileTest, RefusesWhatCannotBeReplaced) {
    int error = 0;
    fs::create_directory(dir_ / "folder.dat");
    EXPECT_FALSE(WriteFileAtomically(Path("folder.dat"), "x", &error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.dat"));
    EXPECT_FALSE(WriteFileAtomically(Path("no/such/x.dat"), "x", &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_EQ(Names(), std::set<std::string>{"folder.dat"});
}

#ifndef _WIN32  // folder permission bits
TEST_F(SafeFileTest, ReadOnlyFolderKeepsTheOldFile) {
    const auto path = Path("keep.dat");
    Put(path, "old");
    // Readable and searchable by all, so an ordinary user reaches the file but may not add one.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    int error = 0;
    {
        test::AsOrdinaryUser user;
        ASSERT_TRUE(user.Ordinary());
        EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
    }
    EXPECT_EQ(error, EACCES);
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(Get(path), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"keep.dat"});
}
#endif

#ifndef _WIN32  // the file size limit of setrlimit
// A write that fails half way (here: the file size limit, which holds even for root, as a full
// disk would) leaves the old file whole and removes the temporary file.
TEST_F(SafeFileTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    const auto path = Path("keep.dat");
    Put(path, "old content");
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    int error = 0;
    const bool written = WriteFileAtomically(path, std::string(4096, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(Get(path), "old content");
    EXPECT_EQ(Names(), std::set<std::string>{"keep.dat"});
}
#endif

TEST_F(SafeFileTest, LimitedReadTakesRegularFilesOnly) {
    std::string bytes = "stale";
    Put(Path("ok.txt"), "hello");
    EXPECT_TRUE(ReadFileLimited(Path("ok.txt"), 5, bytes).Ok());
    EXPECT_EQ(bytes, "hello");
    EXPECT_TRUE(ReadFileLimited(Path("ok.txt"), 5, bytes).Ok());  // read again, not appended
    EXPECT_EQ(bytes, "hello");

    const auto tooLarge = ReadFileLimited(Path("ok.txt"), 4, bytes);
    EXPECT_EQ(tooLarge.status, FileReadStatus::TooLarge);
    EXPECT_TRUE(bytes.empty());

    const auto missing = ReadFileLimited(Path("missing"), 100, bytes);
    EXPECT_EQ(missing.status, FileReadStatus::CannotOpen);
    EXPECT_EQ(missing.error, ENOENT);

    fs::create_directory(dir_ / "Backup.dat");
    const auto folder = ReadFileLimited(Path("Backup.dat"), 100, bytes);
    EXPECT_EQ(folder.status, FileReadStatus::NotRegularFile);
    EXPECT_EQ(folder.error, EISDIR);

#ifdef _WIN32
    EXPECT_FALSE(ReadFileLimited("NUL", 100, bytes).Ok());  // a device is never read
#else
    // A FIFO with no writer would block an ordinary open for ever; /dev/zero never ends.
    ASSERT_EQ(::mkfifo(Path("fifo.dat").c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadFileLimited(Path("fifo.dat"), 100, bytes).status, FileReadStatus::NotRegularFile);
    EXPECT_EQ(ReadFileLimited("/dev/zero", 1 << 30, bytes).status, FileReadStatus::NotRegularFile);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    // A link to a regular file is read like the file.
    fs::create_symlink(dir_ / "ok.txt", dir_ / "link.txt");
    EXPECT_TRUE(ReadFileLimited(Path("link.txt"), 100, bytes).Ok());
    EXPECT_EQ(bytes, "hello");
#endif
}

TEST_F(SafeFileTest, LimitedReadRefusesAnOversizedFileWithoutReadingIt) {
    const auto path = Path("huge.dat");
    {
        std::ofstream out(path, std::ios::binary);
        out.seekp(64 * 1024 * 1024);  // sparse: 64 MiB without using the disk
        out.put('x');
    }
    std::string bytes;
    EXPECT_EQ(ReadFileLimited(path, kDataFileLimit, bytes).status, FileReadStatus::TooLarge);
    EXPECT_TRUE(bytes.empty());
    Put(path, std::string(kDataFileLimit, 'a'));
    EXPECT_TRUE(ReadFileLimited(path, kDataFileLimit, bytes).Ok());
    EXPECT_EQ(bytes.size(), kDataFileLimit);
}

}  // namespace
}  // namespace tarnwick
