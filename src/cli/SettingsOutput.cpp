#include "cli/SettingsOutput.h"

#include <fmt/core.h>

#include "cli/CliSupport.h"
#include "core/features/ChannelDetails.h"
#include "core/settings/Setting.h"
#include "core/text/TerminalText.h"
#include "core/view/ChannelForm.h"

namespace tarnwick::cli {

namespace {
std::string ShortName(const SettingArea& area, const Setting& s) {
    return std::string(s.name.substr(area.name.size() + 1));
}

std::string Line(const Setting& s, const ConfigImage& image, const std::string& label) {
    return fmt::format("  {:<32} {}{}\n", label, EscapeForTerminal(ShownText(s, s.get(s, image))),
                       IsAvailable(s, image) ? "" : " (-)");
}
}  // namespace

std::string ChannelDetailSections(const ConfigImage& image) {
    std::string out;
    for (int n = 1; n <= VisibleRowCount(CurrentLayout(image)); ++n) {
        if (!image.Channel(n).RxSet() || !IsAvailable(ChannelSettingsOf(n)[0], image)) continue;
        out += fmt::format("\n{}\n", EscapeForTerminal(ChannelDetailsCaption(image, n)));
        for (const Setting& s : ChannelSettingsOf(n))
            if (s.encoding != Encoding::Frequency && s.encoding != Encoding::Word16)
                out += Line(s, image, T(s.labelTextId));
    }
    return out;
}

void AddChannelDetails(const ConfigImage& image, int channel, nlohmann::json& c) {
    nlohmann::json& details = c["details"];
    for (const Setting& s : ChannelSettingsOf(channel))
        details[std::string(s.name.substr(s.name.rfind('.') + 1))] = s.get(s, image);
}

std::string SettingSections(const ConfigImage& image) {
    std::string out;
    for (const SettingArea& area : SettingAreas()) {
        out += fmt::format("\n{}\n", T(area.titleTextId));
        for (const Setting& s : area.settings) {
            const std::string label = s.labelTextId ? T(s.labelTextId) : ShortName(area, s);
            out += Line(s, image, label);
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
