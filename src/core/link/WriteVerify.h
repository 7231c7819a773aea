#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/link/CRadioTransfer.h"
#include "core/settings/Setting.h"

namespace tarnwick::link {

// A byte the radio holds other than the write sent it.
struct VerifyMismatch {
    std::size_t offset;
    std::uint8_t written, read;
    const Setting* setting;  // the setting that keeps the byte, or null
};

struct VerifyReport {
    bool readBack = false;  // the radio was read back in full
    std::vector<VerifyMismatch> mismatches;
    bool Passed() const { return readBack && mismatches.empty(); }
};

// Every byte of the sent blocks that the radio does not hold as sent, by offset.
std::vector<VerifyMismatch> CompareWritten(const ConfigImage::Bytes& sent,
                                           const std::vector<std::size_t>& blocks,
                                           const ConfigImage::Bytes& read);

// Reads the radio back over the link of the write just done and compares what was sent.
// The data password, if the write set one, is answered from the data written.
VerifyReport VerifyWrite(CRadioTransfer& link);

// "scan.dwell_time 0x1A3: 0x05 -> 0x04", written then read (no name where no setting keeps it).
std::string DescribeMismatch(const VerifyMismatch& mismatch);

}  // namespace tarnwick::link
