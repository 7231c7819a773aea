/*
 * Decides whether channels are named by group slot, and builds those names from the language
 * table. Both the check and the names depend on the image's second group.
 */
#include "core/features/ChannelSlots.h"

#include "core/text/LanguageTable.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {

namespace {
constexpr int kSlotChannelTexts[kGroupRows] = {3017069, 3017071, 3017073, 3017075};
}  // namespace

bool SlotNamesInUse(const ConfigImage& image) {
    return image.Group2InUse() && IsSecondGeneration(image);
}

std::string ChannelSlotName(int slot) {
    // The group's caption, a blank, then the row's channel text. The row is (slot - 1) %
    // kGroupRows, so both groups share the same row texts.
    return Texts().Text(GroupOf(slot) == 1 ? txt::Group1Caption : txt::Group2Caption) + " " +
           Texts().Text(kSlotChannelTexts[(slot - 1) % kGroupRows]);
}

}  // namespace tarnwick
