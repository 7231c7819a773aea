/*
 * Turns a radio information reply into the three strings of the information dialog. The model name
 * comes from the identity code, and a band and variant label from the identity's sixth byte. The
 * information text is filtered to plain characters. Labels come from the language table by text
 * id.
 */
#include "core/link/RadioInfoView.h"

#include <algorithm>

#include "core/model/BandTable.h"
#include "core/model/ModelTable.h"
#include "core/text/LanguageTable.h"

namespace tarnwick::link {

namespace {
std::string T(int id) {
    return Texts().Lookup(id);
}

// Variants 0, 1 and 3 have a bracketed label; any other value gives an empty part.
std::string VariantPart(int variant) {
    switch (variant) {
        case 0:
            return "(" + T(3005021) + ")";
        case 1:
            return "(" + T(3005017) + ")";
        case 3:
            return "(" + T(3005019) + ")";
        default:
            return {};
    }
}

// Only bytes 0x10 to 0x5F carry a band. The high nibble is the band, 1 to 5, and the low nibble
// selects the name within it. Example: 0x23 is band 2, family A, name index 3.
std::string BandPart(std::uint8_t v) {
    if (v < 0x10 || v > 0x5F) return {};
    const int band = v >> 4;
    // Bands 1 and 2 are the A family's, 3 to 5 the B family's.
    const Family family = band <= 2 ? Family::A : Family::B;
    return T(FamilyLabelTextId(family)) + " : " + T(BandNameTextId(band, v & 0x0F));
}
}  // namespace

RadioInfoView DescribeRadioInfo(const RadioInfoReply& reply, bool restrictedVariant) {
    RadioInfoView view;
    const std::string code = reply.identity.substr(0, 5);
    if (ModelIndex(code) >= 0) {
        // Only a listed code gets a name: its first character is dropped and "XR-" put in front,
        // so "RB100" becomes "XR-B100".
        view.model = "XR-" + code.substr(1);
        // Without a sixth byte v is 0: the band part is empty and the variant part is variant 0's
        // label.
        const auto v = reply.identity.size() > 5 ? static_cast<std::uint8_t>(reply.identity[5]) : 0;
        view.bandVariant = BandPart(v) + " " + VariantPart(v & 0x0F);
    }
    // The restricted variant starts at byte 8. Any 0xFF in the shown part leaves information
    // empty.
    const std::size_t start = restrictedVariant ? 8 : 0;
    const auto first = reply.text.begin() + static_cast<std::ptrdiff_t>(start);
    if (std::find(first, reply.text.end(), 0xFF) != reply.text.end()) return view;
    for (auto it = first; it != reply.text.end(); ++it) {
        const auto c = static_cast<unsigned char>(*it);
        // Plain ASCII only: the locale must not turn other bytes into letters.
        const bool shown =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
        // Every other byte becomes a blank, so the text keeps its length.
        view.information += shown ? static_cast<char>(c) : ' ';
    }
    return view;
}

}  // namespace tarnwick::link
