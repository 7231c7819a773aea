#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/model/ConfigImage.h"

namespace tarnwick::cli {

// Every feature area as a section of `show`: its caption, then each setting's label and
// value as its dialog shows them.
std::string SettingSections(const ConfigImage& image);
// Each channel in use with the settings of its details dialog beyond the table's columns.
std::string ChannelDetailSections(const ConfigImage& image);
// "details" of a channel's object: every channel.<n> setting by its short name.
void AddChannelDetails(const ConfigImage& image, int channel, nlohmann::json& c);
// "settings": an object per area, each setting by its short name with its value.
void AddSettingObjects(const ConfigImage& image, nlohmann::json& j);

}  // namespace tarnwick::cli
