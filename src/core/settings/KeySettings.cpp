#include "core/settings/Setting.h"

namespace tarnwick {

std::span<const Setting> KeySettings() {
    return {};
}

}  // namespace tarnwick
