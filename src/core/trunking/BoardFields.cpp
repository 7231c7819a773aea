/*
 * Reads and writes the fields of a trunking board data block, a run of characters with each field
 * at a fixed offset. Digit codes keep one digit per two-character byte, the system ID is hex, and
 * speed dials and code entries pad with F. Commit functions turn typed text into a valid stored
 * value. Step functions commit first, then move the stored value with wrap-around.
 */
#include "core/trunking/BoardFields.h"

#include <fmt/core.h>

#include <algorithm>

namespace tarnwick {

namespace {
// True for empty text too, so callers check the length or emptiness themselves.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool FourDigits(std::string_view text) {
    return text.size() == 4 && AllDigits(text);
}
// Up to length characters from offset, fewer near the end of the block.
std::string_view Field(const BoardDataBlock& b, std::size_t offset, std::size_t length) {
    return std::string_view(b.Chars()).substr(offset, length);
}
void Put(BoardDataBlock& b, std::size_t offset, std::string_view text) {
    // Overwrites text.size() characters from offset and leaves the rest of the field as it is.
    std::copy(text.begin(), text.end(), b.Chars().begin() + static_cast<std::ptrdiff_t>(offset));
}
// One digit in the low half of each board byte.
std::string DigitCode(const BoardDataBlock& b, std::size_t offset, std::size_t count) {
    std::string code;
    // Reads the second character of each pair: "01020304" gives "1234".
    for (std::size_t i = 0; i < count; ++i) code += b.Chars()[offset + 2 * i + 1];
    return code;
}
void StoreDigitCode(BoardDataBlock& b, std::size_t offset, std::string_view digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Each digit becomes '0' plus the digit; a code shorter than the field leaves the
        // remaining pairs unchanged.
        b.Chars()[offset + 2 * i] = '0';
        b.Chars()[offset + 2 * i + 1] = digits[i];
    }
}
// The five access code digits sit in the last five of the field's six bytes.
constexpr std::size_t kAccessDigits = board::AccessCode + 2;
int FourDigitValue(const BoardDataBlock& b, std::size_t offset) {
    const std::string code = FourDigitCode(b, offset);
    // Any non-digit in the stored code makes the value 0.
    return AllDigits(code) ? std::stoi(code) : 0;
}
}  // namespace

int TwoStateEntry(const BoardDataBlock& b, std::size_t offset) {
    const std::string_view end = Field(b, offset + 2, 2);
    // Only the last two characters decide: "0001" and anything ending in "FF" are entry 0;
    // anything else, such as "0000", is entry 1.
    return end == "01" || end == "FF" ? 0 : 1;
}

void SetTwoState(BoardDataBlock& b, std::size_t offset, int entry) {
    Put(b, offset, entry == 0 ? "0001" : "0000");
}

int RadioKillEntry(const BoardDataBlock& b) {
    // Inverted: stored "0001" reads as entry 1, and SetRadioKill with 1 stores "0001".
    return 1 - TwoStateEntry(b, board::RadioKill);
}

void SetRadioKill(BoardDataBlock& b, int entry) {
    SetTwoState(b, board::RadioKill, 1 - entry);
}

std::string FourDigitCode(const BoardDataBlock& b, std::size_t offset) {
    return DigitCode(b, offset, 4);
}

void StoreFourDigitCode(BoardDataBlock& b, std::size_t offset, std::string_view digits) {
    StoreDigitCode(b, offset, digits.substr(0, 4));
}

std::string AccessCode(const BoardDataBlock& b) {
    return DigitCode(b, kAccessDigits, 5);
}

void StoreAccessCode(BoardDataBlock& b, std::string_view digits) {
    // The first byte of the six is written as "00" before the five digit pairs.
    Put(b, board::AccessCode, "00");
    StoreDigitCode(b, kAccessDigits, digits.substr(0, 5));
}

bool IsAccessCode(std::string_view text) {
    return text.size() == 5 && AllDigits(text);
}

bool CommitSystemCode(BoardDataBlock& b, std::size_t offset, std::string_view typed) {
    const bool kept = FourDigits(typed);
    // Invalid text stores zeros and returns false.
    StoreFourDigitCode(b, offset, kept ? typed : "0000");
    return kept;
}

void CommitLowerBlock(BoardDataBlock& b, std::string_view typed) {
    // Invalid text zeroes both blocks; valid text sets both to the same code, e.g. 1200 gives
    // lower and upper 1200.
    const std::string_view code = FourDigits(typed) ? typed : "0000";
    StoreFourDigitCode(b, board::LowerBlock, code);
    StoreFourDigitCode(b, board::UpperBlock, code);
}

void CommitUpperBlock(BoardDataBlock& b, std::string_view typed) {
    const int lower = FourDigitValue(b, board::LowerBlock);
    int upper = FourDigits(typed) ? std::stoi(std::string(typed)) : lower;
    // Example: with lower 1200, typed 1250 gives 1219, typed 1100 gives 1200, and empty or bad
    // text gives 1200.
    if (upper >= lower + board::kBlockSpan + 1) upper = lower + board::kBlockSpan;
    if (upper < lower) upper = lower;
    // Lower block 9990 and up would need a fifth digit; the code stops at 9999.
    upper = std::min(upper, 9999);
    StoreFourDigitCode(b, board::UpperBlock, fmt::format("{:04d}", upper));
}

int SystemTone(const BoardDataBlock& b) {
    // Only the fourth character is read: "0005" gives 5, "0009" gives 3.
    const char c = b.Chars()[board::SystemTone + 3];
    return c >= '0' && c <= '0' + board::kSystemToneMax ? c - '0' : board::kSystemToneEmpty;
}

void CommitSystemTone(BoardDataBlock& b, std::string_view typed) {
    int tone = board::kSystemToneEmpty;
    if (!typed.empty() && AllDigits(typed))
        tone = std::min(typed.back() - '0', board::kSystemToneMax);
    Put(b, board::SystemTone, fmt::format("000{}", tone));
}

int SystemId(const BoardDataBlock& b) {
    // The last two characters are read as upper-case hex: "001F" gives 31, while lower-case or
    // other characters give 0.
    const std::string hex(Field(b, board::SystemId + 2, 2));
    const bool isHex = std::all_of(hex.begin(), hex.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    });
    return isHex ? std::stoi(hex, nullptr, 16) : 0;
}

void CommitSystemId(BoardDataBlock& b, std::string_view typed) {
    // Empty text, non-digits or three or more digits store "0000", that is ID 0; "35" is capped to
    // 31 and stored as "001F".
    if (typed.empty() || !AllDigits(typed) || typed.size() > 2) {
        Put(b, board::SystemId, "0000");
        return;
    }
    // One digit is the whole value: the character before it is not left from an earlier ID.
    const int id = std::min(std::stoi(std::string(typed)), board::kSystemIdMax);
    Put(b, board::SystemId, fmt::format("00{:02X}", id));
}

namespace {
// Moves by step and wraps into 0..max: tone 6 plus 1 gives (6+1+7)%7 = 0, and tone 0 minus 1 gives
// 6.
int Wrapped(int value, int step, int max) {
    return (value + step + max + 1) % (max + 1);
}
}  // namespace

void StepSystemTone(BoardDataBlock& b, std::string_view typed, int step) {
    // Committing first starts the step from the valid value: typed "9" with step 1 stores 6, then
    // wraps to 0.
    CommitSystemTone(b, typed);
    CommitSystemTone(b, std::to_string(Wrapped(SystemTone(b), step, board::kSystemToneMax)));
}

void StepSystemId(BoardDataBlock& b, std::string_view typed, int step) {
    CommitSystemId(b, typed);
    // ID 31 stepped up gives 0; the stepped value is committed again as decimal text.
    CommitSystemId(b, std::to_string(Wrapped(SystemId(b), step, board::kSystemIdMax)));
}

std::string SpeedDialDigits(const BoardDataBlock& b, int memory) {
    std::string digits(
        Field(b, board::SpeedDial + board::kSpeedDialLength * memory, board::kSpeedDialLength));
    // All F padding is dropped wherever it sits.
    digits.erase(std::remove(digits.begin(), digits.end(), 'F'), digits.end());
    return digits;
}

void CommitSpeedDial(BoardDataBlock& b, int memory, std::string_view digits) {
    std::string stored(board::kSpeedDialLength, 'F');
    const std::size_t n = std::min(digits.size(), board::kSpeedDialLength);
    // Right-aligned with F on the left: "123" stores thirteen F then 123; more than sixteen digits
    // keeps the first sixteen.
    std::copy_n(digits.begin(), n, stored.end() - static_cast<std::ptrdiff_t>(n));
    Put(b, board::SpeedDial + board::kSpeedDialLength * memory, stored);
}

char SpeedDialKey(int memory) {
    // Memory 10 gives 'A' and 13 gives 'D'.
    return static_cast<char>(memory < 10 ? '0' + memory : 'A' + memory - 10);
}

std::string CodeEntryText(const BoardDataBlock& b, int entry) {
    std::string text(Field(b, board::CodeTable + 4 * entry, 4));
    text.erase(std::remove(text.begin(), text.end(), 'F'), text.end());
    // "000F" loses its F, and "000" reads as empty.
    return text == "000" ? "" : text;
}

void CommitCodeEntry(BoardDataBlock& b, int entry, std::string_view digits) {
    // Anything but four digits stores "000F", which CodeEntryText shows as empty.
    Put(b, board::CodeTable + 4 * entry, FourDigits(digits) ? digits : "000F");
}

}  // namespace tarnwick
