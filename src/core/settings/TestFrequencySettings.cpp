#include "core/settings/Setting.h"

namespace tarnwick {

std::span<const Setting> TestFrequencySettings() {
    return {};
}

}  // namespace tarnwick
