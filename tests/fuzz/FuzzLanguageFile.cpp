// The language-file loader: the first byte picks the file the input stands for (even:
// Common.lng, odd: Tarnwick.lng); the other one is the shipped file.
#include <cstring>
#include <fstream>
#include <iterator>

#include "FuzzSupport.h"
#include "core/text/TextIds.h"

using namespace tarnwick;

namespace {
// Index 0 is the file an even first byte stands for, index 1 the file an odd one stands for.
const char* const kNames[] = {"Common.lng", "Tarnwick.lng"};
// The shipped contents, read once at start; empty when a file cannot be read.
std::string shipped[2];
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (int i = 0; i < 2; ++i) {
        std::ifstream in(fuzz::kLanguageFolder + "/" + kNames[i], std::ios::binary);
        shipped[i].assign(std::istreambuf_iterator<char>(in), {});
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int fuzzed = data[0] % 2;
    const std::string folder = fuzz::ScratchFolder();
    // Both files are rewritten on every run, since all runs share one scratch folder.
    fuzz::WriteBytes(folder + "/" + kNames[fuzzed], data + 1, size - 1);
    const std::string& other = shipped[1 - fuzzed];
    fuzz::WriteBytes(folder + "/" + kNames[1 - fuzzed],
                     reinterpret_cast<const std::uint8_t*>(other.data()), other.size());

    // A table of its own, loaded from the scratch folder; whatever LoadBuiltIn returns, every
    // built-in id must have a text afterwards, and no stripped text may exceed 255 characters.
    LanguageTable table;
    table.SetDirectory(folder);
    table.LoadBuiltIn();
    for (const std::int32_t id : BuiltInTextIds()) {
        fuzz::Require(table.Lookup(id) != nullptr, "an id without text");
        fuzz::Require(std::strlen(table.LookupStripped(id)) <= 255, "a stripped text too long");
    }
    return 0;
}
