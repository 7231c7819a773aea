#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/ConfigImage.h"
#include "core/text/TextIds.h"

namespace tarnwick {

namespace txt {
constexpr int FrequencyOutOfBand = 3003043;         // warning after a frequency edit
}  // namespace txt

// Frequencies are counted in units of 10 Hz: 145.12500 MHz is 14,512,500.
constexpr std::uint32_t kMaxFrequencyUnits = 99'999'999;  // eight packed digits
constexpr std::size_t kFrequencyFieldLength = 9;          // characters a frequency field takes

// Four bytes of packed decimal digits, least significant pair first: 145.12500 is
// 00 25 51 14. Only the first byte tells an unset frequency (0xFF).
std::optional<std::uint32_t> DecodeFrequency(const std::uint8_t* bytes);
// Values above kMaxFrequencyUnits are stored as kMaxFrequencyUnits.
void EncodeFrequency(std::uint32_t units, std::uint8_t* bytes);

std::string FormatFrequency(std::uint32_t units);         // "145.12500"
std::string FormatRxFrequency(const ChannelRecord& rec);  // "" when unset
std::string FormatTxFrequency(const ChannelRecord& rec);

// Byte 15 of a record: receive step in the high nibble, transmit step in the low one.
enum class StepCode : std::uint8_t { K2_5 = 0, K5 = 1, K6_25 = 2, K7_5 = 3, None = 0xF };

struct TypedFrequency {
    std::uint32_t units;
    StepCode step;
    bool outOfBand;  // the user is to be warned; the value is still stored
};

// Reads a typed frequency (first kFrequencyFieldLength characters), checks and corrects
// it against the band and rounds it to the nearest channel step the band allows.
TypedFrequency ParseTypedFrequency(std::string_view text, int bandCode, int variantCode);

struct FrequencyEdit {
    std::string shown;  // what the field shows afterwards
    bool outOfBand;
};

// Stores a typed frequency with its step code; an empty text clears instead.
FrequencyEdit StoreRxFrequency(ChannelRecord rec, std::string_view text, int bandCode,
                               int variantCode);
FrequencyEdit StoreTxFrequency(ChannelRecord rec, std::string_view text, int bandCode,
                               int variantCode);

// Without a receive frequency there is no channel: frequencies, tones and options go.
void ClearRx(ChannelRecord rec);
// Without a transmit frequency there is nothing to send the encode tone with.
void ClearTx(ChannelRecord rec);

}  // namespace tarnwick
