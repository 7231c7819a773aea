#include "core/features/EmbeddedMessage.h"
#include "core/settings/SettingKinds.h"

namespace tarnwick {

namespace {

int LineOf(const Setting& s) {
    return s.offset == off::MessageLine1 ? 1 : 2;
}

std::string GetLine(const Setting& s, const ConfigImage& image) {
    return MessageLineText(image, LineOf(s));
}

// Longer than the edit takes is refused; a character the radio cannot show empties the
// line, as OK in the dialog does.
SetResult SetLine(const Setting& s, ConfigImage& image, std::string_view value) {
    if (value.size() > off::MessageLineSize) return Refuse(s);
    return StoredAs(s, value, StoreMessageLine(image, LineOf(s), value));
}

constexpr std::string_view kLine =
    "up to 32 characters from space to 0x7F; any other character empties the line";

// clang-format off
const Setting kMessage[] = {
    {"message.line1", off::MessageLine1, off::MessageLineSize, Encoding::Text, 0, kLine, {},
     GetLine, SetLine},
    {"message.line2", off::MessageLine2, off::MessageLineSize, Encoding::Text, 0, kLine, {},
     GetLine, SetLine},
};
// clang-format on

}  // namespace

std::span<const Setting> MessageSettings() {
    return kMessage;
}

}  // namespace tarnwick
