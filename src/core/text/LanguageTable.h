#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

enum class LoadResult { Ok = 0, FileMissing = 1, Damaged = 2 };

// The texts of every visible string, loaded once from Common.lng and Tarnwick.lng.
class LanguageTable {
public:
    LanguageTable();
    void SetDirectory(const std::string& dir);
    const std::string& Directory() const;
    // Loads the given ids (any order); Ok only when every one was found.
    LoadResult Load(const std::vector<std::int32_t>& ids);
    LoadResult LoadBuiltIn();  // the program's own id list
    // Unknown or unloaded ids give the empty text.
    const char* Lookup(std::int32_t id) const;
    // The text with every '&' removed, cut to 255 characters; valid until the next call.
    const char* LookupStripped(std::int32_t id);
    std::string Text(std::int32_t id) const { return Lookup(id); }
    // ... implementation detail members
};

// The one table of the program.
LanguageTable& Texts();

// The two texts shown when the table itself cannot be loaded.
extern const char* const kLanguageMissingMessage;
extern const char* const kLanguageDamagedMessage;

}  // namespace tarnwick
