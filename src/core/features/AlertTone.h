#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace off {
constexpr std::size_t AlertInterval = 0x1DE;
constexpr std::size_t AlertRepeat = 0x1DF;  // 0 repeats
constexpr std::size_t AlertFrequencies = 0x1E0;
constexpr std::size_t AlertLengths = 0x1F0;
}  // namespace off

namespace txt {
constexpr int AlertRepeatLabel = 3010101, AlertIntervalLabel = 3010103, AlertHzSuffix = 3010105,
              AlertLengthHead = 3010107, AlertMsSuffix = 3010109, AlertToneOff = 3010111,
              AlertFirstToneLabel = 3010115, AlertSummaryGroup = 3010147, AlertPlay = 3019125,
              FrequencyHead = 3005027;
}  // namespace txt

constexpr int kAlertTones = 16;
// The frequency arrows' position that stands for off, just above the highest tone.
constexpr int kFrequencyOffPosition = 2510;
constexpr int kFrequencyMin = 400, kFrequencyMax = 2500, kAlertTimeMax = 2500, kAlertStep = 10;

// Tone k is 0..15. Frequencies in Hz and times in ms as the edits show them; 0 is off.
int AlertFrequency(const ConfigImage& image, int k);
int AlertLength(const ConfigImage& image, int k);
int AlertInterval(const ConfigImage& image);

// An edit left: a number goes to the nearest 10 (ties down) within the field's range.
// An empty or zero frequency keeps the arrows' position, which follows the stored value.
void CommitAlertFrequency(ConfigImage& image, int k, std::string_view text);
// The lengths 10 to 40 ms are too short for the radio: 10 and 20 become off, 30 and 40
// become 50. An empty length gives 100 ms.
void CommitAlertLength(ConfigImage& image, int k, std::string_view text);
void CommitAlertInterval(ConfigImage& image, std::string_view text);  // empty gives 100 ms
void TurnAlertToneOff(ConfigImage& image, int k);

// One arrow step: the frequency runs 400..2500, then off, then 400 again; a length steps
// between off and 50 ms; lengths and the interval wrap from 0 to 2500.
void StepAlertFrequency(ConfigImage& image, int k, int direction);
void StepAlertLength(ConfigImage& image, int k, int direction);
void StepAlertInterval(ConfigImage& image, int direction);

}  // namespace tarnwick
