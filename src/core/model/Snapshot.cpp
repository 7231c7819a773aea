/*
 * Copies the image and zeroes data and emergency references that name an empty channel.
 */
#include "core/model/Snapshot.h"

#include "core/model/ChannelReferences.h"

namespace tarnwick {

void ImageSnapshot::Take(const ConfigImage& image) {
    saved_ = image;
    for (std::size_t ref : {off::DataChannel, off::EmergencyChannel})
        if (NamesEmptyChannel(saved_, ref, 4)) saved_[ref] = 0;
}

}  // namespace tarnwick
