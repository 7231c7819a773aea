#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/model/ConfigImage.h"

namespace tarnwick::cli {

// One radio of a fleet job: its name and the configuration it is to get.
struct FleetUnit {
    std::string name;
    ConfigImage image;
};

// The units file: a header row (a title for the unit column, then setting names) and one row
// per unit (its name, then the values; an empty cell keeps the template's). Each unit's
// image is the template with its values applied as `set` applies them. False, with the
// reason on stderr, when a row or a value is refused: no unit is run then.
bool LoadFleetUnits(const std::string& csv, const ConfigImage& templ,
                    std::vector<FleetUnit>& units);

// The units a log of earlier runs shows as done (one JSON object a line).
std::set<std::string> DoneUnits(const std::string& logText);

// What became of one unit, as its log line records it.
struct FleetOutcome {
    std::string unit;
    std::optional<std::array<std::uint8_t, 8>> identity;  // none when no radio answered
    std::string result;                                   // done, refused, failed, verify-failed
    std::time_t time = 0;
    std::vector<std::string> mismatches;  // bytes the read-back found wrong
};

// The log line of a unit: unit, identity, result, time (UTC), the differences from the
// template (the unit's own settings) and, after a failed verification, the mismatches.
std::string FleetLogLine(const FleetOutcome& outcome, const ConfigImage& templ,
                         const ConfigImage& unitImage);

}  // namespace tarnwick::cli
