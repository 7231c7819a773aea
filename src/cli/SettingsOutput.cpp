#include "cli/SettingsOutput.h"

#include <fmt/core.h>

#include "cli/CliSupport.h"
#include "core/settings/Setting.h"
#include "core/text/TerminalText.h"

namespace tarnwick::cli {

namespace {
std::string ShortName(const SettingArea& area, const Setting& s) {
    return std::string(s.name.substr(area.name.size() + 1));
}
}  // namespace

std::string SettingSections(const ConfigImage& image) {
    std::string out;
    for (const SettingArea& area : SettingAreas()) {
        out += fmt::format("\n{}\n", T(area.titleTextId));
        for (const Setting& s : area.settings) {
            const std::string label = s.labelTextId ? T(s.labelTextId) : ShortName(area, s);
            out += fmt::format("  {:<32} {}{}\n", label,
                               EscapeForTerminal(ShownText(s, s.get(s, image))),
                               IsAvailable(s, image) ? "" : " (-)");
        }
    }
    return out;
}

void AddSettingObjects(const ConfigImage& image, nlohmann::json& j) {
    for (const SettingArea& area : SettingAreas()) {
        nlohmann::json& a = j["settings"][std::string(area.name)];
        a = nlohmann::json::object();
        for (const Setting& s : area.settings) a[ShortName(area, s)] = s.get(s, image);
    }
}

}  // namespace tarnwick::cli
