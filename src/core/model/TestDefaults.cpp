/*
 * Fills the image's test area with fixed receive and transmit frequency pairs chosen by band and
 * variant. RecordsFor picks one of six compile-time tables, P converts megahertz into the stored
 * 10 Hz units, and ApplyTestDefaults encodes each pair as two 4-byte frequencies in consecutive
 * 8-byte records.
 */
#include "core/model/TestDefaults.h"

#include <optional>

#include "core/model/Frequency.h"

namespace tarnwick {

namespace {
struct TestPair {
    std::uint32_t rx, tx;  // units of 10 Hz
};
using TestRecords = std::array<TestPair, 6>;

// Megahertz to units of 10 Hz, rounded to nearest: 160.05 gives 16,005,000, with 0.5 added so a
// product a hair under a whole number is not truncated to the one below.
constexpr TestPair P(double rx, double tx) {
    return {static_cast<std::uint32_t>(rx * 100000 + 0.5),
            static_cast<std::uint32_t>(tx * 100000 + 0.5)};
}

constexpr TestRecords kBand1 = {P(160.05, 160.10), P(146.05, 146.10), P(173.95, 173.90),
                                P(160.00, 160.00), P(160.20, 160.20), P(160.40, 160.40)};
constexpr TestRecords kBand2 = {P(149.05, 149.10), P(136.05, 136.10), P(161.95, 161.90),
                                P(149.00, 149.00), P(149.20, 149.20), P(149.40, 149.40)};
constexpr TestRecords kBand3 = {P(470.05, 470.10), P(450.05, 450.10), P(489.95, 489.90),
                                P(470.00, 470.00), P(470.20, 470.20), P(470.40, 470.40)};
constexpr TestRecords kBand4Variant1 = {P(502.55, 502.60), P(485.05, 485.10), P(519.95, 519.90),
                                        P(502.00, 502.00), P(502.20, 502.20), P(502.40, 502.40)};
constexpr TestRecords kBand4Variant0 = {P(498.55, 498.60), P(485.05, 485.10), P(511.95, 511.90),
                                        P(498.50, 498.50), P(498.70, 498.70), P(498.90, 498.90)};
constexpr TestRecords kBand5 = {P(415.05, 415.10), P(400.05, 400.10), P(429.95, 429.90),
                                P(415.00, 415.00), P(415.20, 415.20), P(415.40, 415.40)};

// Band 4 has two tables chosen by variant; any other variant of band 4, or a band outside 1..5,
// gets null and the test area is left as it is.
const TestRecords* RecordsFor(int band, int variant) {
    switch (band) {
        case 1:
            return &kBand1;
        case 2:
            return &kBand2;
        case 3:
            return &kBand3;
        case 4:
            return variant == 1 ? &kBand4Variant1 : variant == 0 ? &kBand4Variant0 : nullptr;
        case 5:
            return &kBand5;
        default:
            return nullptr;
    }
}
}  // namespace

void ApplyTestDefaults(ConfigImage& image) {
    const TestRecords* records = RecordsFor(image.BandCode(), image.VariantCode());
    if (!records) return;
    for (std::size_t i = 0; i < records->size(); ++i) {
        // Record i starts 8·i bytes into the test area, receive frequency in its bytes 0-3 and
        // transmit in 4-7, so the six records cover 48 bytes.
        std::uint8_t* rec = &image.Raw()[off::TestArea + 8 * i];
        EncodeFrequency((*records)[i].rx, rec);
        EncodeFrequency((*records)[i].tx, rec + 4);
    }
}

}  // namespace tarnwick
