/*
 * Writes one CSV row with RFC 4180 quoting and reads CSV text into rows with a single-pass state
 * machine that tracks whether it is inside quotes.
 */
#include "core/tools/Csv.h"

namespace tarnwick {

std::string JoinCsvRow(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) line += ',';
        const std::string& f = fields[i];
        // Fields without a comma, quote, CR or LF are written bare; others are quoted with each
        // quote doubled, so a"b becomes "a""b".
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            line += f;
            continue;
        }
        line += '"';
        for (char c : f) line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line + "\n";
}

std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, any = false;
    // A line with no characters, comma or quote is skipped; any marks a comma or quote, so a line
    // of just "" still yields one empty field.
    auto endRow = [&] {
        if (any || !field.empty() || !row.empty()) {
            row.push_back(field);
            rows.push_back(row);
        }
        row.clear();
        field.clear();
        any = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside quotes is one literal quote; line breaks and CR inside quotes
            // stay in the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            // A quote opens quoting even in mid-field, so a"b"c reads as abc.
            quoted = any = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
            any = true;
        } else if (c == '\n') {
            endRow();
        } else if (c != '\r') {
            field += c;
        }
    }
    // Ends a last row that has no final line break.
    endRow();
    return rows;
}

}  // namespace tarnwick
