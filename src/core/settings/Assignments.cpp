/*
 * Applies command-line NAME=VALUE assignments in order. Each name is looked up among the ordinary,
 * service and board settings, and the value is handed to that setting's own setter. The loop stops
 * at the first unknown name, unavailable setting, missing board block or refused value, with a
 * note. Adjusted values add a note and carry on.
 */
#include "core/settings/Assignments.h"

#include "core/settings/BoardSetting.h"
#include "core/settings/Setting.h"

namespace tarnwick {

bool ApplyAssignments(const std::vector<std::string>& assignments, ConfigImage& image,
                      BoardDataBlock* block, std::vector<std::string>& notes, bool service) {
    for (const std::string& a : assignments) {
        const auto eq = a.find('=');
        // Without "=" the name is empty, no lookup finds it, and the whole text is reported as
        // malformed.
        const std::string name = eq == std::string::npos ? std::string() : a.substr(0, eq);
        const Setting* s = FindSetting(name);
        // An ordinary setting wins over a service setting of the same name.
        if (!s && FindServiceSetting(name)) {
            if (!service) {
                notes.push_back(name + ": a service setting; change it only with --service");
                return false;
            }
            s = FindServiceSetting(name);
        }
        const BoardSetting* b = s ? nullptr : FindBoardSetting(name);
        if (!s && !b) {
            notes.push_back(a + ": expected NAME=VALUE with a setting name");
            return false;
        }
        // Availability is checked before the block, so with the board not fitted the name is
        // reported as not available even when no block was given.
        if (s ? !IsAvailable(*s, image) : !BoardSettingsAvailable(image)) {
            notes.push_back(name + ": not available on this configuration");
            return false;
        }
        if (b && !block) {
            notes.push_back(name + ": the board's settings need --board FILE");
            return false;
        }
        const std::string_view value = std::string_view(a).substr(eq + 1);
        const SetResult r = s ? s->set(*s, image, value) : b->set(*b, *block, value);
        if (r.status != SetResult::Status::Stored) notes.push_back(r.note);
        if (r.status == SetResult::Status::Refused) return false;
    }
    return true;
}

}  // namespace tarnwick
