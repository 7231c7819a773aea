/*
 * Runs a fleet job. LoadFleetUnits turns a units CSV into one image per unit, built from the
 * template. ContinueFleetLog and DoneUnits use an earlier log to decide which units to skip.
 * RunFleetJob then connects through the FleetHost, checks the model and writes each remaining
 * unit. After each attempted unit it appends a JSON line from FleetLogLine and hands the whole log
 * to KeepLog.
 */
#include "core/tools/FleetJob.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <sstream>

#include "core/link/RadioCommands.h"
#include "core/settings/Assignments.h"
#include "core/settings/Setting.h"
#include "core/text/TerminalText.h"
#include "core/tools/Csv.h"
#include "core/tools/ConfigDiff.h"

namespace tarnwick {

namespace {

std::string IdentityText(const RadioIdentity& id) {
    // The first five identity bytes as characters, then the sixth as two upper-case hex digits.
    return fmt::format("{} 0x{:02X}", std::string(id.begin(), id.begin() + 5), id[5]);
}

}  // namespace

bool LoadFleetUnits(const std::string& csv, const ConfigImage& templ,
                    std::vector<FleetUnit>& units, std::vector<std::string>& notes) {
    const auto rows = ParseCsv(csv);
    // Fewer than two parsed rows means a header with no units, or nothing at all.
    if (rows.size() < 2) {
        notes.push_back("units: expected a header row and a row per unit");
        return false;
    }
    const auto& header = rows.front();
    // Column 0 is the unit column's title and is not looked up; every other header must name a
    // setting before any row is applied.
    for (std::size_t c = 1; c < header.size(); ++c) {
        if (!FindSetting(header[c])) {
            notes.push_back(fmt::format("units: {}: no such setting (tarnwick-cli settings lists them)",
                                        EscapeForTerminal(header[c])));
            return false;
        }
    }
    std::set<std::string> names;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // Rows are counted as parsed, with the header as row 1; blank lines that ParseCsv skipped
        // are not counted.
        const std::string where = fmt::format("units: row {}", r + 1);
        // A row longer than the header would have values with no setting name.
        if (row.empty() || row[0].empty() || row.size() > header.size()) {
            notes.push_back(fmt::format("{}: expected a unit name and at most {} values", where,
                                        header.size() - 1));
            return false;
        }
        if (!names.insert(row[0]).second) {
            notes.push_back(
                fmt::format("{}: unit {} appears twice", where, EscapeForTerminal(row[0])));
            return false;
        }
        std::vector<std::string> assignments;
        for (std::size_t c = 1; c < row.size(); ++c)
            if (!row[c].empty()) assignments.push_back(header[c] + "=" + row[c]);
        FleetUnit unit{row[0], templ};
        // The assignments go into this unit's own copy of the template; the first refusal ends the
        // load with false.
        if (!ApplyAssignments(assignments, unit.image, nullptr, notes)) {
            notes.push_back(fmt::format("{} (unit {}) refused", where, EscapeForTerminal(row[0])));
            return false;
        }
        units.push_back(std::move(unit));
    }
    return true;
}

std::set<std::string> DoneUnits(const std::string& logText) {
    std::set<std::string> done;
    std::istringstream lines(logText);
    std::string line;
    while (std::getline(lines, line)) {
        // A line cut short by a crash says nothing about its unit.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        // Only lines whose result is "done" and whose unit is a string count; a later failed line
        // for the same unit does not remove it.
        if (j.is_object() && j.value("result", "") == "done" && j.contains("unit") &&
            j["unit"].is_string())
            done.insert(j["unit"].get<std::string>());
    }
    return done;
}

std::set<std::string> ContinueFleetLog(std::string& log, bool again) {
    // A last line cut short must not swallow the next one.
    if (!log.empty() && log.back() != '\n') log += '\n';
    // With again no unit is skipped, but the log is still kept and added to.
    return again ? std::set<std::string>{} : DoneUnits(log);
}

std::optional<RadioIdentity> AskIdentity(link::CRadioTransfer& link) {
    link::RadioInfoReply reply;
    // The identity is read only after the information request succeeds.
    if (!link.RadioInformation(reply)) return std::nullopt;
    return link.Identity();
}

namespace {

bool SameModel(const ConfigImage& templ, const RadioIdentity& identity) {
    return std::equal(identity.begin(), identity.begin() + 5, templ.Raw().begin() + off::ModelCode);
}

std::string WriteFleetUnit(link::CRadioTransfer& link, const FleetUnit& unit, bool verify,
                           FleetOutcome& outcome) {
    // Writes from a copy, so the unit's image stays as loaded for its log line.
    ConfigImage image = unit.image;
    link::WriteOptions options;
    options.verify = verify;
    // Results in order: done on success, verify-failed when the read-back listed mismatches,
    // refused when the link reports a refusal, otherwise failed.
    if (link::WriteRadio(link, image, &options) == link::CommandResult::Done) return "done";
    for (const auto& m : options.verifyReport.mismatches)
        outcome.mismatches.push_back(link::DescribeMismatch(m));
    if (!outcome.mismatches.empty()) return "verify-failed";
    return link.Status().linkRefused ? "refused" : "failed";
}

}  // namespace

bool RunFleetJob(const std::vector<FleetUnit>& units, const ConfigImage& templ,
                 const std::set<std::string>& done, bool verify, std::string& log,
                 FleetHost& host, std::vector<FleetResult>& results) {
    bool stopped = false;
    for (const FleetUnit& unit : units) {
        std::optional<RadioIdentity> identity;
        // Done units are checked before the stop, so they read skipped even after a stop.
        if (done.count(unit.name)) {
            results.push_back({unit.name, "skipped"});
            continue;
        }
        // Once one Connect fails, Connect is not called again and every later unit not in done is
        // not-run; neither skipped nor not-run units get a log line.
        if (stopped || !host.Connect(unit, identity)) {
            stopped = true;
            results.push_back({unit.name, "not-run"});
            continue;
        }
        // Starts as failed, so a unit whose radio did not answer stays failed and is not written.
        FleetOutcome outcome{unit.name, identity, "failed", 0, {}};
        // The first five identity bytes must match the template's model code; a different model is
        // reported to the host and not written.
        if (identity && !SameModel(templ, *identity)) {
            host.ModelRefused(unit);
            outcome.result = "refused";
        } else if (identity) {
            outcome.result = WriteFleetUnit(host.Link(), unit, verify, outcome);
        }
        outcome.time = std::time(nullptr);
        results.push_back({unit.name, outcome.result});
        log += FleetLogLine(outcome, templ, unit.image);
        // The log is kept after every unit, so a later run's DoneUnits sees each unit finished so
        // far; a refused keep stops the job, and the later units get no result.
        if (!host.KeepLog(log)) return false;
    }
    return true;
}

std::string FleetLogLine(const FleetOutcome& o, const ConfigImage& templ,
                         const ConfigImage& unitImage) {
    // ordered_json keeps the keys in the order they are set.
    nlohmann::ordered_json j;
    j["unit"] = o.unit;
    j["identity"] = o.identity ? nlohmann::ordered_json(IdentityText(*o.identity)) : nullptr;
    j["result"] = o.result;
    j["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(o.time));
    auto differences = nlohmann::ordered_json::array();
    // Only setting differences are logged, not stray bytes; each pairs the template's shown value
    // with the unit's.
    for (const auto& d : CompareConfigs(templ, unitImage).settings)
        differences.push_back(
            {{"setting", std::string(d.setting->name)}, {"template", d.first}, {"unit", d.second}});
    j["differences"] = differences;
    // The mismatches key appears only when there are any.
    if (!o.mismatches.empty()) j["mismatches"] = o.mismatches;
    // An indent of -1 keeps the object on one line, as DoneUnits reads it; invalid UTF-8 is
    // replaced rather than thrown on.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace tarnwick
