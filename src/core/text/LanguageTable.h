#pragma once

#include <cstddef>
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
    // Unknown or unloaded ids give the empty text; a text stays valid until the next Load.
    const char* Lookup(std::int32_t id) const;
    // The text with every '&' removed, cut to 255 characters; valid until the next call.
    const char* LookupStripped(std::int32_t id);
    std::string Text(std::int32_t id) const { return Lookup(id); }

private:
    static constexpr std::size_t kNotLoaded = static_cast<std::size_t>(-1);
    static constexpr std::size_t kStripLength = 255;

    struct Entry {
        std::int32_t id;
        std::size_t offset;  // into pool_, or kNotLoaded
    };
    struct GroupStart {
        std::size_t first;  // first entry index of the group
        std::int32_t group;
    };

    // Reads the ids [first, last) of one group from its file; false when the file is missing.
    bool LoadGroup(std::int32_t group, std::size_t first, std::size_t last);

    std::string directory_;
    std::string pool_;  // every loaded text, each ending with its zero byte; grows to fit
    std::vector<Entry> entries_;
    std::vector<GroupStart> groups_;  // followed by an implicit end mark: entries_.size()
    char strip_[kStripLength + 1] = {};
};

// The one table of the program.
LanguageTable& Texts();

// The two texts shown when the table itself cannot be loaded.
extern const char* const kLanguageMissingMessage;
extern const char* const kLanguageDamagedMessage;

}  // namespace tarnwick
