// tarnwick-cli under hostile files and outputs: folders and FIFOs where files are expected, a
// full standard output, planted links and protected files, control characters in a data file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "SimHarness.h"
#include "core/model/BlankImage.h"
#include "core/model/DataFile.h"

namespace {

using namespace tarnwick;
namespace fs = std::filesystem;

e2e::ProgramResult Cli(const std::vector<std::string>& args) {
    return e2e::RunProgram(e2e::ProgramPath("tarnwick-cli"), args, 20s);
}

// The CLI with its standard output sent to `target` by the shell.
e2e::ProgramResult CliTo(const std::string& target, const std::vector<std::string>& args) {
    std::string command = "exec \"$0\"";
    for (std::size_t i = 0; i < args.size(); ++i) command += " \"$" + std::to_string(i + 1) + "\"";
    command += " >" + target;
    std::vector<std::string> shellArgs = {"-c", command, e2e::ProgramPath("tarnwick-cli")};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    return e2e::RunProgram("/bin/sh", shellArgs, 20s);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

mode_t Mode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

std::string NewFile(const e2e::ScratchDir& dir, const char* name) {
    const auto path = dir.Path(name);
    EXPECT_EQ(Cli({"new", "--model", "RB180", "-o", path}).status, 0);
    return path;
}

TEST(CliSafety, FoldersFifosAndDevicesAreRefusedWithStatus3) {
    e2e::ScratchDir dir;
    const auto good = NewFile(dir, "good.dat");
    const auto folder = dir.Path("Backup.dat");
    fs::create_directory(folder);
    const auto fifo = dir.Path("fifo.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto csv = dir.Path("c.csv");
    ASSERT_EQ(Cli({"export-csv", good, "-o", csv}).status, 0);

    for (const std::string& bad : {folder, fifo, std::string("/dev/zero")}) {
        for (const auto& args : {std::vector<std::string>{"show", bad},
                                 std::vector<std::string>{"show", bad, "--json"},
                                 std::vector<std::string>{"export-csv", bad},
                                 std::vector<std::string>{"import-csv", bad, csv},
                                 std::vector<std::string>{"import-csv", good, bad},
                                 std::vector<std::string>{"write", "--port", "/dev/null", bad}}) {
            const auto r = Cli(args);
            EXPECT_FALSE(r.timedOut) << args[0] << " " << bad;
            EXPECT_EQ(r.status, 3) << args[0] << " " << bad << "\n" << r.err;
            EXPECT_NE(r.err.find(bad), std::string::npos) << r.err;
        }
    }
    // A save onto a folder is refused and the folder stays.
    auto r = Cli({"export-csv", good, "-o", folder});
    EXPECT_EQ(r.status, 3);
    r = Cli({"import-csv", good, csv, "-o", folder});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(CliSafety, FullStandardOutputGivesStatus3) {
    e2e::ScratchDir dir;
    const auto file = NewFile(dir, "x.dat");
    for (const auto& args :
         {std::vector<std::string>{"show", file}, std::vector<std::string>{"show", file, "--json"},
          std::vector<std::string>{"export-csv", file}}) {
        auto r = CliTo("/dev/full", args);
        EXPECT_EQ(r.status, 3) << args[0] << "\n" << r.err;
        EXPECT_NE(r.err.find("standard output"), std::string::npos) << r.err;
        r = CliTo("/dev/null", args);  // the same output where it fits is fine
        EXPECT_EQ(r.status, 0) << args[0] << "\n" << r.err;
    }
}

TEST(CliSafety, SavesKeepModeFollowTheLinkAndIgnorePlantedNames) {
    e2e::ScratchDir dir;
    const auto file = NewFile(dir, "x.dat");
    const auto victim = dir.Path("victim");
    std::ofstream(victim) << "precious";

    // export-csv -o: a 0600 file stays 0600, through a link, and a link at the old fixed
    // temporary name is not followed.
    const auto real = dir.Path("real.csv");
    std::ofstream(real) << "old";
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    fs::create_symlink(real, dir.Path("link.csv"));
    fs::create_symlink(victim, dir.Path("link.csv.tmp~"));
    fs::create_symlink(victim, dir.Path("real.csv.tmp~"));
    auto r = Cli({"export-csv", file, "-o", dir.Path("link.csv")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir.Path("link.csv")));
    EXPECT_EQ(ReadText(real).rfind("group,channel,rx,", 0), 0u);
    EXPECT_EQ(Mode(real), 0600u);

    // import-csv and new: the same for data files.
    const auto data = dir.Path("secret.dat");
    fs::copy_file(file, data);
    ASSERT_EQ(::chmod(data.c_str(), 0600), 0);
    fs::create_symlink(victim, data + ".tmp~");
    r = Cli({"import-csv", file, real, "-o", data});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Mode(data), 0600u);
    r = Cli({"new", "--model", "RA100", "-o", data});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Mode(data), 0600u);
    ConfigImage img;
    EXPECT_EQ(ReadDataFile(data, true, img), ReadStatus::Ok);
    EXPECT_EQ(img.ModelCode(), "RA100");

    EXPECT_EQ(ReadText(victim), "precious");
    // Nothing but what the test made is left in the folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path(""))) ++entries;
    EXPECT_EQ(entries, 8);
}

TEST(CliSafety, ShowEscapesControlCharactersFromTheFile) {
    e2e::ScratchDir dir;
    ConfigImage img;
    img.SetModelCode("RB180");
    img[off::BandByte] = 0x31;
    BoardDataBlock board;
    MakeBlankImage(img, board);
    // An unknown model code is shown as it stands; this one clears the screen.
    img.SetModelCode("\x1b[2J\x07");
    const std::string title = "\x1b]0;pwned\x07\x1b[8m";  // sets the title, hides the text
    std::copy(title.begin(), title.end(), &img.Raw()[off::MessageLine1]);
    img[off::MessageLine2] = '\x9b';
    img[off::MessageLine2 + 1] = 'A';
    const auto path = dir.Path("hostile.dat");
    ASSERT_TRUE(WriteDataFile(path, img));

    auto r = Cli({"show", path});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char c : r.out) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(c == '\n' || (byte >= 0x20 && byte != 0x7F && (byte < 0x80 || byte > 0x9F)))
            << "raw control byte " << static_cast<int>(byte);
    }
    EXPECT_NE(r.out.find("\\x1b[2J\\x07"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\\x1b]0;pwned\\x07\\x1b[8m"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\\x9bA"), std::string::npos) << r.out;

    // JSON keeps the text itself, escaped the JSON way.
    r = Cli({"show", path, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["message"][0].get<std::string>().substr(0, 4), "\x1b]0;");
}

// The simulator keeps its own copy of the same file rules.
TEST(CliSafety, SimulatorSavesSafelyAndRefusesAFifo) {
    e2e::ScratchDir dir;
    const auto fifo = dir.Path("fifo.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto r = e2e::RunProgram(e2e::ProgramPath("tarnwick-sim"), {"--load", fifo}, 20s);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;

    const auto real = dir.Path("memory.dat");
    std::ofstream(real) << "old";
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    fs::create_symlink(real, dir.Path("link.dat"));
    {
        e2e::SimProcess sim({"--save", dir.Path("link.dat")});
        ASSERT_TRUE(sim.Started());
        const auto read =
            Cli({"read", "--port", sim.PtyPath(), "-o", dir.Path("out.dat"), "--yes"});
        ASSERT_EQ(read.status, 0) << read.err;
        ASSERT_TRUE(e2e::ReadSavedImage(real).has_value());
    }
    EXPECT_TRUE(fs::is_symlink(dir.Path("link.dat")));
    EXPECT_EQ(Mode(real), 0600u);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path(""))) ++entries;
    EXPECT_EQ(entries, 4);  // the FIFO, the file, the link and the read's output
}

// The information text comes from the cable: what the radio dialog would not show as a letter
// never reaches the terminal raw.
TEST(CliSafety, InfoEscapesWhatTheRadioSends) {
    e2e::SimProcess sim({"--info", "AB\x1b]0;x\x07\x1b[2J"});
    ASSERT_TRUE(sim.Started());
    const auto r = Cli({"info", "--port", sim.PtyPath()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\x07'), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("AB"), std::string::npos) << r.out;
}

}  // namespace
