#include "core/model/ChannelReferences.h"

namespace tarnwick {

namespace {
bool NamesEmptyChannel(const ConfigImage& image, std::size_t ref) {
    const int n = image[ref];
    return n >= 1 && n <= static_cast<int>(kChannelCount) && !image.Channel(n).RxSet();
}
}  // namespace

DroppedReferences CheckChannelReferences(ConfigImage& image, int channel) {
    DroppedReferences dropped;
    const int emergency = image[off::EmergencyChannel];
    if ((channel == 0 || emergency == channel) && NamesEmptyChannel(image, off::EmergencyChannel)) {
        image[off::EmergencyChannel] = 0;
        dropped.emergency = true;
    }
    if (NamesEmptyChannel(image, off::DataChannel)) {
        image[off::DataChannel] = 0;
        dropped.data = true;
    }
    return dropped;
}

void DropEmergencyReferenceOnTxClear(ConfigImage& image, int channel) {
    if (image[off::EmergencyChannel] == channel) image[off::EmergencyChannel] = 0;
}

}  // namespace tarnwick
