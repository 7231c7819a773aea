/*
 * Holds the fixed model and band tables as function-local statics built on first use and returned
 * by reference, together with the lookups over them.
 */
#include "core/model/ModelTable.h"

namespace tarnwick {

const std::array<ModelInfo, 4>& Models() {
    // The 180 models are always second generation, and the models of each family share one family
    // label id.
    static const std::array<ModelInfo, 4> models = {{
        {"RA100", 3005001, 3018003, Family::A, false},
        {"RA180", 3005002, 3018003, Family::A, true},
        {"RB100", 3005003, 3018001, Family::B, false},
        {"RB180", 3005004, 3018001, Family::B, true},
    }};
    return models;
}

int FamilyLabelTextId(Family family) {
    // Takes the label of the first model in the family; both families have models, so 0 is never
    // returned for A or B.
    for (const ModelInfo& m : Models())
        if (m.family == family) return m.familyLabelTextId;
    return 0;
}

// Compares the code exactly, case included, with each model code.
int ModelIndex(const std::string& code) {
    for (std::size_t i = 0; i < Models().size(); ++i)
        if (code == Models()[i].code) return static_cast<int>(i);
    return -1;
}

const std::vector<BandEntry>& BandEntries(int modelIndex) {
    static const std::vector<BandEntry> lists[4] = {
        {{0x21, 3005005, 3019099},
         {0x11, 3005007, 3005017},
         {0x20, 3005005, 3019103},
         {0x10, 3005007, 3005021}},
        {{0x11, 3005007, 3005017}, {0x23, 3005005, 3019101}, {0x13, 3005007, 3005019}},
        {{0x51, 3005009, 3019105},
         {0x31, 3005011, 3005017},
         {0x41, 3005015, 3019099},
         {0x50, 3005009, 3019109},
         {0x30, 3005011, 3005021},
         {0x40, 3005013, 3019103}},
        {{0x51, 3005009, 3019105},
         {0x31, 3005011, 3005017},
         {0x53, 3005009, 3019107},
         {0x33, 3005011, 3005019}},
    };
    static const std::vector<BandEntry> none;
    // Any index outside 0-3, including -1 for no model, gets the shared empty list. In each band
    // byte, the high nibble is the band code and the low nibble the variant code.
    return modelIndex >= 0 && modelIndex < 4 ? lists[modelIndex] : none;
}

bool IsBlankRadioCode(const std::string& code) {
    return code == "RC100" || code == "RC101";
}

}  // namespace tarnwick
