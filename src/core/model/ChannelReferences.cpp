/*
 * Clears the emergency and data channel bytes when they name a channel with no receive frequency.
 * It reports which were cleared so the caller can warn. A transmit clear drops the emergency
 * reference without a report.
 */
#include "core/model/ChannelReferences.h"

namespace tarnwick {

bool NamesEmptyChannel(const ConfigImage& image, std::size_t ref, int lastChannel) {
    // A byte of 0 or above lastChannel, such as an unset 0xFF, never counts as naming an empty
    // channel.
    const int n = image[ref];
    return n >= 1 && n <= lastChannel && !image.Channel(n).RxSet();
}

namespace {
constexpr int kLastChannel = static_cast<int>(kChannelCount);
}

DroppedReferences CheckChannelReferences(ConfigImage& image, int channel) {
    DroppedReferences dropped;
    const int emergency = image[off::EmergencyChannel];
    // With channel 0 any stored emergency channel is checked; otherwise only a reference to the
    // edited channel is.
    if ((channel == 0 || emergency == channel) &&
        NamesEmptyChannel(image, off::EmergencyChannel, kLastChannel)) {
        image[off::EmergencyChannel] = 0;
        dropped.emergency = true;
    }
    if (NamesEmptyChannel(image, off::DataChannel, kLastChannel)) {
        image[off::DataChannel] = 0;
        dropped.data = true;
    }
    return dropped;
}

void DropEmergencyReferenceOnTxClear(ConfigImage& image, int channel) {
    if (image[off::EmergencyChannel] == channel) image[off::EmergencyChannel] = 0;
}

}  // namespace tarnwick
