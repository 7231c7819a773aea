#pragma once

#include "core/printing/PrintDocument.h"

namespace tarnwick {

// The body of one planned page.
PrintPage BuildSectionPage(const PrintSource& source, PlannedPage page);

}  // namespace tarnwick
