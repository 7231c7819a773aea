/*
 * Maps the DTMF page's spin edits, lists and codes onto image bytes. Each spin field has a row in
 * kSpinInfo giving its offset. It also has one of three stored forms: an index into a small table
 * of shown values, a delay in 10 ms units, or the value itself. Position turns a stored byte into
 * an arrow position, tolerating out-of-range bytes. Store, CommitDtmfSpin and StepDtmfSpin write
 * back in the field's own form. The lists go through DtmfListOffset and per-list encodings. Memory
 * codes keep their length in a parallel byte table.
 */
#include "core/features/Dtmf.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/app/MenuRules.h"
#include "core/features/DtmfCode.h"
#include "core/features/Nearest.h"
#include "core/settings/SettingKinds.h"

namespace tarnwick {

namespace {

// The shown speeds for the stored indices 0..3 of the speed field.
constexpr std::array<int, 4> kSpeeds = {6, 8, 10, 15};
// The shown times for the stored indices 0..3 of the first digit time and star/hash tone fields.
constexpr std::array<int, 4> kTimes = {0, 100, 500, 1000};
constexpr int kDelayMin = 100, kDelayMax = 1000, kDelayStep = 50;
constexpr int kDKeyMax = 16, kAutoResetMax = 15, kHornTimeMax = 30;
constexpr int kLevelMax = 31, kLevelContinuous = 32;
// A nonzero, non-continuous level that reads back, through the cap in Position, as the continuous
// position 32.
constexpr std::uint8_t kLevelTyped = 255;  // the continuous text left in the edit

// InfoOf indexes this table by the DtmfSpin value, so its rows must stay in the enum's order.
const DtmfSpinInfo kSpinInfo[] = {
    {off::DtmfSpeed, txt::DtmfSpeedLabel, 2, 0},
    {off::DtmfFirstDigitTime, txt::FirstDigitTimeLabel, 4, 0},
    {off::DtmfFirstDigitDelay, txt::FirstDigitDelayLabel, 4, 0},
    {off::DtmfStarHashTone, txt::StarHashToneLabel, 4, 0},
    {off::DtmfDKey, txt::DKeyLabel, 2, txt::DKeyOff},
    {off::DtmfAutoResetTimer, txt::AutoResetLabel, 2, txt::DtmfOff},
    {off::DtmfAlertToneLevel, txt::AlertLevelLabel, 2, txt::DtmfContinuous},
    {off::HornAlertTime, txt::HornAlertTimeLabel, 2, txt::HornUnlimited},
};

// Only these three fields store an index. A null result marks every other field as storing its
// value directly.
const std::array<int, 4>* IndexTable(DtmfSpin field) {
    switch (field) {
        case DtmfSpin::Speed:
            return &kSpeeds;
        case DtmfSpin::FirstDigitTime:
        case DtmfSpin::StarHashTone:
            return &kTimes;
        default:
            return nullptr;
    }
}

struct Range {
    int min, max, step;
};

Range RangeOf(DtmfSpin field) {
    switch (field) {
        case DtmfSpin::FirstDigitDelay:
            return {kDelayMin, kDelayMax, kDelayStep};
        case DtmfSpin::DKey:
            return {0, kDKeyMax, 1};
        case DtmfSpin::AutoResetTimer:
            return {0, kAutoResetMax, 1};
        case DtmfSpin::AlertToneLevel:
            return {0, kLevelContinuous, 1};
        case DtmfSpin::HornAlertTime:
            return {0, kHornTimeMax, 1};
        default:
            // The index fields fall to this default, which covers the table indices 0..3.
            return {0, 3, 1};
    }
}

// The arrows' position for the stored byte.
int Position(const ConfigImage& image, DtmfSpin field) {
    const int stored = image[InfoOf(field).offset];
    switch (field) {
        case DtmfSpin::FirstDigitDelay:
            // The delay byte is in 10 ms units. For example, 25 gives 250. A byte above 100 shows
            // as 100 ms. Bytes 0..9 give positions below the minimum, which stepping later clamps.
            return stored > kDelayMax / 10 ? kDelayMin : stored * 10;
        case DtmfSpin::DKey:
            return stored <= kDKeyMax ? stored : 0;
        case DtmfSpin::AlertToneLevel:
            // Both 32 and the typed marker 255 read as the continuous position.
            return std::min(stored, kLevelContinuous);
        default:
            // Index fields with a byte above 3 read as index 0. AutoResetTimer and HornAlertTime
            // come back exactly as stored.
            return IndexTable(field) && stored > 3 ? 0 : stored;
    }
}

void Store(ConfigImage& image, DtmfSpin field, int position) {
    // Only the delay is scaled. For example, position 350 is stored as 35.
    const int stored = field == DtmfSpin::FirstDigitDelay ? position / 10 : position;
    image[InfoOf(field).offset] = static_cast<std::uint8_t>(stored);
}

bool IsZeroLevelText(std::string_view text) {
    // Text that means level 0. Any other text that gives no number stores kLevelTyped instead.
    return text.empty() || text == "0" || text == "00";
}

// Entry 0 is off and stores 0. Entries 1..6 store the characters A, B, C, D, # and *.
constexpr std::array<int, 7> kGroupCodes = {0, 'A', 'B', 'C', 'D', '#', '*'};

}  // namespace

const DtmfSpinInfo& InfoOf(DtmfSpin field) {
    return kSpinInfo[static_cast<int>(field)];
}

DtmfShown DtmfSpinShown(const ConfigImage& image, DtmfSpin field) {
    const int position = Position(image, field);
    // Position keeps index fields in 0..3, so the table lookup stays in bounds. For example,
    // stored speed index 2 shows 10.
    if (const auto* table = IndexTable(field))
        return {(*table)[static_cast<std::size_t>(position)]};
    switch (field) {
        case DtmfSpin::AlertToneLevel:
            // The flag marks the one position that has its own text rather than a number. For the
            // level that is 32, the delay has none, and for the rest it is 0.
            return {position, position == kLevelContinuous};
        case DtmfSpin::FirstDigitDelay:
            return {position};
        default:
            return {position, position == 0};
    }
}

void CommitDtmfSpin(ConfigImage& image, DtmfSpin field, std::string_view text) {
    const std::optional<long> typed = ParseDigits(text);
    const long v = typed.value_or(0);
    const std::size_t offset = InfoOf(field).offset;
    if (const auto* table = IndexTable(field)) {
        // A zero or non-numeric entry stores index 0. Otherwise the table index NearestIndex picks
        // for the typed number is stored.
        image[offset] = static_cast<std::uint8_t>(v == 0 ? 0 : NearestIndex(v, *table));
        return;
    }
    switch (field) {
        case DtmfSpin::FirstDigitDelay:
            image[offset] = static_cast<std::uint8_t>(
                v == 0 ? kDelayMin / 10 : NearestStep(v, kDelayMin, kDelayMax, kDelayStep) / 10);
            return;
        case DtmfSpin::AlertToneLevel:
            if (v == 0)
                image[offset] = IsZeroLevelText(text) ? 0 : kLevelTyped;
            else
                image[offset] = static_cast<std::uint8_t>(std::min<long>(v, kLevelMax));
            return;
        default:
            // For example, DKey 20 is stored as 16, and AutoResetTimer 20 as 15.
            image[offset] = static_cast<std::uint8_t>(std::min<long>(v, RangeOf(field).max));
            return;
    }
}

void StepDtmfSpin(ConfigImage& image, DtmfSpin field, int direction) {
    const Range range = RangeOf(field);
    int position = Position(image, field) + direction * range.step;
    // Only the index fields wrap: speed index 3 up gives 0. Every other field stops at its ends,
    // so DKey 16 up stays 16. A delay byte read as 0 steps to 50 and is clamped to 100 ms.
    if (IndexTable(field)) {
        if (position > range.max) position = range.min;
        if (position < range.min) position = range.max;
    }
    Store(image, field, std::clamp(position, range.min, range.max));
}

std::size_t DtmfCodeLengthOffset(std::size_t codeOffset) {
    // One length byte per code field, in the same order. For example, the second memory, at
    // DtmfMemories + kDtmfCodeField, uses DtmfMemoryLengths + 1. codeOffset must be the start of a
    // memory field.
    return off::DtmfMemoryLengths + (codeOffset - off::DtmfMemories) / kDtmfCodeField;
}

std::string DtmfCodeText(const ConfigImage& image, std::size_t codeOffset) {
    const std::size_t length =
        std::min<std::size_t>(image[DtmfCodeLengthOffset(codeOffset)], kDtmfCodeField);
    return DtmfCodeAt(image, codeOffset, length);
}

std::string CommitDtmfCode(ConfigImage& image, std::size_t codeOffset, std::string_view text) {
    const std::string code = StoreDtmfCode(image, codeOffset, kDtmfCodeField, text);
    // The length byte records what StoreDtmfCode actually kept. That stored code is returned so
    // the edit can show it.
    image[DtmfCodeLengthOffset(codeOffset)] = static_cast<std::uint8_t>(code.size());
    return code;
}

// An empty ID code counts as too short. The stun code below may be empty, which clears it.
bool IdCodeTooShort(std::string_view text) {
    return text.size() < 3;
}

bool StunCodeTooShort(std::string_view text) {
    return !text.empty() && text.size() < 3;
}

std::string IdCodeText(const ConfigImage& image) {
    std::string digits;
    for (std::size_t i = 0; i < kIdStunField; ++i) {
        const char c = static_cast<char>(image[off::DtmfIdCode + i]);
        // Only digit bytes are collected, so the 0xFF padding left by CommitIdCode is skipped.
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

std::string StunCodeText(const ConfigImage& image) {
    // A first byte of 0 marks that no stun code is set.
    if (image[off::DtmfStunCode] == 0) return {};
    return DtmfCodeAt(image, off::DtmfStunCode, kIdStunField);
}

bool CommitIdCode(ConfigImage& image, std::string_view text) {
    if (IdCodeTooShort(text)) return false;
    // Text past the field's size is dropped before the digit check.
    text = text.substr(0, kIdStunField);
    const bool digits =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    image.Fill(off::DtmfIdCode, off::DtmfIdCode + kIdStunField, 0xFF);
    // Text with any non-digit stores "000" in place of the typed code. The rest of the field keeps
    // the 0xFF fill.
    const std::string_view code = digits ? text : "000";
    std::copy(code.begin(), code.end(),
              image.Raw().begin() + static_cast<std::ptrdiff_t>(off::DtmfIdCode));
    return true;
}

bool CommitStunCode(ConfigImage& image, std::string_view text) {
    if (StunCodeTooShort(text)) return false;
    StoreDtmfCode(image, off::DtmfStunCode, kIdStunField, text);
    // An empty stun code is stored and then marked unset through its first byte, which
    // StunCodeText reads back as empty.
    if (text.empty()) image[off::DtmfStunCode] = 0;
    return true;
}

std::size_t DtmfListOffset(DtmfList list) {
    // The offsets are in DtmfList order, because the list value indexes this array directly.
    constexpr std::size_t offsets[] = {off::DtmfKeyCount,  off::DtmfGroupCode, off::DtmfCallAlert,
                                       off::DtmfTranspond, off::DtmfStunType,  off::HornAlertLogic};
    return offsets[static_cast<int>(list)];
}

std::vector<int> DtmfListTextIds(DtmfList list) {
    switch (list) {
        case DtmfList::KeyCount:
            return {txt::Keys16, txt::Keys12};
        case DtmfList::GroupCode:
            // Positions 1..6 carry no text id. Their texts come from GroupCodeEntry.
            return {txt::DtmfOff, 0, 0, 0, 0, 0, 0};
        case DtmfList::CallAlert:
            return {txt::CallAlertNormal, txt::DtmfContinuous, txt::CallAlertSequence};
        case DtmfList::Transpond:
            return {txt::DtmfOff, txt::TranspondTone, txt::IdCodeLabel};
        case DtmfList::StunType:
            return {txt::StunTx, txt::StunTxRx};
        case DtmfList::HornAlertLogic:
            return {txt::HornPulse, txt::DtmfContinuous};
    }
    return {};
}

std::string GroupCodeEntry(int entry) {
    return std::string(1, static_cast<char>(kGroupCodes[static_cast<std::size_t>(entry)]));
}

int DtmfListEntry(const ConfigImage& image, DtmfList list) {
    const int stored = image[DtmfListOffset(list)];
    switch (list) {
        case DtmfList::KeyCount:
            // 0xFF is the 16-key entry (0). Any other byte reads as 12 keys.
            return stored == 0xFF ? 0 : 1;
        case DtmfList::GroupCode: {
            const auto it = std::find(kGroupCodes.begin(), kGroupCodes.end(), stored);
            // A stored byte that is not in kGroupCodes reads as off.
            return it == kGroupCodes.end() ? 0 : static_cast<int>(it - kGroupCodes.begin());
        }
        case DtmfList::StunType:
            // The stun type is stored as 1 or 2 but listed as 0 or 1. Any byte other than 2 reads
            // as the first entry.
            return stored == 2 ? 1 : 0;
        case DtmfList::HornAlertLogic:
            return stored == 1 ? 1 : 0;
        default:
            // CallAlert and Transpond store their entry directly. A byte of 3 or more reads as
            // entry 0.
            return stored < 3 ? stored : 0;
    }
}

void SetDtmfListEntry(ConfigImage& image, DtmfList list, int entry) {
    int stored = entry;
    switch (list) {
        case DtmfList::KeyCount:
            // The reverse of DtmfListEntry: the 16-key entry stores 0xFF and the 12-key entry
            // stores 0.
            stored = entry == 0 ? 0xFF : 0;
            break;
        case DtmfList::GroupCode:
            stored = kGroupCodes[static_cast<std::size_t>(entry)];
            break;
        case DtmfList::StunType:
            // Entries 0 and 1 are stored as 1 and 2.
            stored = entry + 1;
            break;
        default:
            break;
    }
    image[DtmfListOffset(list)] = static_cast<std::uint8_t>(stored);
}

bool KeypadAutoPttEnabled(const ConfigImage& image) {
    return image[off::DtmfManualDial] == 1;
}

bool CallAlertEnabled(const ConfigImage& image) {
    // Any nonzero level enables call alert, including the continuous marker 255.
    return image[off::DtmfAlertToneLevel] != 0;
}

bool HornAlertLogicEnabled(const ConfigImage& image) {
    return SignallingEntriesEnabled(image);
}

bool HornAlertTimeEnabled(const ConfigImage& image) {
    // Logic byte 1 is the continuous entry. Only then does the horn time apply.
    return HornAlertLogicEnabled(image) && image[off::HornAlertLogic] == 1;
}

bool AlertPageAllowed(const ConfigImage& image) {
    // Byte value 2 is the sequence entry of the call alert list.
    return image[off::DtmfAlertToneLevel] != 0 && image[off::DtmfCallAlert] == 2;
}

}  // namespace tarnwick
