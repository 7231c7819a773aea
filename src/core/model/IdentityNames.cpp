/*
 * Collects the text ids that name an image's identity. The model name and family label come from
 * the model table when the model code is known, the band name from the band table, and the variant
 * name from VariantNameId.
 */
#include "core/model/IdentityNames.h"

#include "core/model/BandTable.h"
#include "core/model/ModelTable.h"

namespace tarnwick {

namespace {
// For each band byte (band << 4) | variant listed in BandEntries, this returns that entry's
// variantTextId. Every other pair, including band 1 or 3 with variant 1, ends at 3005017.
int VariantNameId(int band, int variant) {
    switch (variant) {
        case 1:
            if (band == 2 || band == 4) return 3019099;
            if (band == 5) return 3019105;
            break;
        case 3:
            if (band == 1 || band == 3) return 3005019;
            if (band == 2) return 3019101;
            if (band == 5) return 3019107;
            if (band == 4) return 3019103;
            break;
        case 0:
            if (band == 1 || band == 3) return 3005021;
            if (band == 2 || band == 4) return 3019103;
            if (band == 5) return 3019109;
            break;
    }
    return 3005017;
}
}  // namespace

IdentityTextIds IdentityNames(const ConfigImage& image) {
    IdentityTextIds ids;
    const int index = ModelIndex(image.ModelCode());
    if (index >= 0) {
        ids.model = Models()[index].nameTextId;
        ids.familyLabel = Models()[index].familyLabelTextId;
    }
    ids.band = BandNameTextId(image.BandCode(), image.VariantCode());
    ids.variant = VariantNameId(image.BandCode(), image.VariantCode());
    return ids;
}

}  // namespace tarnwick
