/*
 * Formats a time as local date and time strings for the status bar panes, through one strftime
 * helper.
 */
#include "core/app/StatusClock.h"

namespace tarnwick {

namespace {
std::string Format(const char* format, std::time_t now) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char buffer[64];
    // strftime returns 0 when the text does not fit the 64-byte buffer, which gives an empty pane.
    const std::size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, n);
}
}  // namespace

std::string DatePaneText(std::time_t now) {
    return Format("%x", now);
}
std::string TimePaneText(std::time_t now) {
    return Format("%H:%M ", now);
}

}  // namespace tarnwick
