#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/link/CRadioTransfer.h"
#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace txt {
constexpr int FleetConnectUnit = 3020063;  // then the unit's name
constexpr int FleetPressEnter = 3020065;
}  // namespace txt

// One radio of a fleet job: its name and the configuration it is to get.
struct FleetUnit {
    std::string name;
    ConfigImage image;
};

// The units file: a header row (a title for the unit column, then setting names) and one row
// per unit (its name, then the values; an empty cell keeps the template's). Each unit's
// image is the template with its values applied as `set` applies them. `notes` gets every
// adjustment and the reason of a refusal; false when a row or a value is refused: no unit
// is run then.
bool LoadFleetUnits(const std::string& csv, const ConfigImage& templ,
                    std::vector<FleetUnit>& units, std::vector<std::string>& notes);

// The units a log of earlier runs shows as done (one JSON object a line).
std::set<std::string> DoneUnits(const std::string& logText);

// Makes the log of earlier runs ready to be added to; the units it shows as done, none when
// they are to run again.
std::set<std::string> ContinueFleetLog(std::string& log, bool again);

using RadioIdentity = std::array<std::uint8_t, 8>;

// What became of one unit, as its log line records it.
struct FleetOutcome {
    std::string unit;
    std::optional<RadioIdentity> identity;  // none when no radio answered
    std::string result;                     // done, refused, failed, verify-failed
    std::time_t time = 0;
    std::vector<std::string> mismatches;  // bytes the read-back found wrong
};

// The radio's identity when one answers the information request on the link.
std::optional<RadioIdentity> AskIdentity(link::CRadioTransfer& link);

// What a job needs from where it runs: the command line or the application.
class FleetHost {
public:
    virtual ~FleetHost() = default;
    // Asks for the unit's radio and who it is (none when no radio answered); false stops the
    // job, and the units left are not run.
    virtual bool Connect(const FleetUnit& unit, std::optional<RadioIdentity>& identity) = 0;
    // The link the unit's radio is written over, after Connect.
    virtual link::CRadioTransfer& Link() = 0;
    virtual void ModelRefused(const FleetUnit& unit) = 0;
    // The whole log after each unit; false when it could not be kept.
    virtual bool KeepLog(const std::string& log) = 0;
};

struct FleetResult {
    std::string unit;
    std::string result;  // done, refused, failed, verify-failed, skipped, not-run
};

// Runs each unit the log does not show as done (`done`), adding a line a unit to `log`.
// False when the log could not be kept: the job stops there.
bool RunFleetJob(const std::vector<FleetUnit>& units, const ConfigImage& templ,
                 const std::set<std::string>& done, bool verify, std::string& log,
                 FleetHost& host, std::vector<FleetResult>& results);

// The log line of a unit: unit, identity, result, time (UTC), the differences from the
// template (the unit's own settings) and, after a failed verification, the mismatches.
std::string FleetLogLine(const FleetOutcome& outcome, const ConfigImage& templ,
                         const ConfigImage& unitImage);

}  // namespace tarnwick
