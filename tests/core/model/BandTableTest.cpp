/*
 * Checks the band table lookups row by row. GetBandLimits gives an inner band range and a wider
 * gross range for each band and variant, in the 10 Hz units used for frequencies. BandNameTextId
 * picks a text id, and AllowsNarrowSteps says which bands take narrow steps. Band 0, band 15 and
 * band 6 with variant 1 return all-zero limits with hasBand false rather than failing.
 */
#include <gtest/gtest.h>

#include "core/model/BandTable.h"

namespace tarnwick {
namespace {

TEST(BandTable, LimitsPerBand) {
    struct Case {
        int band, variant;
        BandLimits expected;
    };
    // Variant changes the result only where the table differs: band 4 variant 1 raises the upper
    // limit from 51'200'000 to 52'000'000, while variant 2 matches variant 0.
    const Case cases[] = {
        {1, 0, {14'600'000, 17'400'000, 10'000'000, 28'000'000, true}},
        {2, 0, {13'600'000, 16'200'000, 10'000'000, 28'000'000, true}},
        {3, 0, {45'000'000, 49'000'000, 32'700'000, 55'000'000, true}},
        {4, 0, {48'500'000, 51'200'000, 32'700'000, 55'000'000, true}},
        {4, 1, {48'500'000, 52'000'000, 32'700'000, 55'000'000, true}},
        {4, 2, {48'500'000, 51'200'000, 32'700'000, 55'000'000, true}},
        {5, 3, {40'000'000, 43'000'000, 32'700'000, 55'000'000, true}},
        {0, 0, {0, 0, 0, 0, false}},
        {6, 1, {0, 0, 0, 0, false}},
        {15, 0, {0, 0, 0, 0, false}},
    };
    for (const Case& c : cases) {
        const BandLimits got = GetBandLimits(c.band, c.variant);
        EXPECT_EQ(got.lower, c.expected.lower) << c.band << "/" << c.variant;
        EXPECT_EQ(got.upper, c.expected.upper) << c.band << "/" << c.variant;
        EXPECT_EQ(got.grossLower, c.expected.grossLower) << c.band << "/" << c.variant;
        EXPECT_EQ(got.grossUpper, c.expected.grossUpper) << c.band << "/" << c.variant;
        EXPECT_EQ(got.hasBand, c.expected.hasBand) << c.band << "/" << c.variant;
    }
}

TEST(BandTable, NameTextIds) {
    struct Case {
        int band, variant, id;
    };
    // Bands 0 and 9 have no id of their own and fall back to band 3's id, and band 4 variants 1
    // and 2 share one id.
    for (const Case& c : {Case{1, 0, 3005007}, Case{2, 1, 3005005}, Case{3, 0, 3005011},
                          Case{4, 0, 3005013}, Case{4, 1, 3005015}, Case{4, 2, 3005015},
                          Case{5, 0, 3005009}, Case{0, 0, 3005011}, Case{9, 0, 3005011}})
        EXPECT_EQ(BandNameTextId(c.band, c.variant), c.id) << c.band << "/" << c.variant;
}

TEST(BandTable, NarrowStepsOnlyOnVhf) {
    for (int band = 0; band < 16; ++band)
        EXPECT_EQ(AllowsNarrowSteps(band), band == 1 || band == 2) << band;
}

}  // namespace
}  // namespace tarnwick
