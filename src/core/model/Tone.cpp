/*
 * Converts between the two-byte tone words of a channel record and the texts shown in tone
 * selectors or typed into tone cells. FormatTone decodes a word into CTCSS text such as "67.0" or
 * DCS text such as "D023N"; StoreTone encodes a selector text back, and typed input is first
 * normalised so it takes the same path. ToneListEntries builds the fixed selector list once, and
 * the character filters decide which keys a tone cell accepts.
 */
#include "core/model/Tone.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "core/text/LanguageTable.h"

namespace tarnwick {

namespace {

constexpr std::uint8_t kDcsFlag = 0x20;
constexpr std::uint8_t kInvertedFlag = 0x80;
// Both high bytes set the DCS flag and the inverted one also sets kInvertedFlag; code bit 8 is
// added to them when a code is stored.
constexpr std::uint8_t kDcsNormalHigh = 0x28;
constexpr std::uint8_t kDcsInvertedHigh = 0xA8;
constexpr double kLowestCtcss = 67.0;
constexpr double kHighestCtcss = 254.1;

std::size_t SlotOffset(ToneSlot slot) {
    return slot == ToneSlot::Decode ? 8 : 10;
}

void WriteWord(ChannelRecord rec, ToneSlot slot, std::uint8_t low, std::uint8_t high) {
    rec[SlotOffset(slot)] = low;
    rec[SlotOffset(slot) + 1] = high;
}

// 1035 tenths gives "103.5".
std::string CtcssText(unsigned tenths) {
    return fmt::format("{}.{}", tenths / 10, tenths % 10);
}

// The code is printed as three octal digits: 19 (octal 023) gives "D023N", or "D023I" when
// inverted.
std::string DcsText(unsigned code, bool inverted) {
    return fmt::format("D{:03o}{}", code, inverted ? 'I' : 'N');
}

bool IsDigitsAndPoints(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

// The three octal digits after 'D' as a 9-bit code.
std::optional<unsigned> ReadDcsCode(std::string_view digits) {
    // Only the first three characters are read, so callers pass or pad at least three; any
    // character outside 0-7 among them gives nullopt.
    unsigned code = 0;
    for (char c : digits.substr(0, 3)) {
        if (c < '0' || c > '7') return std::nullopt;
        code = code * 8 + static_cast<unsigned>(c - '0');
    }
    return code;
}

// A typed or listed CTCSS frequency in tenths of a hertz, held to the range the radio
// decodes; the fraction below a tenth is dropped.
unsigned CtcssTenths(std::string_view text) {
    double hz = 0.0;  // stays 0 for a text without digits, such as "."
    // from_chars takes the longest leading number, so "88.5" reads as 88.5 and "1.2.3" as 1.2;
    // with no number hz stays 0 and the clamp raises it to 67.0.
    std::from_chars(text.data(), text.data() + text.size(), hz);
    // "300" gives 2541 and "50" gives 670.
    return static_cast<unsigned>(std::clamp(hz, kLowestCtcss, kHighestCtcss) * 10);
}

}  // namespace

std::string NoToneText() {
    return Texts().Lookup(txt::NoTone);
}

std::string FormatTone(const ChannelRecord& rec, ToneSlot slot) {
    const std::uint8_t low = rec[SlotOffset(slot)];
    const std::uint8_t high = rec[SlotOffset(slot) + 1];
    // A channel whose receive frequency is not set shows no tone, whatever its tone bytes hold.
    if (!rec.RxSet() || high == 0xFF) return NoToneText();
    // Of a DCS high byte only the flag, the inversion and code bit 8 count.
    if (high & kDcsFlag) return DcsText(low + 256u * (high & 1u), high & kInvertedFlag);
    // Low 0x9E with high 0x02 gives 670 tenths, shown as "67.0".
    return CtcssText(low + 256u * high);
}

const std::vector<std::string>& ToneListEntries() {
    // Built on the first call and kept for the program's life; the language makes that first
    // initialisation thread-safe.
    static const std::vector<std::string> entries = [] {
        constexpr unsigned kCtcss[] = {670,  693,  719,  744,  770,  797,  825,  854,  885,  915,
                                       948,  974,  1000, 1035, 1072, 1109, 1148, 1188, 1230, 1273,
                                       1318, 1365, 1413, 1462, 1514, 1567, 1622, 1679, 1738, 1799,
                                       1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503};
        // Octal literals, so the codes read as they are named.
        constexpr unsigned kDcs[] = {
            023,  025,  026,  031,  032,  043,  047,  051,  054,  065,  071,  072,  073,  074,
            0114, 0115, 0116, 0125, 0131, 0132, 0134, 0143, 0152, 0155, 0156, 0162, 0165, 0172,
            0174, 0205, 0223, 0226, 0243, 0244, 0245, 0251, 0261, 0263, 0265, 0271, 0306, 0311,
            0315, 0331, 0343, 0346, 0351, 0364, 0365, 0371, 0411, 0412, 0413, 0423, 0431, 0432,
            0445, 0464, 0465, 0466, 0503, 0506, 0516, 0532, 0546, 0565, 0606, 0612, 0624, 0627,
            0631, 0632, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754};
        std::vector<std::string> list;
        for (unsigned tenths : kCtcss) list.push_back(CtcssText(tenths));
        for (bool inverted : {false, true})
            for (unsigned code : kDcs) list.push_back(DcsText(code, inverted));
        return list;
    }();
    return entries;
}

void StoreTone(ChannelRecord rec, ToneSlot slot, std::string_view listText) {
    // Clearing a tone writes FF FF into its slot.
    if (listText.empty() || listText == NoToneText()) return WriteWord(rec, slot, 0xFF, 0xFF);
    if (listText[0] == 'D') {
        // Returns before writing, so the slot keeps its old word.
        if (listText.size() < 4) return;
        const auto code = ReadDcsCode(listText.substr(1));
        if (!code) return WriteWord(rec, slot, 0xFF, 0xFF);
        // Any fifth character other than 'I', or none at all, stores the normal form.
        const bool inverted = listText.size() > 4 && listText[4] == 'I';
        // "D754I": octal 754 is 492, so the high byte is 1 + 0xA8 = 0xA9 and the low byte 0xEC.
        const std::uint8_t high = (*code >> 8) + (inverted ? kDcsInvertedHigh : kDcsNormalHigh);
        return WriteWord(rec, slot, *code & 0xFF, high);
    }
    // Any other text with a letter, such as "7a", clears the tone.
    if (!IsDigitsAndPoints(listText)) return WriteWord(rec, slot, 0xFF, 0xFF);
    const unsigned tenths = CtcssTenths(listText);
    // 1035 tenths is stored as low 0x0B, high 0x04.
    WriteWord(rec, slot, tenths & 0xFF, tenths >> 8);
}

std::string NormaliseTypedTone(std::string_view typed) {
    if (typed.empty()) return "";
    if (typed[0] == 'D') {
        if (typed.size() == 1) return std::string(typed);
        std::string text(typed);
        if (text.size() < 4) text.resize(4, '0');  // "D2" means D200
        // A digit 8 or 9, or a letter, among the three code characters gives "", which stores no
        // tone.
        const auto code = ReadDcsCode(std::string_view(text).substr(1));
        if (!code) return "";
        return DcsText(*code, text.size() > 4 && text[4] == 'I');
    }
    if (!IsDigitsAndPoints(typed)) return "";
    // Passing through CtcssTenths clamps the value and drops the part below a tenth: "88.56" gives
    // "88.5".
    return CtcssText(CtcssTenths(typed));
}

void StoreTypedTone(ChannelRecord rec, ToneSlot slot, std::string_view typed) {
    StoreTone(rec, slot, NormaliseTypedTone(typed));
}

bool IsToneCharacter(char c) {
    switch (c) {
        // Backspace and tab pass so the cell can still be edited and left.
        case '\b':
        case '\t':
        case '.':
        case 'D':
        case 'I':
        case 'N':
        case 'd':
        case 'i':
        case 'n':
            return true;
        default:
            return c >= '0' && c <= '9';
    }
}

char ToneInputCharacter(char c, std::string_view textSoFar) {
    if (!IsToneCharacter(c)) return '\0';
    // Refused only once the text starts with 'D'; a CTCSS number still takes 8 and 9.
    if ((c == '8' || c == '9') && !textSoFar.empty() && textSoFar[0] == 'D') return '\0';
    return (c == 'd' || c == 'i' || c == 'n') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace tarnwick
