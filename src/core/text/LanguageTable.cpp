#include "core/text/LanguageTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "core/model/SafeFile.h"
#include "core/text/TextIds.h"

namespace tarnwick {

const char* const kLanguageMissingMessage =
    "Can't read language file.  Please install this software again.";
const char* const kLanguageDamagedMessage =
    "Language file has been damaged.  Please install this software again.";

namespace {

constexpr std::int32_t GroupOf(std::int32_t id) {
    return id / 1000000;
}

// Groups 0 and 2 have no file.
const char* GroupFileName(std::int32_t group) {
    switch (group) {
        case 1:
            return "Common.lng";
        case 3:
            return "Tarnwick.lng";
        default:
            return nullptr;
    }
}

// The file is read in text mode on every platform: a Windows line end loses its CR too.
bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool IsMarkerOf(const std::string& line, const std::string& digits) {
    return line.size() >= 2 + digits.size() && line.compare(0, 2, "^#") == 0 &&
           line.compare(2, digits.size(), digits) == 0;
}

// \n and \t become their characters; a backslash before anything else stays alone, the
// character after it is dropped; a backslash ending the line is kept.
void AppendUnescaped(const std::string& line, std::string& out) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c != '\\' || i + 1 == line.size()) {
            out += c;
            continue;
        }
        const char next = line[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
    }
}

}  // namespace

LanguageTable::LanguageTable() = default;

void LanguageTable::SetDirectory(const std::string& dir) {
    directory_ = dir;
}

const std::string& LanguageTable::Directory() const {
    return directory_;
}

LoadResult LanguageTable::Load(const std::vector<std::int32_t>& ids) {
    std::vector<std::int32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

    entries_.clear();
    groups_.clear();
    pool_.clear();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        entries_.push_back({sorted[i], kNotLoaded});
        if (groups_.empty() || groups_.back().group != GroupOf(sorted[i]))
            groups_.push_back({i, GroupOf(sorted[i])});
    }

    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const std::size_t first = groups_[g].first;
        const std::size_t last = g + 1 < groups_.size() ? groups_[g + 1].first : entries_.size();
        if (!LoadGroup(groups_[g].group, first, last)) return LoadResult::FileMissing;
        const bool complete = std::all_of(entries_.begin() + first, entries_.begin() + last,
                                          [](const Entry& e) { return e.offset != kNotLoaded; });
        if (!complete) return LoadResult::Damaged;
    }
    return LoadResult::Ok;
}

bool LanguageTable::LoadGroup(std::int32_t group, std::size_t first, std::size_t last) {
    const char* name = GroupFileName(group);
    if (name == nullptr) return false;
    // Read whole, with a limit, before anything else: a FIFO or a huge file is not waited on.
    std::string bytes;
    const FileReadResult read = ReadFileLimited((std::filesystem::path(directory_) / name).string(),
                                                kLanguageFileLimit, bytes);
    // Far too large for a language file: found but damaged, its ids stay not loaded.
    if (read.status == FileReadStatus::TooLarge) return true;
    if (!read.Ok()) return false;
    std::istringstream in(std::move(bytes));

    // One forward pass: each id is searched for after the text of the one before it.
    std::string line;
    for (std::size_t i = first; i < last; ++i) {
        const std::string digits = fmt::format("{:09d}", entries_[i].id);
        bool found = false;
        while (!found && ReadLine(in, line)) found = IsMarkerOf(line, digits);
        if (!found || !ReadLine(in, line)) break;
        entries_[i].offset = pool_.size();
        AppendUnescaped(line, pool_);
        pool_ += '\0';
    }
    return true;
}

LoadResult LanguageTable::LoadBuiltIn() {
    return Load(BuiltInTextIds());
}

const char* LanguageTable::Lookup(std::int32_t id) const {
    const auto group = std::find_if(groups_.begin(), groups_.end(),
                                    [id](const GroupStart& g) { return g.group == GroupOf(id); });
    // Scanning on to the end of the whole table, not just the group, is harmless and simple.
    const std::size_t start = group == groups_.end() ? 0 : group->first;
    for (std::size_t i = start; i < entries_.size(); ++i) {
        if (entries_[i].id != id) continue;
        return entries_[i].offset == kNotLoaded ? "" : pool_.data() + entries_[i].offset;
    }
    return "";
}

const char* LanguageTable::LookupStripped(std::int32_t id) {
    std::size_t n = 0;
    for (const char* p = Lookup(id); *p != '\0' && n < kStripLength; ++p)
        if (*p != '&') strip_[n++] = *p;
    strip_[n] = '\0';
    return strip_;
}

LanguageTable& Texts() {
    static LanguageTable table;
    return table;
}

}  // namespace tarnwick
