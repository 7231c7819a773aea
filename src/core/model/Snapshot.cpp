#include "core/model/Snapshot.h"

namespace tarnwick {

void ImageSnapshot::Take(const ConfigImage& image) {
    saved_ = image;
    for (std::size_t ref : {off::DataChannel, off::EmergencyChannel}) {
        const int n = saved_[ref];
        if (n >= 1 && n <= 4 && !saved_.Channel(n).RxSet()) saved_[ref] = 0;
    }
}

}  // namespace tarnwick
