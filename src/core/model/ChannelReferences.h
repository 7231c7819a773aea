#pragma once

#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace txt {
constexpr int EmergencyChannelCleared = 3003027;
constexpr int EmergencyCaption = 3011023;
constexpr int DataChannelCleared = 3003045;
constexpr int DataChannelCaption = 3017029;
}  // namespace txt

// Which stored channel references were dropped because their channel became empty.
struct DroppedReferences {
    bool emergency = false;  // warn with EmergencyChannelCleared
    bool data = false;       // warn with DataChannelCleared
};

// The reference byte at `ref` names an empty channel among 1..lastChannel.
bool NamesEmptyChannel(const ConfigImage& image, std::size_t ref, int lastChannel);

// After the receive frequency of `channel` was edited (or channels moved): the
// emergency channel is dropped when it names `channel` (0 = any channel) and that
// channel is empty; the data channel whenever it names an empty channel.
DroppedReferences CheckChannelReferences(ConfigImage& image, int channel);

// After a transmit clear: the emergency channel naming it is dropped without a word.
void DropEmergencyReferenceOnTxClear(ConfigImage& image, int channel);

}  // namespace tarnwick
