/*
 * Builds the table of DTMF settings. Each entry pairs a name, a byte offset and an allowed-values
 * text with a getter and setter chosen by kind: spin edit, list, flag or code. One getter and
 * setter serve every setting of a kind. They learn which field they serve from the setting itself,
 * either by looking up its offset through SpinAt and ListAt or by passing the offset on. Build
 * runs once, on the first call to DtmfSettings, and the result stays in static storage together
 * with the memory names it uses.
 */
#include <array>
#include <string>
#include <vector>

#include "core/features/Dtmf.h"
#include "core/features/DtmfCode.h"
#include "core/settings/SettingKinds.h"
#include "core/text/LanguageTable.h"

namespace tarnwick {

namespace {

// Gives the chosen entry's position in the setting's choices by pointer difference; c must point
// into s.choices.
int ChoiceIndex(const Setting& s, const SettingChoice* c) {
    return static_cast<int>(c - s.choices.data());
}

// Edits with arrows: a number, or the token of the special text (off, continuous).
DtmfSpin SpinAt(std::size_t offset) {
    // Finds the spin field whose offset matches the setting's; an offset no spin has falls back to
    // Speed.
    for (DtmfSpin field : kDtmfSpins)
        if (InfoOf(field).offset == offset) return field;
    return DtmfSpin::Speed;
}

std::string GetSpin(const Setting& s, const ConfigImage& image) {
    const DtmfShown shown = DtmfSpinShown(image, SpinAt(s.offset));
    // When the field shows its special text, the getter returns the token of the setting's one
    // special choice instead of a number.
    return shown.special ? std::string(s.choices[0].token) : std::to_string(shown.number);
}

SetResult SetSpin(const Setting& s, ConfigImage& image, std::string_view value) {
    const DtmfSpin field = SpinAt(s.offset);
    // The longest number the field's edit takes. Longer digit strings are refused, as are empty
    // text and non-digits.
    const auto max = static_cast<std::size_t>(InfoOf(field).maxLength);
    // The token reads as the special text does in the edit: as no number.
    const bool special = !s.choices.empty() && value == s.choices[0].token;
    if (!special && (value.empty() || !IsDigitText(value, max))) return Refuse(s);
    // The raw text, token included, goes to the commit. The result is then built from what the
    // field shows afterwards, which can differ from what was typed.
    CommitDtmfSpin(image, field, value);
    return StoredAs(s, value, GetSpin(s, image));
}

std::string GetCode(const Setting& s, const ConfigImage& image) {
    return DtmfCodeText(image, s.offset);
}

SetResult SetCode(const Setting& s, ConfigImage& image, std::string_view value) {
    // Codes longer than the field, or holding characters a DTMF edit would not take, are refused.
    // The commit returns the text as stored, which the result sets against the typed one.
    if (value.size() > kDtmfCodeField || !IsDtmfTypable(value)) return Refuse(s);
    return StoredAs(s, value, CommitDtmfCode(image, s.offset, value));
}

// A refusal that carries the language table's too-short message in place of Refuse's text.
SetResult TooShort(const Setting& s) {
    return {SetResult::Status::Refused,
            std::string(s.name) + ": " + Texts().Text(txt::CodeTooShort)};
}

std::string GetIdCode(const Setting&, const ConfigImage& image) {
    return IdCodeText(image);
}

SetResult SetIdCode(const Setting& s, ConfigImage& image, std::string_view value) {
    // The id code takes digits only, up to the field length. A value equal to the current text
    // returns before any commit.
    if (!IsDigitText(value, kIdStunField)) return Refuse(s);
    if (value == IdCodeText(image)) return {};  // unchanged, even when stored too short
    // When CommitIdCode reports failure, the caller gets the too-short refusal.
    if (!CommitIdCode(image, value)) return TooShort(s);
    return StoredAs(s, value, IdCodeText(image));
}

std::string GetStunCode(const Setting&, const ConfigImage& image) {
    return StunCodeText(image);
}

SetResult SetStunCode(const Setting& s, ConfigImage& image, std::string_view value) {
    // Unlike the id code, the stun code takes any DTMF character.
    if (value.size() > kIdStunField || !IsDtmfTypable(value)) return Refuse(s);
    if (value == StunCodeText(image)) return {};  // unchanged, even when stored too short
    if (!CommitStunCode(image, value)) return TooShort(s);
    return StoredAs(s, value, StunCodeText(image));
}

DtmfList ListAt(std::size_t offset) {
    // The six DTMF lists are matched by offset; an unmatched offset falls back to KeyCount.
    for (DtmfList list : {DtmfList::KeyCount, DtmfList::GroupCode, DtmfList::CallAlert,
                          DtmfList::Transpond, DtmfList::StunType, DtmfList::HornAlertLogic})
        if (DtmfListOffset(list) == offset) return list;
    return DtmfList::KeyCount;
}

std::string GetList(const Setting& s, const ConfigImage& image) {
    // The stored list entry indexes the setting's choices directly, so each choices array must
    // list entries in the list's own order.
    return std::string(
        s.choices[static_cast<std::size_t>(DtmfListEntry(image, ListAt(s.offset)))].token);
}

SetResult SetList(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    // The chosen token's position in the choices becomes the list entry: for group code, "off" is
    // 0 and "A" is 1.
    SetDtmfListEntry(image, ListAt(s.offset), ChoiceIndex(s, c));
    return {};
}

SetResult SetHoldTime(const Setting& s, ConfigImage& image, std::string_view value) {
    if (value != "on" && value != "off") return Refuse(s);
    // On writes kHoldTimeOn rather than 1. This setting reads back through GetFlagNonZero, not
    // GetFlagOne.
    image[s.offset] = value == "on" ? kHoldTimeOn : 0;
    return {};
}

const SettingChoice kDKeyOff[] = {{"off", txt::DKeyOff, {}}};
const SettingChoice kOff[] = {{"off", txt::DtmfOff, {}}};
const SettingChoice kContinuous[] = {{"continuous", txt::DtmfContinuous, {}}};
const SettingChoice kUnlimited[] = {{"unlimited", txt::HornUnlimited, {}}};
const SettingChoice kKeyCounts[] = {{"16_keys", txt::Keys16, {}}, {"12_keys", txt::Keys12, {}}};
// Positions are list entries for GetList and SetList, so "off" must stay first and the letters
// keep their order.
const SettingChoice kGroupCodes[] = {{"off", txt::DtmfOff, {}},
                                     {"A", 0, "A"},
                                     {"B", 0, "B"},
                                     {"C", 0, "C"},
                                     {"D", 0, "D"},
                                     {"#", 0, "#"},
                                     {"*", 0, "*"}};
const SettingChoice kCallAlerts[] = {{"normal", txt::CallAlertNormal, {}},
                                     {"continuous", txt::DtmfContinuous, {}},
                                     {"tone_sequence", txt::CallAlertSequence, {}}};
const SettingChoice kTransponds[] = {
    {"off", txt::DtmfOff, {}}, {"tone", txt::TranspondTone, {}}, {"id_code", txt::IdCodeLabel, {}}};
const SettingChoice kStunTypes[] = {{"tx", txt::StunTx, {}}, {"tx_rx", txt::StunTxRx, {}}};
const SettingChoice kHornLogic[] = {{"pulse", txt::HornPulse, {}},
                                    {"continuous", txt::DtmfContinuous, {}}};

constexpr std::string_view kFlag = "on, off";
constexpr std::string_view kCode = "up to 16 DTMF characters 0-9, A-D, *, #; empty clears";

// Every spin field is a one-byte value whose offset and label come from its spin info. special,
// when given, holds the single token shown instead of a number.
Setting Spin(std::string_view name, DtmfSpin field, std::string_view allowed,
             std::span<const SettingChoice> special = {},
             bool (*available)(const ConfigImage&) = nullptr) {
    const DtmfSpinInfo& info = InfoOf(field);
    return {name,    info.offset, 1,       Encoding::Byte, info.labelTextId,
            allowed, special,     GetSpin, SetSpin,        available};
}

// Lists take one byte at the list's offset, read and written as entry positions through GetList
// and SetList.
Setting List(std::string_view name, DtmfList list, int label, std::string_view allowed,
             std::span<const SettingChoice> choices,
             bool (*available)(const ConfigImage&) = nullptr) {
    return {name,    DtmfListOffset(list),
            1,       Encoding::Choice,
            label,   allowed,
            choices, GetList,
            SetList, available};
}

Setting Flag(std::string_view name, std::size_t offset, int label,
             bool (*available)(const ConfigImage&) = nullptr) {
    return {name,  offset,        1,          Encoding::Flag, label,
            kFlag, kOnOffChoices, GetFlagOne, SetFlag,        available};
}

// Codes span kDtmfCodeField bytes and have no availability check.
Setting Code(std::string_view name, std::size_t offset, int label) {
    return {name, offset, kDtmfCodeField, Encoding::Digits, label, kCode, {}, GetCode, SetCode};
}

// Names outlive the table, which only views them.
const std::string& MemoryName(int n) {
    // Built once and kept static so the names stay valid for the settings table. Name n sits at
    // index n - 1, so memory 3 is "dtmf.memory_3".
    static const std::array<std::string, kDtmfMemoryCount> names = [] {
        std::array<std::string, kDtmfMemoryCount> all;
        for (int i = 1; i <= kDtmfMemoryCount; ++i)
            all[static_cast<std::size_t>(i - 1)] = "dtmf.memory_" + std::to_string(i);
        return all;
    }();
    return names[static_cast<std::size_t>(n - 1)];
}

std::vector<Setting> Build() {
    // The fixed settings come first, in the order listed here, and the memory codes follow them.
    std::vector<Setting> all = {
        Spin("dtmf.speed", DtmfSpin::Speed, "6, 8, 10, 15 (the nearest is taken)"),
        Spin("dtmf.first_digit_time", DtmfSpin::FirstDigitTime,
             "0, 100, 500, 1000 (the nearest is taken)"),
        Spin("dtmf.first_digit_delay", DtmfSpin::FirstDigitDelay,
             "100 to 1000 in steps of 50 (the nearest is taken; 0 gives 100)"),
        Spin("dtmf.star_hash_tone", DtmfSpin::StarHashTone,
             "0, 100, 500, 1000 (the nearest is taken)"),
        Spin("dtmf.d_key_assignment", DtmfSpin::DKey, "off, 1 to 16", kDKeyOff),
        Code("dtmf.begin_code", off::DtmfBeginCode, txt::BeginCodeLabel),
        Code("dtmf.end_code", off::DtmfEndCode, txt::EndCodeLabel),
        Flag("dtmf.manual_dial", off::DtmfManualDial, txt::ManualDialLabel),
        Flag("dtmf.keypad_auto_ptt", off::DtmfKeypadAutoPtt, txt::KeypadAutoPttLabel,
             KeypadAutoPttEnabled),
        {"dtmf.hold_time", off::DtmfHoldTime, 1, Encoding::Flag, txt::HoldTimeLabel, kFlag,
         kOnOffChoices, GetFlagNonZero, SetHoldTime},
        Flag("dtmf.auto_dial", off::DtmfAutoDial, txt::AutoDialLabel),
        List("dtmf.number_of_keys", DtmfList::KeyCount, txt::KeyCountLabel, "16_keys, 12_keys",
             kKeyCounts),
        {"dtmf.id_code",
         off::DtmfIdCode,
         kIdStunField,
         Encoding::Digits,
         txt::IdCodeLabel,
         "3 to 10 digits",
         {},
         GetIdCode,
         SetIdCode},
        List("dtmf.group_code", DtmfList::GroupCode, txt::GroupCodeLabel, "off, A, B, C, D, #, *",
             kGroupCodes),
        Spin("dtmf.auto_reset_timer", DtmfSpin::AutoResetTimer, "off, 1 to 15", kOff),
        List("dtmf.call_alert", DtmfList::CallAlert, txt::CallAlertLabel,
             "normal, continuous, tone_sequence", kCallAlerts, CallAlertEnabled),
        List("dtmf.transpond", DtmfList::Transpond, txt::TranspondLabel, "off, tone, id_code",
             kTransponds),
        Flag("dtmf.clear_to_transpond", off::DtmfClearToTranspond, txt::ClearToTranspondLabel),
        List("dtmf.stun_type", DtmfList::StunType, txt::StunTypeLabel, "tx, tx_rx", kStunTypes),
        {"dtmf.stun_code",
         off::DtmfStunCode,
         kIdStunField,
         Encoding::Digits,
         txt::StunCodeLabel,
         "empty, or 3 to 10 DTMF characters 0-9, A-D, *, #",
         {},
         GetStunCode,
         SetStunCode},
        Spin("dtmf.alert_tone_level", DtmfSpin::AlertToneLevel, "0 to 31, continuous", kContinuous),
        List("dtmf.horn_alert_logic", DtmfList::HornAlertLogic, txt::HornAlertLogicLabel,
             "pulse, continuous", kHornLogic, HornAlertLogicEnabled),
        Spin("dtmf.horn_alert_time", DtmfSpin::HornAlertTime, "unlimited, 1 to 30", kUnlimited,
             HornAlertTimeEnabled),
    };
    // One code per memory, 1 to kDtmfMemoryCount, at DtmfMemoryOffset(n) and with label 0.
    for (int n = 1; n <= kDtmfMemoryCount; ++n)
        all.push_back(Code(MemoryName(n), DtmfMemoryOffset(n), 0));
    return all;
}

}  // namespace

std::span<const Setting> DtmfSettings() {
    // Built on the first call and kept for the program's life, so the returned span stays valid.
    static const std::vector<Setting> settings = Build();
    return settings;
}

}  // namespace tarnwick
