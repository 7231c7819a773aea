#pragma once

#include <string>
#include <vector>

#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace txt {
constexpr int CheckNote = 3020001;
constexpr int CheckWarning = 3020003;
constexpr int CheckError = 3020005;
constexpr int CheckOutsideBand = 3020007;
constexpr int CheckTxWithoutRx = 3020009;
constexpr int CheckToneOnEmpty = 3020011;
constexpr int CheckDataChannelEmpty = 3020013;
constexpr int CheckEmergencyChannelEmpty = 3020015;
constexpr int CheckWideForbidden = 3020017;
constexpr int CheckNoSecondGroup = 3020019;
constexpr int CheckSecondGroupUnused = 3020021;
constexpr int CheckInOrder = 3020023;
constexpr int CheckTrunkingGap = 3019151;  // the write's own refusal
}  // namespace txt

enum class Severity { Note, Warning, Error };

// One thing a technician should look at before writing.
struct Finding {
    Severity severity;
    std::string setting;  // the setting's name, e.g. "channel.3.rx"
    std::string value;    // as `get` shows it; may be empty
    int textId;           // the sentence
};

// Everything found, in the order of the image's settings.
std::vector<Finding> CheckConfig(const ConfigImage& image, bool restrictedVariant);

int SeverityTextId(Severity severity);
// The token scripts see: "note", "warning", "error".
const char* SeverityName(Severity severity);

}  // namespace tarnwick
