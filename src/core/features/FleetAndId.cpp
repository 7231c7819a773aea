/*
 * Converts Telvar fleet and ID numbers between their typed text and the offset values kept in the
 * image, and reads and writes two-byte values low byte first.
 */
#include "core/features/FleetAndId.h"

#include <algorithm>

namespace tarnwick {

namespace {
constexpr long kFleetBase = 99, kIdBase = 999;

// The edits take only digits; a longer number than they hold clamps like any other.
long Number(std::string_view digits) {
    long v = 0;
    for (char c : digits)
        if (c >= '0' && c <= '9') v = std::min(v * 10 + (c - '0'), 1'000'000L);
    return v;
}
}  // namespace

std::string FleetText(std::uint8_t stored) {
    // Stored 0 and 251 to 255 give empty text; stored 1 shows fleet 100.
    return stored >= 1 && stored <= 250 ? std::to_string(stored + kFleetBase) : std::string();
}

std::string IdText(std::uint16_t stored) {
    return stored >= 1 && stored <= 4000 ? std::to_string(stored + kIdBase) : std::string();
}

std::uint8_t FleetFromText(std::string_view digits) {
    if (digits.empty()) return kNoFleet;
    return static_cast<std::uint8_t>(std::clamp(Number(digits), 100L, 349L) - kFleetBase);
}

std::uint16_t IdFromText(std::string_view digits) {
    if (digits.empty()) return kNoId;
    return static_cast<std::uint16_t>(std::clamp(Number(digits), 1000L, 4999L) - kIdBase);
}

std::uint16_t ReadWord(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

void WriteWord(std::uint8_t* bytes, std::uint16_t value) {
    bytes[0] = value & 0xFF;
    bytes[1] = value >> 8;
}

}  // namespace tarnwick
