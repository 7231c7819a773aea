#pragma once

#include <string>

#include "core/link/CRadioTransfer.h"

namespace tarnwick::link {

// The three lines of the radio information dialog.
struct RadioInfoView {
    std::string model;        // "XR-A100" style, empty for a model outside the list
    std::string bandVariant;  // band part, a blank, variant part; empty without a model
    std::string information;  // empty when the text is unset
};

// The restricted variant shows the second half of the information text only.
RadioInfoView DescribeRadioInfo(const RadioInfoReply& reply, bool restrictedVariant);

}  // namespace tarnwick::link
