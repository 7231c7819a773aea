/*
 * Splits a bar-separated filter string into description and pattern pairs, turning the semicolons
 * between patterns into blanks.
 */
#include "core/app/FileFilter.h"

#include <algorithm>

namespace tarnwick {

std::vector<FilterEntry> ParseFileFilter(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto bar = text.find('|', start);
        // When no bar is left, substr with npos takes the rest of the text.
        parts.push_back(text.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::vector<FilterEntry> entries;
    // Parts are read two at a time, so a lone trailing part is dropped. For example,
    // "Data|*.a;*.b|All|*.*||" gives {Data, "*.a *.b"} and {All, "*.*"}.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty()) break;  // the "||" end mark
        std::string patterns = parts[i + 1];
        std::replace(patterns.begin(), patterns.end(), ';', ' ');
        entries.push_back({parts[i], patterns});
    }
    return entries;
}

}  // namespace tarnwick
