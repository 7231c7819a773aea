#include "core/settings/Setting.h"

namespace tarnwick {

std::span<const Setting> EmergencySettings() {
    return {};
}

}  // namespace tarnwick
