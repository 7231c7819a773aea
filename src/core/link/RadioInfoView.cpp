#include "core/link/RadioInfoView.h"

#include <algorithm>

#include "core/app/StartupSettings.h"
#include "core/text/LanguageTable.h"

namespace tarnwick::link {

namespace {
std::string T(int id) {
    return Texts().Lookup(id);
}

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

std::string BandPart(std::uint8_t v) {
    if (v < 0x10 || v > 0x5F) return {};
    constexpr int kFamilyA = 3018003;
    constexpr int kFamilyB = 3018001;
    const auto part = [](int family, int band) { return T(family) + " : " + T(band); };
    switch (v >> 4) {
        case 1:
            return part(kFamilyA, 3005007);
        case 2:
            return part(kFamilyA, 3005005);
        case 3:
            return part(kFamilyB, 3005011);
        case 4:
            return part(kFamilyB, (v & 0x0F) != 0 ? 3005015 : 3005013);
        default:
            return part(kFamilyB, 3005009);
    }
}
}  // namespace

RadioInfoView DescribeRadioInfo(const RadioInfoReply& reply, const std::string& lid) {
    RadioInfoView view;
    const std::string code = reply.identity.substr(0, 5);
    static const char* const kModels[] = {"RA100", "RA180", "RB100", "RB180"};
    if (std::find(std::begin(kModels), std::end(kModels), code) != std::end(kModels)) {
        view.model = "XR-" + code.substr(1);
        const auto v = reply.identity.size() > 5 ? static_cast<std::uint8_t>(reply.identity[5]) : 0;
        view.bandVariant = BandPart(v) + " " + VariantPart(v & 0x0F);
    }
    const std::size_t start = IsRestrictedVariant(lid) ? 8 : 0;
    const auto first = reply.text.begin() + static_cast<std::ptrdiff_t>(start);
    if (std::find(first, reply.text.end(), 0xFF) != reply.text.end()) return view;
    for (auto it = first; it != reply.text.end(); ++it) {
        const auto c = static_cast<unsigned char>(*it);
        // Plain ASCII only: the locale must not turn other bytes into letters.
        const bool shown =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
        view.information += shown ? static_cast<char>(c) : ' ';
    }
    return view;
}

}  // namespace tarnwick::link
