#pragma once

#include <string>
#include <vector>

namespace tarnwick {

// RFC 4180 fields: quotes around fields holding a comma, quote or line break.
std::string JoinCsvRow(const std::vector<std::string>& fields);
// Rows of fields; CRLF or LF line ends, quoted fields, blank lines skipped.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text);

}  // namespace tarnwick
