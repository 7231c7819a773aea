/*
 * Converts frequencies between typed text, the four packed-decimal bytes of a channel record and
 * the shown "145.12500" form. Typed text goes through ReadTypedUnits and ScaleByDigitCount to
 * units of 10 Hz, is checked and clamped against the band, and is then rounded by
 * RoundToChannelStep to the nearest allowed step. StoreFrequency encodes the result, writes the
 * step code into byte 15 and returns the text to show. Empty text clears the frequency instead,
 * through ClearRx or ClearTx.
 */
#include "core/model/Frequency.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/model/BandTable.h"

namespace tarnwick {

namespace {

// The receive frequency takes record bytes 0-3 and the transmit frequency bytes 4-7.
constexpr std::size_t kRxOffset = 0;
constexpr std::size_t kTxOffset = 4;

// `digits` counts only the leading digits read, and ScaleByDigitCount uses it to place the decimal
// point.
struct LeadingNumber {
    std::uint32_t value;
    std::size_t digits;
};

// The digits at the start of the text; anything else ends the number.
LeadingNumber ReadLeadingNumber(std::string_view text) {
    LeadingNumber n{0, 0};
    for (char c : text) {
        if (c < '0' || c > '9') break;
        n.value = n.value * 10 + static_cast<std::uint32_t>(c - '0');
        ++n.digits;
    }
    return n;
}

// A frequency is typed in MHz with any number of decimals, or in units when it is
// long enough to be read that way.
std::uint32_t ScaleByDigitCount(const LeadingNumber& n) {
    // The count gives the number of digits typed: "145" (3 digits) gives 14,500,000 and "145125"
    // (6 digits) gives 14,512,500. With eight digits, or fewer than three, the value is taken as
    // units unchanged.
    switch (n.digits) {
        case 3:
            return n.value * 100'000;
        case 4:
            return n.value * 10'000;
        case 5:
            return n.value * 1'000;
        case 6:
            return n.value * 100;
        case 7:
            return n.value * 10;
        default:
            return n.value;
    }
}

// Steps 2-3: "145.125" loses its point; any other long text keeps only its leading
// number, and a number of four digits or more is taken as an absurd 900 MHz.
std::uint32_t ReadTypedUnits(std::string_view typed) {
    // "145.125" becomes "145125", which gives 14,512,500. "145" is too short for either branch.
    // "145a" keeps 145. "14512500" has no point at index 3, so its leading number is replaced by
    // "9000", whose four digits give 90,000,000.
    std::string text(typed.substr(0, kFrequencyFieldLength));
    if (text.size() > 3) {
        if (text[3] == '.') {
            text.erase(3, 1);
        } else {
            const std::uint32_t lead = ReadLeadingNumber(text).value;
            text = lead < 1000 ? std::to_string(lead) : "9000";
        }
    }
    return ScaleByDigitCount(ReadLeadingNumber(text));
}

bool OutsideBand(std::uint32_t units, const BandLimits& band) {
    return units < band.lower || units > band.upper;
}

// Nearest multiple of the step; an exact half goes down.
std::uint32_t RoundToMultiple(std::uint32_t units, std::uint32_t step) {
    // With step 625, 14,501,000 lies 375 above 14,500,625, and 750 > 625 rounds it up to
    // 14,501,250.
    const std::uint32_t below = units / step * step;
    const std::uint32_t candidate = 2 * (units - below) > step ? below + step : below;
    // Eight digits must still hold the result.
    return candidate > kMaxFrequencyUnits ? candidate - step : candidate;
}

// Step sizes are in units of 10 Hz; `narrow` steps are offered only when the band allows them.
struct Step {
    std::uint32_t units;
    StepCode code;
    bool narrow;
};
// The order decides ties: the earlier step wins.
constexpr Step kSteps[] = {{625, StepCode::K6_25, false},
                           {500, StepCode::K5, false},
                           {750, StepCode::K7_5, true},
                           {250, StepCode::K2_5, true}};

TypedFrequency RoundToChannelStep(std::uint32_t units, bool narrowSteps) {
    // The first step not skipped is always taken, because best.step is None until then; later
    // steps win only when strictly closer. For 14,501,000, step 625 lands 250 off and step 500
    // lands exactly, so K5 wins. `outOfBand` is left for the caller to set.
    TypedFrequency best{0, StepCode::None, false};
    std::uint32_t bestDistance = 0;
    for (const Step& step : kSteps) {
        if (step.narrow && !narrowSteps) continue;
        const std::uint32_t candidate = RoundToMultiple(units, step.units);
        const std::uint32_t distance = candidate > units ? candidate - units : units - candidate;
        if (best.step == StepCode::None || distance < bestDistance) {
            best = {candidate, step.code, false};
            bestDistance = distance;
        }
    }
    return best;
}

void SetStepNibble(ChannelRecord rec, bool receive, StepCode code) {
    const auto nibble = static_cast<std::uint8_t>(code) & 0x0F;
    rec[15] = receive ? static_cast<std::uint8_t>((rec[15] & 0x0F) | (nibble << 4))
                      : static_cast<std::uint8_t>((rec[15] & 0xF0) | nibble);
}

FrequencyEdit StoreFrequency(ChannelRecord rec, bool receive, std::string_view text, int bandCode,
                             int variantCode) {
    if (text.empty()) {
        receive ? ClearRx(rec) : ClearTx(rec);
        return {"", false};
    }
    const TypedFrequency typed = ParseTypedFrequency(text, bandCode, variantCode);
    EncodeFrequency(typed.units, rec.Data() + (receive ? kRxOffset : kTxOffset));
    SetStepNibble(rec, receive, typed.step);
    return {FormatFrequency(typed.units), typed.outOfBand};
}

std::string FormatAt(const std::uint8_t* bytes) {
    const auto units = DecodeFrequency(bytes);
    return units ? FormatFrequency(*units) : std::string();
}

}  // namespace

std::optional<std::uint32_t> DecodeFrequency(const std::uint8_t* bytes) {
    if (bytes[0] == 0xFF) return std::nullopt;
    std::uint32_t units = 0;
    // Reads the most significant pair first: 00 25 51 14 gives 14, then 1451, then 145125, then
    // 14,512,500.
    for (int i = 3; i >= 0; --i) units = units * 100 + (bytes[i] >> 4) * 10 + (bytes[i] & 0x0F);
    return units;
}

void EncodeFrequency(std::uint32_t units, std::uint8_t* bytes) {
    // The clamp keeps the value within eight packed digits, so the four bytes hold all of it.
    units = std::min(units, kMaxFrequencyUnits);
    for (int i = 0; i < 4; ++i, units /= 100) {
        const std::uint32_t pair = units % 100;
        bytes[i] = static_cast<std::uint8_t>((pair / 10) << 4 | pair % 10);
    }
}

std::string FormatFrequency(std::uint32_t units) {
    return fmt::format("{:03}.{:05}", units / 100'000, units % 100'000);
}

std::string FormatRxFrequency(const ChannelRecord& rec) {
    return FormatAt(rec.Data() + kRxOffset);
}

std::string FormatTxFrequency(const ChannelRecord& rec) {
    return FormatAt(rec.Data() + kTxOffset);
}

TypedFrequency ParseTypedFrequency(std::string_view text, int bandCode, int variantCode) {
    std::uint32_t units = ReadTypedUnits(text);
    const BandLimits band = GetBandLimits(bandCode, variantCode);
    bool outOfBand = false;
    if (band.hasBand) {
        // A value between a gross limit and its band limit is kept but warned about. A value
        // beyond a gross limit is replaced by the band edge. The warning describes the value
        // before step rounding and is not checked again after it.
        outOfBand = OutsideBand(units, band);
        if (units < band.grossLower)
            units = band.lower;
        else if (units > band.grossUpper)
            units = band.upper;
        outOfBand = outOfBand || OutsideBand(units, band);
    }
    TypedFrequency result = RoundToChannelStep(units, AllowsNarrowSteps(bandCode));
    result.outOfBand = outOfBand;
    return result;
}

FrequencyEdit StoreRxFrequency(ChannelRecord rec, std::string_view text, int bandCode,
                               int variantCode) {
    return StoreFrequency(rec, true, text, bandCode, variantCode);
}

FrequencyEdit StoreTxFrequency(ChannelRecord rec, std::string_view text, int bandCode,
                               int variantCode) {
    return StoreFrequency(rec, false, text, bandCode, variantCode);
}

void ClearRx(ChannelRecord rec) {
    // Byte 12 becomes zero and byte 13 gets 3 in its high nibble, keeping its low nibble. Byte 15
    // at 0xFF sets both step nibbles to StepCode::None.
    std::fill(rec.Data(), rec.Data() + 12, std::uint8_t{0xFF});
    rec[12] = 0x00;
    rec[13] = (rec[13] & 0x0F) | 0x30;
    rec[15] = 0xFF;
}

void ClearTx(ChannelRecord rec) {
    // Only the low nibble of byte 15 becomes 0xF (no transmit step); the receive step stays.
    std::fill(rec.Data() + 4, rec.Data() + 8, std::uint8_t{0xFF});
    rec[10] = rec[11] = 0xFF;
    rec[15] |= 0x0F;
}

}  // namespace tarnwick
