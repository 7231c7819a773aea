#pragma once

#include <string>
#include <vector>

#include "core/model/ConfigImage.h"

namespace tarnwick {

// Names and defaults of the persistent settings.
namespace setting {
constexpr const char* Company = "MERIDAN";
constexpr const char* Application = "Tarnwick";
constexpr const char* Section = "Backup";
constexpr const char* ComPort = "ComPort";
constexpr const char* Lid = "LID";
constexpr const char* Model = "Model";
constexpr const char* Directory = "Directry";
constexpr int DefaultComPort = 1;
constexpr const char* DefaultLid = "000000";
}  // namespace setting

constexpr const char* kServiceCommandLine = "Pumcqymm Lrfyfdlqh";

// True when the words after the program name, joined by one blank, are exactly the
// service command line.
bool IsServiceCommandLine(const std::vector<std::string>& arguments);

// The restricted variant: the fifth and sixth characters of "LID" are both '4'.
bool IsRestrictedVariant(const std::string& lid);

// The data folder at start: a saved folder is kept as it is, even when it is gone;
// otherwise "Data" beside the program when that can be written and the program is not an
// installed one, else `fallback`.
std::string ResolveDataFolder(const std::string& saved, const std::string& programFolder,
                              const std::string& fallback);

// Whether files can be created in `folder`, creating it when missing.
bool FolderWritable(const std::string& folder);

// Loads the identity of the last run into a fresh image: an empty (or too short) setting
// gives RB100 in band byte 0x31; otherwise its first seven characters are copied and,
// outside service mode, the flags byte is set to 0xFF.
void LoadModelIdentity(ConfigImage& image, const std::string& modelSetting, bool serviceMode);

// The eight identity bytes 0x3C0..0x3C7 as characters, for the "Model" setting.
std::string ModelSettingFromImage(const ConfigImage& image);

}  // namespace tarnwick
