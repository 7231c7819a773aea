#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "core/link/TestMode.h"

namespace tarnwick::link {

// What a shop keeps of one radio's alignment: its identity, when it was taken, the alignment
// values and the radio's test channels.
struct AlignmentRecord {
    std::array<std::uint8_t, 8> identity{};
    std::chrono::system_clock::time_point taken;
    AlignmentValues values{};
    TestRecords testRecords{};
};

// The record as JSON: identity, UTC time, every tuning item with its values by position (wide
// places, and the narrow place where the item has one), all 62 values, the filled test channels.
std::string AlignmentRecordJson(const AlignmentRecord& record);

}  // namespace tarnwick::link
