#include "cli/SettingsOutput.h"

#include <fmt/core.h>

#include "cli/CliSupport.h"
#include "core/settings/Setting.h"

namespace tarnwick::cli {

namespace {
std::string ShortName(const SettingArea& area, const Setting& s) {
    return std::string(s.name.substr(area.name.size() + 1));
}
}  // namespace

void PrintSettingSections(const ConfigImage& image) {
    for (const SettingArea& area : SettingAreas()) {
        fmt::print("\n{}\n", T(area.titleTextId));
        for (const Setting& s : area.settings) {
            const std::string label = s.labelTextId ? T(s.labelTextId) : ShortName(area, s);
            fmt::print("  {:<32} {}{}\n", label, ShownText(s, s.get(s, image)),
                       IsAvailable(s, image) ? "" : " (-)");
        }
    }
}

void AddSettingObjects(const ConfigImage& image, nlohmann::json& j) {
    for (const SettingArea& area : SettingAreas()) {
        // "message" already holds the two message lines, which show documents; an area does
        // not overwrite a field that is there.
        if (j.contains(std::string(area.name))) continue;
        nlohmann::json& a = j[std::string(area.name)];
        a = nlohmann::json::object();
        for (const Setting& s : area.settings) a[ShortName(area, s)] = s.get(s, image);
    }
}

}  // namespace tarnwick::cli
