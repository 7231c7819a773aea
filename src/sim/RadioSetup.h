#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kImageSize = 2048;
inline constexpr std::size_t kIdentityOffset = 0x3C0;
inline constexpr std::size_t kIdentitySize = 8;
inline constexpr std::size_t kPasswordOffset = 0x0D0;
inline constexpr std::size_t kPasswordSize = 10;
inline constexpr std::size_t kInfoSize = 16;
inline constexpr std::size_t kTestRecordsOffset = 0x280;
inline constexpr std::size_t kTestRecordSize = 8;
inline constexpr std::size_t kAlignmentSize = 62;

using AlignmentValues = std::array<std::uint8_t, kAlignmentSize>;

// Everything the virtual radio holds: its configuration memory (the identity block inside it)
// and what lives outside that memory.
struct RadioSetup {
    std::array<std::uint8_t, kImageSize> memory{};
    std::size_t memorySize = kImageSize;  // 1024 or 2048
    std::array<std::uint8_t, kInfoSize> info{};
    bool incompatible = false;    // the version reply carries the incompatibility mark
    AlignmentValues alignment{};  // kept by the radio outside its configuration memory
};

}  // namespace sim
