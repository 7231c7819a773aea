/*
 * Turns stored settings into the text a printed listing shows. Values come from each setting's
 * getter and its shown text, and an empty result becomes the listing's no-value text. Labels come
 * from the language table or, for settings without one, from a row word plus the number cut from
 * the setting's name.
 */
#include "core/printing/PrintValues.h"

#include <array>

#include "core/settings/SettingKinds.h"
#include "core/text/LanguageTable.h"

namespace tarnwick {

namespace {

// Only an empty string is replaced; any other text is returned as it is.
std::string OrNoValue(std::string text) {
    return text.empty() ? Texts().Text(txt::PrintNoValue) : text;
}

struct RowWord {
    std::string_view prefix;
    int textId;
};
// Rows of a dialog that carry a number instead of a label.
constexpr std::array<RowWord, 4> kRowWords = {{
    {"dtmf.memory_", 3020113},
    {"alert.tone_", 3020119},
    {"board.speed_dial.", 3020115},
    {"board.code.", 3020117},
}};

}  // namespace

std::string PrintedValue(const Setting& setting, const ConfigImage& image) {
    const std::string token = setting.get(setting, image);
    // On/off settings are recognised by pointing at the shared on/off choice table, not by
    // comparing contents; any token other than "on" prints as off.
    if (setting.choices.data() == kOnOffChoices)
        return Texts().Text(token == "on" ? txt::PrintOn : txt::PrintOff);
    return OrNoValue(ShownText(setting, token));
}

std::string PrintedValue(const BoardSetting& setting, const BoardDataBlock& block) {
    return OrNoValue(ShownText(setting, setting.get(setting, block)));
}

std::string PrintedLabel(std::string_view name, int labelTextId) {
    if (labelTextId) return Texts().Text(labelTextId);
    // A zero text id means no label of its own, so the name's prefix picks the row word. For
    // example, "alert.tone_3_length" matches "alert.tone_" and leaves "3_length", which is cut at
    // the first underscore to "3"; the label is then the row word followed by " 3".
    for (const RowWord& w : kRowWords)
        if (name.substr(0, w.prefix.size()) == w.prefix) {
            const std::string_view rest = name.substr(w.prefix.size());
            return Texts().Text(w.textId) + " " + std::string(rest.substr(0, rest.find('_')));
        }
    return std::string(name);
}

}  // namespace tarnwick
