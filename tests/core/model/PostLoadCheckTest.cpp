/*
 * Checks the post-load check that clears the wide flag of channel and trunking records whose
 * frequencies fall in restricted ranges. PostLoadCheck takes the image and whether the variant is
 * restricted, and returns whether it reports anything. The table pairs receive and transmit values
 * with the expected clearing and reporting.
 */
#include <gtest/gtest.h>

#include "core/model/Frequency.h"
#include "core/model/PostLoadCheck.h"

namespace tarnwick {
namespace {

// A zero frequency is not encoded, so that half of the record keeps what the fresh image holds.
// Byte 12 = 0x02 makes Wide() true.
ChannelRecord WideChannel(ConfigImage& img, int n, std::uint32_t rx, std::uint32_t tx) {
    ChannelRecord ch = img.Channel(n);
    if (rx) EncodeFrequency(rx, ch.Data());
    if (tx) EncodeFrequency(tx, ch.Data() + 4);
    ch[12] = 0x02;
    return ch;
}

TEST(PostLoadCheck, ClearsWideInRestrictedRanges) {
    struct Case {
        std::uint32_t rx, tx;
        bool cleared;
        bool reported;
    };
    for (auto c : {Case{15500000, 15500000, true, true}, Case{14998750, 14998750, false, false},
                   Case{14998751, 14000000, true, true}, Case{14000000, 47001249, true, true},
                   Case{47001250, 17401250, false, false}, Case{15500000, 0, false, false},
                   Case{0, 0, true, false}}) {
        ConfigImage img;
        ChannelRecord ch = WideChannel(img, 2, c.rx, c.tx);
        EXPECT_EQ(PostLoadCheck(img, true), c.reported) << c.rx << " " << c.tx;
        EXPECT_EQ(!ch.Wide(), c.cleared) << c.rx << " " << c.tx;
    }
}

TEST(PostLoadCheck, OffWithoutRestrictedVariantAndCoversTrunkEntries) {
    ConfigImage img;
    ChannelRecord ch = WideChannel(img, 1, 15500000, 15500000);
    EXPECT_FALSE(PostLoadCheck(img, false));
    EXPECT_TRUE(ch.Wide());

    ChannelRecord entry = img.TrunkEntry(4, 16);
    EncodeFrequency(45000000, entry.Data());
    EncodeFrequency(45000000, entry.Data() + 4);
    entry[12] = 0xFE;
    EXPECT_TRUE(PostLoadCheck(img, true));
    // Only the 0x02 bit is dropped, so 0xFE becomes 0xFC and the other bits of the byte stay.
    EXPECT_EQ(entry[12], 0xFC);
}

}  // namespace
}  // namespace tarnwick
