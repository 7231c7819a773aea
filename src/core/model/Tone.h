#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/ConfigImage.h"
#include "core/text/TextIds.h"

namespace tarnwick {

// Tone words sit low byte first: decode tone at bytes 8-9, encode tone at 10-11.
// FF FF is no tone; a high byte with bit 5 clear holds a CTCSS frequency in tenths of a
// hertz; with bit 5 set a DCS code (bit 0 = code bit 8, bit 7 = inverted).
enum class ToneSlot { Decode, Encode };

constexpr std::size_t kToneFieldLength = 5;  // characters a tone cell takes

// The no-tone entry as the language table words it (empty while no table is loaded).
std::string NoToneText();

// "67.0", "D023N", "D754I"; the no-tone text for no tone or an empty channel.
std::string FormatTone(const ChannelRecord& rec, ToneSlot slot);

// The 205 tone texts of every tone selector, in selector order: 39 CTCSS tones, then the
// 83 DCS codes normal, then the same codes inverted. A selector shows NoToneText() as its
// entry 0 before these.
const std::vector<std::string>& ToneListEntries();

// Stores a selector text: empty or the no-tone text clears the tone; "Dxxx" with three
// octal digits stores a DCS code, inverted when the fifth character is 'I'; a number
// stores a CTCSS tone (held to 67.0..254.1 Hz). A "D" too short for its three digits
// leaves the tone as it is; any other text clears it.
void StoreTone(ChannelRecord rec, ToneSlot slot, std::string_view listText);

// Turns what was typed into a tone cell into the selector text to store: "" for no
// tone, "D2" -> "D200N", "D023I" -> "D023I", "300" -> "254.1", "50" -> "67.0",
// "7a" -> "". A lone "D" comes back unchanged, which StoreTone leaves alone.
std::string NormaliseTypedTone(std::string_view typed);

// StoreTone of the normalised typed text.
void StoreTypedTone(ChannelRecord rec, ToneSlot slot, std::string_view typed);

// Whether a tone cell takes the key at all (backspace, tab, digits, '.', D/I/N either case).
bool IsToneCharacter(char c);
// The character a tone cell inserts for a key, given its text so far, or '\0' when the
// key is refused: d/i/n become upper case, and a DCS code has no digits 8 or 9.
char ToneInputCharacter(char c, std::string_view textSoFar);

}  // namespace tarnwick
