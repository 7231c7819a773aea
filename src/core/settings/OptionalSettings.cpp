#include "core/settings/Setting.h"

namespace tarnwick {

std::span<const Setting> OptionalSettings() {
    return {};
}

}  // namespace tarnwick
