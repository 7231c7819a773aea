/*
 * A parameterised test of SharedFilesFolder, which is given a bin folder and decides where
 * Common.lng is read from. Each case builds a throwaway tree, named after the case, with bin and
 * share/tarnwick, and places Common.lng in either, both or neither. The expected result is bin
 * whenever a copy sits there or no copy exists anywhere, and share/tarnwick only when that folder
 * alone has one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/app/InstallLayout.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

struct LayoutCase {
    const char* name;
    bool beside;           // Common.lng in bin/
    bool installed;        // Common.lng in share/tarnwick/
    const char* expected;  // relative to the tree
};

class InstallLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(InstallLayoutTest, FindsTheLanguageFiles) {
    const LayoutCase& c = GetParam();
    // The per-case folder name keeps the four cases from disturbing each other's trees.
    const fs::path tree = fs::temp_directory_path() / ("tarnwick-layout-" + std::string(c.name));
    fs::remove_all(tree);
    fs::create_directories(tree / "bin");
    fs::create_directories(tree / "share" / "tarnwick");
    if (c.beside) std::ofstream(tree / "bin" / "Common.lng") << "x";
    if (c.installed) std::ofstream(tree / "share" / "tarnwick" / "Common.lng") << "x";
    // lexically_normal turns the "/" in "share/tarnwick" into the platform's separator before the
    // strings are compared.
    EXPECT_EQ(SharedFilesFolder((tree / "bin").string()),
              (tree / c.expected).lexically_normal().string());
    fs::remove_all(tree);
}

// Each case's name becomes the test's suffix, so a failure names the tree layout involved.
INSTANTIATE_TEST_SUITE_P(Trees, InstallLayoutTest,
                         ::testing::Values(LayoutCase{"BuildFolder", true, false, "bin"},
                                           LayoutCase{"Installed", false, true, "share/tarnwick"},
                                           LayoutCase{"BesideWins", true, true, "bin"},
                                           LayoutCase{"Neither", false, false, "bin"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwick
