#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

enum class Family { A, B };

struct ModelInfo {
    const char* code;
    int nameTextId;
    int familyLabelTextId;
    Family family;
    bool alwaysSecondGeneration;  // otherwise only with variant code 0
};

// In the order of the model list.
const std::array<ModelInfo, 4>& Models();
// The label of a family, as its models carry it.
int FamilyLabelTextId(Family family);
// Index in Models(), or -1 for a code that is not one of the four.
int ModelIndex(const std::string& code);

// One entry of a model's band and variant list.
struct BandEntry {
    std::uint8_t bandByte;
    int bandTextId;
    int variantTextId;
};
const std::vector<BandEntry>& BandEntries(int modelIndex);

// Identity codes a blank radio reports; such an image becomes RB100.
bool IsBlankRadioCode(const std::string& code);

}  // namespace tarnwick
