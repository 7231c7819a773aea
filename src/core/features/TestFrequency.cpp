/*
 * Shows and stores the frequencies of the image's test channels. It writes the band's test
 * defaults back whenever an edit leaves the whole area without any frequency.
 */
#include "core/features/TestFrequency.h"

#include "core/model/Frequency.h"
#include "core/model/TestDefaults.h"

namespace tarnwick {

namespace {
constexpr std::size_t kHalfSize = 4;

bool TestAreaEmpty(const ConfigImage& image) {
    // Only the first byte of each 4-byte half is checked. A half counts as empty when that byte is
    // 0xFF.
    for (std::size_t at = off::TestArea; at < off::TestArea + kTestChannels * kTestRecordSize;
         at += kHalfSize)
        if (image[at] != 0xFF) return false;
    return true;
}
}  // namespace

std::string TestFrequencyText(const ConfigImage& image, int channel, TestHalf half) {
    const auto units = DecodeFrequency(&image.Raw()[TestHalfOffset(channel, half)]);
    return units ? FormatFrequency(*units) : std::string();
}

TestFrequencyCommit CommitTestFrequency(ConfigImage& image, int channel, TestHalf half,
                                        std::string_view text) {
    TestFrequencyCommit result;
    const std::size_t record = TestHalfOffset(channel, TestHalf::Rx);
    if (text.empty()) {
        // Empty text clears both halves of the record, not only the edited one.
        image.Fill(record, record + kTestRecordSize, 0xFF);
    } else {
        const TypedFrequency typed =
            ParseTypedFrequency(text, image.BandCode(), image.VariantCode());
        result.outOfBand = typed.outOfBand;
        EncodeFrequency(typed.units, &image.Raw()[TestHalfOffset(channel, half)]);
        const TestHalf other = half == TestHalf::Rx ? TestHalf::Tx : TestHalf::Rx;
        // The other half is filled only when its first byte is 0xFF, so a frequency already there
        // is kept.
        if (image[TestHalfOffset(channel, other)] == 0xFF)
            EncodeFrequency(typed.units, &image.Raw()[TestHalfOffset(channel, other)]);
    }
    // The check runs after either branch, so clearing the last filled record brings the defaults
    // back.
    if (TestAreaEmpty(image)) {
        ApplyTestDefaults(image);
        result.defaultsWritten = true;
    }
    return result;
}

}  // namespace tarnwick
