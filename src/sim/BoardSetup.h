#pragma once

#include <cstdint>
#include <string>

namespace sim {

inline constexpr std::size_t kBoardMemorySize = 400;

// Faults of the virtual trunking board.
struct BoardFaults {
    bool wrongCode = false;        // every access code is refused
    int missingFrame = 0;          // this data frame (1..49) of each read is never sent
    bool brokenEnd = false;        // the read's end frame lacks its LF CR
    std::uint64_t silentFrom = 0;  // nothing is sent from the board's N-th answer on (0: never)

    // Parses "kind" or "kind@N"; returns an error text, empty on success.
    std::string Add(const std::string& text);
    static const char* Help();
};

// Everything the virtual trunking board holds.
struct BoardSetup {
    std::string memory = std::string(kBoardMemorySize, '0');  // 0-9 and A-F
    std::string code = "00000";                               // the access code it checks
    BoardFaults faults;
};

}  // namespace sim
