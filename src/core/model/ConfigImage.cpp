/*
 * Holds the out-of-line ConfigImage helpers for range fills, the five-character model code and the
 * key-function check. It also has the free functions that read the model code and decide second
 * generation through the model table.
 */
#include "core/model/ConfigImage.h"

#include <algorithm>

#include "core/model/ModelTable.h"

namespace tarnwick {

void ConfigImage::Fill(std::size_t from, std::size_t to, std::uint8_t value) {
    std::fill(bytes_.begin() + from, bytes_.begin() + to, value);
}

std::string ConfigImage::ModelCode() const {
    return ImageModelCode(*this);
}

void ConfigImage::SetModelCode(const std::string& code) {
    // Short codes are padded with spaces and longer ones cut to five, so bytes from 0x3C5 on are
    // never touched.
    for (std::size_t i = 0; i < 5; ++i)
        bytes_[off::ModelCode + i] = i < code.size() ? static_cast<std::uint8_t>(code[i]) : ' ';
}

bool ConfigImage::Group2InUse() const {
    return bytes_[off::KeyFunction1] == kGroup2KeyFunction ||
           bytes_[off::KeyFunction2] == kGroup2KeyFunction;
}

std::string ImageModelCode(const ConfigImage& image) {
    const auto& b = image.Raw();
    return std::string(b.begin() + off::ModelCode, b.begin() + off::ModelCode + 5);
}

bool IsSecondGeneration(const ConfigImage& image) {
    const int model = ModelIndex(ImageModelCode(image));
    // A model code missing from the model table is never second generation.
    if (model < 0) return false;
    return Models()[model].alwaysSecondGeneration || image.VariantCode() == 0;
}

}  // namespace tarnwick
