/*
 * Checks how `LanguageTable` loads texts from Common.lng and Tarnwick.lng in one directory and
 * looks them up. Each case writes its files into a fresh temporary folder, which `LangDir` removes
 * again. It points a new table at the folder with `SetDirectory`, calls `Load` with the ids it
 * wants, and compares the result code and texts. Parameterised suites cover file layout and
 * errors, escapes in text lines and the stripped lookup. Single tests cover unknown ids, the fixed
 * error messages, growth past 20 KB of text, and files that are not regular or are too large.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/text/LanguageTable.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// A throw-away folder holding the two language files of one case.
class LangDir {
public:
    LangDir() {
        // A serial counter joined with the process id keeps folders within one run, and runs side
        // by side, from sharing a path.
        static int serial = 0;
        path_ = fs::temp_directory_path() /
                ("tarnwick-lang-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::create_directories(path_);
    }
    ~LangDir() { fs::remove_all(path_); }
    void Write(const char* name, const std::string& content) const {
        // Binary mode writes \r\n and Latin-1 bytes exactly as given, with no line-end
        // translation.
        std::ofstream(path_ / name, std::ios::binary) << content;
    }
    std::string Path() const { return path_.string(); }

private:
    fs::path path_;
};

// A case's file content is compared with this to decide whether the file is written at all; an
// empty string instead writes an empty file.
constexpr const char* kNoFile = "\x01";  // this file is left out

struct LoadCase {
    const char* name;
    std::string common;
    std::string tarnwick;
    // Ids passed to `Load`; `texts` may also name ids never requested, which must read empty.
    std::vector<std::int32_t> ids;
    LoadResult result;
    std::vector<std::pair<std::int32_t, std::string>> texts;  // expected afterwards
};
// Failing cases name themselves, not their bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadTest, LoadsAndLooksUp) {
    const LoadCase& c = GetParam();
    LangDir dir;
    // A `std::string` compared with a `const char*` compares contents, so only this exact value
    // leaves the file out.
    if (c.common != kNoFile) dir.Write("Common.lng", c.common);
    if (c.tarnwick != kNoFile) dir.Write("Tarnwick.lng", c.tarnwick);
    LanguageTable table;
    table.SetDirectory(dir.Path());
    EXPECT_EQ(table.Load(c.ids), c.result);
    for (const auto& [id, text] : c.texts) EXPECT_EQ(table.Text(id), text) << id;
}

// A marker is ^# followed by the id in nine digits. Text after them on the marker line is ignored,
// and eight digits count as damage. The single next line is the text even when it looks like a
// marker, with \r dropped and other bytes kept.
const std::string kCommonOk = "^#001001001\nOK\n";

// Requested ids are sought forward through each file. In DuplicateAfterLoadedIdTaken the early
// 1001003 is passed while seeking 1001001, so the later copy is taken; in OutOfOrder nothing
// follows and the load is Damaged. Group 1 ids come from Common.lng and group 3 ids from
// Tarnwick.lng, while group 2 has no file. Common.lng is handled first: its damage ends the load
// before Tarnwick.lng is looked for, and its absence keeps Tarnwick.lng's texts out.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadTest,
    testing::Values(
        LoadCase{"BothFiles",
                 "header\n^#001001003\nCancel\n" + kCommonOk,  // unrequested id before
                 "^#003001001\nTarnwick\n",
                 {3001001, 1001001},
                 LoadResult::Ok,
                 {{1001001, "OK"}, {3001001, "Tarnwick"}, {1001003, ""}}},
        LoadCase{"DuplicateTakesFirst",
                 "^#001001001\nfirst\n^#001001001\nsecond\n^#001001003\nthird\n",
                 "",
                 {1001001, 1001003},
                 LoadResult::Ok,
                 {{1001001, "first"}, {1001003, "third"}}},
        LoadCase{"DuplicateAfterLoadedIdTaken",  // the copy before the loaded id is passed
                 "^#001001003\nearly\n" + kCommonOk + "^#001001003\nlate\n",
                 "",
                 {1001001, 1001003},
                 LoadResult::Ok,
                 {{1001001, "OK"}, {1001003, "late"}}},
        LoadCase{"OutOfOrder",
                 "^#001001003\nCancel\n" + kCommonOk,
                 "",
                 {1001001, 1001003},
                 LoadResult::Damaged,
                 {{1001001, "OK"}, {1001003, ""}}},
        LoadCase{"TrailingCommentOnMarker",
                 "",
                 "^#003001001 program title\nTarnwick\n",
                 {3001001},
                 LoadResult::Ok,
                 {{3001001, "Tarnwick"}}},
        LoadCase{"EightDigitMarker",
                 "",
                 "^#03001001\nTarnwick\n",
                 {3001001},
                 LoadResult::Damaged,
                 {{3001001, ""}}},
        LoadCase{"TextLineTakenWhole",
                 "",
                 "^#003001001\n^#003001003\n^#003001003\n  spaced  \n",
                 {3001001, 3001003},
                 LoadResult::Ok,
                 {{3001001, "^#003001003"}, {3001003, "  spaced  "}}},
        LoadCase{
            "MarkerOnLastLine", "", "^#003001001", {3001001}, LoadResult::Damaged, {{3001001, ""}}},
        LoadCase{"WindowsLineEnds",
                 "^#001001001 OK button\r\nOK\r\n",
                 "",
                 {1001001},
                 LoadResult::Ok,
                 {{1001001, "OK"}}},
        LoadCase{"Latin1BytesKeptWithWindowsLineEnds",
                 "",
                 "^#003001001\r\nFr\xe9quence \xb0\r\n",
                 {3001001},
                 LoadResult::Ok,
                 {{3001001, "Fr\xe9quence \xb0"}}},
        LoadCase{"CommonDamagedStopsBeforeTarnwick",
                 "",
                 kNoFile,
                 {1001001, 3001001},
                 LoadResult::Damaged,
                 {}},
        LoadCase{"TarnwickMissingAfterCommon",
                 kCommonOk,
                 kNoFile,
                 {1001001, 3001001},
                 LoadResult::FileMissing,
                 {{1001001, "OK"}, {3001001, ""}}},
        LoadCase{"CommonMissing",
                 kNoFile,
                 "^#003001001\nTarnwick\n",
                 {1001001, 3001001},
                 LoadResult::FileMissing,
                 {{3001001, ""}}},
        LoadCase{"GroupWithoutFile",
                 kCommonOk,
                 "",
                 {1001001, 2001001},
                 LoadResult::FileMissing,
                 {{1001001, "OK"}, {2001001, ""}}},
        LoadCase{"UnknownGroupLookup",
                 kCommonOk,
                 "^#003001001\nTarnwick\n",
                 {3001001, 1001001},
                 LoadResult::Ok,
                 {{2001001, ""}, {3001003, ""}, {-1, ""}, {0, ""}}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

struct EscapeCase {
    const char* line;
    const char* text;
};
// Only letters and digits: the name also goes through the test runner's scripts.
std::string Plain(const std::string& text) {
    // The prefix keeps the name non-empty for the empty line case. At most 20 characters are used,
    // and anything but a letter or digit becomes '_'.
    std::string plain = "line_";
    for (char ch : text.substr(0, 20)) plain += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return plain;
}

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << Plain(c.line);
}

class EscapeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, StoresUnescaped) {
    LangDir dir;
    dir.Write("Common.lng", std::string("^#001001001\n") + GetParam().line + "\n");
    LanguageTable table;
    table.SetDirectory(dir.Path());
    ASSERT_EQ(table.Load({1001001}), LoadResult::Ok);
    EXPECT_EQ(table.Text(1001001), GetParam().text);
}

// Escapes are read left to right. \n and \t become control characters, and a doubled backslash
// becomes one backslash that is not read again, so \\n stays a backslash and n. An unknown escape
// keeps its backslash and drops its letter, and a trailing backslash stays.
INSTANTIATE_TEST_SUITE_P(Lines, EscapeTest,
                         testing::Values(EscapeCase{R"(one\ntwo\tthree)", "one\ntwo\tthree"},
                                         EscapeCase{R"(a\\b)", "a\\b"},
                                         EscapeCase{R"(a\qb)", "a\\b"},
                                         EscapeCase{R"(end\)", "end\\"},
                                         EscapeCase{R"(\\n)", "\\n"}, EscapeCase{"", ""}));

struct StripCase {
    std::string text;
    std::string stripped;
};
void PrintTo(const StripCase& c, std::ostream* os) {
    *os << Plain(c.text);
}

class StripTest : public testing::TestWithParam<StripCase> {};

TEST_P(StripTest, RemovesAmpersandsAndCuts) {
    LangDir dir;
    dir.Write("Common.lng", "^#001001001\n" + GetParam().text + "\n");
    LanguageTable table;
    table.SetDirectory(dir.Path());
    ASSERT_EQ(table.Load({1001001}), LoadResult::Ok);
    EXPECT_EQ(std::string(table.LookupStripped(1001001)), GetParam().stripped);
    EXPECT_EQ(table.Text(1001001), GetParam().text);  // the stored text keeps its '&'
}

// Every '&' is removed, doubled or not, and the cut to 255 characters comes after the removal, so
// 256 'y' behind two ampersands still give 255.
INSTANTIATE_TEST_SUITE_P(
    Texts, StripTest,
    testing::Values(StripCase{"&&", ""}, StripCase{"&Read\tCtrl+R", "Read\tCtrl+R"},
                    StripCase{"Save &As...", "Save As..."}, StripCase{"a&&&b&", "ab"},
                    StripCase{std::string(300, 'x'), std::string(255, 'x')},
                    StripCase{"&&" + std::string(256, 'y'), std::string(255, 'y')}));

TEST(LanguageTableTest, StrippedLookupOfUnknownIdIsEmpty) {
    LanguageTable table;
    // No `Load` has run; for an unknown id both lookups give an empty C string, which
    // `EXPECT_STREQ` distinguishes from null.
    EXPECT_STREQ(table.LookupStripped(3001001), "");
    EXPECT_STREQ(table.Lookup(3001001), "");
}

TEST(LanguageTableTest, FixedMessagesHaveTwoBlanks) {
    // The texts are checked character for character, including the two blanks after the first full
    // stop.
    EXPECT_STREQ(kLanguageMissingMessage,
                 "Can't read language file.  Please install this software again.");
    EXPECT_STREQ(kLanguageDamagedMessage,
                 "Language file has been damaged.  Please install this software again.");
}

char Letter(int n) {
    // Cycles through a to z so that neighbouring texts differ.
    return static_cast<char>('a' + n % 26);
}

// Far more text than a fixed 20 KB pool would hold still loads.
TEST(LanguageTableTest, PoolGrowsWithTheFile) {
    LangDir dir;
    std::string file;
    std::vector<std::int32_t> ids;
    for (std::int32_t item = 1; item <= 999; ++item) {
        // 999 texts of 100 characters come to about 100 KB. They are written in ascending id order
        // so the forward search finds them all.
        file += fmt::format("^#{:09d}\n{}\n", 1001000 + item, std::string(100, Letter(item)));
        ids.push_back(1001000 + item);
    }
    dir.Write("Common.lng", file);
    LanguageTable table;
    table.SetDirectory(dir.Path());
    ASSERT_EQ(table.Load(ids), LoadResult::Ok);
    EXPECT_EQ(table.Text(1001001), std::string(100, Letter(1)));
    EXPECT_EQ(table.Text(1001999), std::string(100, Letter(999)));
}

// The files are read with a limit before anything else: a folder or a FIFO in a file's place
// cannot be read, a file of many megabytes counts as damaged, and neither is waited on.
TEST(LanguageTableTest, OnlyRegularFilesOfSaneSizeAreRead) {
    const std::string common = "^#001001001\nOK\n";
    const std::vector<std::int32_t> ids = {1001001, 3001001};
    const auto start = std::chrono::steady_clock::now();
    {
        LangDir dir;
        dir.Write("Common.lng", common);
        // A folder in Tarnwick.lng's place counts as a missing file, and the texts already taken
        // from Common.lng remain.
        fs::create_directory(fs::path(dir.Path()) / "Tarnwick.lng");
        LanguageTable table;
        table.SetDirectory(dir.Path());
        EXPECT_EQ(table.Load(ids), LoadResult::FileMissing);
        EXPECT_EQ(table.Text(1001001), "OK");
    }
#ifndef _WIN32  // no FIFOs
    {
        LangDir dir;
        dir.Write("Common.lng", common);
        // Opening a FIFO for reading blocks until a writer opens it, and none ever does here, so
        // the load must report it as missing instead.
        ASSERT_EQ(::mkfifo((fs::path(dir.Path()) / "Tarnwick.lng").c_str(), 0600), 0);
        LanguageTable table;
        table.SetDirectory(dir.Path());
        EXPECT_EQ(table.Load(ids), LoadResult::FileMissing);
    }
#endif
    {
        LangDir dir;
        dir.Write("Common.lng", common);
        // 5 << 20 bytes, 5 MiB of '#', follow a valid entry; a file this large must count as
        // damaged.
        dir.Write("Tarnwick.lng", "^#003001001\nTarnwick\n" + std::string(5 << 20, '#'));
        LanguageTable table;
        table.SetDirectory(dir.Path());
        EXPECT_EQ(table.Load(ids), LoadResult::Damaged);
    }
    // All three loads together must finish within 5 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace tarnwick
