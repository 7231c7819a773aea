/*
 * Renders the trunking groups and the trunking board's settings in two forms: fixed-width text
 * tables for the `show` listing, and JSON objects. Both walk the groups from 1 upward while
 * TrunkGroupInUse holds, so the first unused group ends the walk. Both add the board part only
 * when BoardSettingsAvailable says so, and they read board values from the separate BoardDataBlock
 * rather than from the image.
 */
#include "cli/TrunkingOutput.h"

#include <fmt/core.h>

#include "cli/CliSupport.h"
#include "core/settings/BoardSetting.h"
#include "core/settings/Setting.h"
#include "core/trunking/BoardFields.h"
#include "core/trunking/TrunkTable.h"
#include "core/view/ChannelForm.h"

namespace tarnwick::cli {

namespace {
// Keeps what follows the last dot. With no dot, rfind gives npos, npos + 1 wraps to 0 and the
// whole name is kept: "a.b.c" gives "c", "abc" stays "abc".
std::string ShortName(std::string_view name) {
    return std::string(name.substr(name.rfind('.') + 1));
}
// Drops the first six characters, the length of "board.", without checking that the name starts
// with them.
std::string BoardName(std::string_view name) {
    return std::string(name.substr(std::string_view("board.").size()));
}
}  // namespace

std::string TrunkingSections(const ConfigImage& image, const BoardDataBlock& block) {
    std::string out;
    // One width per printed field: index 0 is the row number, then one per column. The last width,
    // 0, leaves the final field unpadded, and a field longer than its width pushes the rest of the
    // line right.
    const int widths[kTrunkColumns + 1] = {3, 10, 10, 7, 7, 6, 7, 0};
    for (int g = 1; TrunkGroupInUse(image, g); ++g) {
        out += fmt::format("\n{}\n", TrunkTableCaption(g));
        std::vector<std::string> header = {""};
        for (int c = 0; c < kTrunkColumns; ++c)
            header.push_back(T(TrunkHeaderTextId(static_cast<TrunkColumn>(c))));
        for (int r = 0; r <= kTrunkEntries; ++r) {
            std::vector<std::string> fields = header;
            if (r > 0) {
                fields = {std::to_string(r)};
                for (int c = 0; c < kTrunkColumns; ++c)
                    fields.push_back(TrunkCellText(image, g, {r, static_cast<TrunkColumn>(c)}));
            }
            std::string line;
            for (std::size_t i = 0; i < fields.size(); ++i)
                line +=
                    fmt::format("{:<{}}{}", fields[i], widths[i], i + 1 < fields.size() ? " " : "");
            out += line + "\n";
        }
    }
    if (!BoardSettingsAvailable(image)) return out;
    out += fmt::format("\n{}\n", T(txt::SmarTrunkCaption));
    for (const BoardSetting& s : BoardSettings()) {
        const std::string label = s.labelTextId ? T(s.labelTextId) : BoardName(s.name);
        out += fmt::format("  {:<32} {}\n", label, ShownText(s, s.get(s, block)));
    }
    return out;
}

void AddTrunkingObjects(const ConfigImage& image, const BoardDataBlock& block, nlohmann::json& j) {
    nlohmann::json& groups = j["trunking_groups"];
    // Reset to an empty array even when no group is in use, so the key is always present.
    groups = nlohmann::json::array();
    for (int g = 1; TrunkGroupInUse(image, g); ++g) {
        nlohmann::json rows = nlohmann::json::array();
        for (int r = 1; r <= kTrunkEntries; ++r) {
            nlohmann::json row = {{"row", r}};
            const bool inUse = image.TrunkEntry(g, r).RxSet();
            for (const Setting& s : TrunkSettingsOf(g, r)) {
                nlohmann::json& v = row[ShortName(s.name)];
                // Choices of an empty row are null, as for an empty channel.
                if (s.choices.empty() || inUse) v = s.get(s, image);
            }
            rows.push_back(row);
        }
        groups.push_back({{"group", g}, {"rows", rows}});
    }
    if (!BoardSettingsAvailable(image)) return;
    nlohmann::json& b = j["board"];
    for (const BoardSetting& s : BoardSettings()) b[BoardName(s.name)] = s.get(s, block);
}

}  // namespace tarnwick::cli
