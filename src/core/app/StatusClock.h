#pragma once

#include <ctime>
#include <string>

namespace tarnwick {

// The status bar's date pane: the locale's date.
std::string DatePaneText(std::time_t now);
// The time pane: hours and minutes with one trailing blank.
std::string TimePaneText(std::time_t now);

}  // namespace tarnwick
