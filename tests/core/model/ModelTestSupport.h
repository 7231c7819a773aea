/*
 * Builds a configuration image with a given model code, band byte and flags byte, so each test
 * starts from a known identity.
 */
#pragma once

#include "core/model/ConfigImage.h"

namespace tarnwick::test {

inline ConfigImage ImageWithIdentity(const char* code, std::uint8_t band,
                                     std::uint8_t flags = 0x40) {
    ConfigImage img;
    img.SetModelCode(code);
    img[off::BandByte] = band;
    img[off::Flags] = flags;
    return img;
}

}  // namespace tarnwick::test
