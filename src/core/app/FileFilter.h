#pragma once

#include <string>
#include <vector>

namespace tarnwick {

struct FilterEntry {
    std::string description;
    std::string patterns;  // blank-separated, as file dialogs take them
};

// Reads a filter in the "description|pattern;pattern|...||" form of the language file.
std::vector<FilterEntry> ParseFileFilter(const std::string& text);

}  // namespace tarnwick
