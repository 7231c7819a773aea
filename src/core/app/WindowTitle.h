#pragma once

#include <string>

#include "core/model/ConfigImage.h"
#include "core/text/TextIds.h"

namespace tarnwick {

namespace txt {
constexpr int TitleFileLabel = 3018005;
}  // namespace txt

// "<program> [<model>  <label> : <band>(<variant>)] [<file label> : <file> ]"; an
// unknown model code is shown as it stands, without a label.
std::string BuildWindowTitle(const ConfigImage& image, const std::string& fileName);

}  // namespace tarnwick
