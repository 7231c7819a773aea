#pragma once

#include <cstdint>
#include <vector>

namespace tarnwick {

// Every text id the program looks up; the language table loads exactly these.
const std::vector<std::int32_t>& BuiltInTextIds();

// Ids used all over the program; a module's own ids live beside that module.
namespace txt {
constexpr int ProgramTitle = 3001001;
constexpr int NewFileName = 3001003;
constexpr int Ok = 1001001;
constexpr int Cancel = 1001003;
constexpr int NoTone = 1001023;
constexpr int FileFilter = 1001045;
// Message box captions.
constexpr int ErrorCaption = 1001019;
constexpr int ConfirmCaption = 1001021;
constexpr int WarningCaption = 1001069;
}  // namespace txt

}  // namespace tarnwick
