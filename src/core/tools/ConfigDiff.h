#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/ConfigImage.h"
#include "core/settings/Setting.h"

namespace tarnwick {

// A setting whose value differs, as `get` shows it on each side.
struct SettingDifference {
    const Setting* setting;
    std::string first, second;
};

// A differing byte that no differing setting accounts for: one no setting covers (the
// identity, reserved bytes) or one whose setting shows the same value on both sides.
struct ByteDifference {
    std::size_t offset;
    std::uint8_t first, second;
    const Setting* setting;  // covering setting, or null
};

struct ConfigDifferences {
    std::vector<SettingDifference> settings;  // areas in menu order, channel by channel, service
    std::vector<ByteDifference> bytes;        // by offset
    bool Equal() const { return settings.empty() && bytes.empty(); }
};

ConfigDifferences CompareConfigs(const ConfigImage& first, const ConfigImage& second);

// What a setting is listed under: its area ("scan") or its channel ("channel.3").
std::string_view GroupOf(const Setting& setting);

}  // namespace tarnwick
