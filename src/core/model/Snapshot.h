#pragma once

#include "core/model/ConfigImage.h"

namespace tarnwick {

// The image as it was when a dialog opened; Cancel writes it back.
class ImageSnapshot {
public:
    // A data or emergency channel reference to an empty channel 1..4 is kept as 0,
    // so Cancel never restores a pointer to nothing.
    void Take(const ConfigImage& image);
    void Restore(ConfigImage& image) const { image = saved_; }
    const ConfigImage& Saved() const { return saved_; }

private:
    ConfigImage saved_;
};

}  // namespace tarnwick
