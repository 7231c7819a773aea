/*
 * Compares two images in three passes. First, each ordinary setting is compared by its shown text.
 * Second, each service setting is compared unless an ordinary difference already overlaps its
 * bytes. Third, each differing byte that no listed setting covers is recorded. Settings come out
 * in EverySetting order with service ones after, and bytes by rising offset.
 */
#include "core/tools/ConfigDiff.h"

#include <algorithm>

namespace tarnwick {

namespace {

// Half-open range: a setting at offset 10 with length 2 covers 10 and 11 only.
bool Covers(const Setting& s, std::size_t offset) {
    return offset >= s.offset && offset < s.offset + s.length;
}

bool Overlap(const Setting& a, const Setting& b) {
    return a.offset < b.offset + b.length && b.offset < a.offset + a.length;
}

}  // namespace

ConfigDifferences CompareConfigs(const ConfigImage& first, const ConfigImage& second) {
    ConfigDifferences d;
    for (const Setting* s : EverySetting()) {
        std::string a = s->get(*s, first), b = s->get(*s, second);
        if (a != b) d.settings.push_back({s, std::move(a), std::move(b)});
    }
    // The service sheet's view of its bytes, where no ordinary setting has told the news.
    const std::size_t ordinary = d.settings.size();
    for (const Setting& s : ServiceSettings()) {
        // Only the ordinary differences are searched, so two overlapping service settings can both
        // be listed.
        const bool told = std::any_of(d.settings.begin(), d.settings.begin() + ordinary,
                                      [&](const auto& o) { return Overlap(*o.setting, s); });
        if (told) continue;
        std::string a = s.get(s, first), b = s.get(s, second);
        if (a != b) d.settings.push_back({&s, std::move(a), std::move(b)});
    }
    for (std::size_t offset = 0; offset < kImageSize; ++offset) {
        if (first[offset] == second[offset]) continue;
        // Any listed setting, ordinary or service, accounts for a byte; SettingAt may still name a
        // covering setting whose shown value did not change.
        const bool accounted =
            std::any_of(d.settings.begin(), d.settings.end(),
                        [&](const auto& s) { return Covers(*s.setting, offset); });
        if (!accounted)
            d.bytes.push_back({offset, first[offset], second[offset], SettingAt(offset)});
    }
    return d;
}

// Drops the last dotted part: "channel.3.rx" gives "channel.3"; a name without a dot comes back
// whole, since npos keeps every character.
std::string_view GroupOf(const Setting& setting) {
    return setting.name.substr(0, setting.name.rfind('.'));
}

}  // namespace tarnwick
