#include "core/settings/Setting.h"

namespace tarnwick {

std::span<const Setting> MessageSettings() {
    return {};
}

}  // namespace tarnwick
