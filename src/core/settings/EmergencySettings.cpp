/*
 * Defines the emergency settings as one static table whose getters and setters convert between
 * typed tokens and the configuration bytes at each setting's offset. Channel, type, logic and mic
 * are written straight into the image. Durations, codes, fleet, id and the limited times go
 * through commit helpers that return the stored value, and that value goes to StoredAs along with
 * the typed text. Shared setters tell their fields apart by the setting's offset or its first
 * choice. Typed numbers pass through ReadEdit, which applies the edit's length limit and digit
 * rule before anything is stored.
 */
#include <algorithm>
#include <string>

#include "core/app/MenuRules.h"
#include "core/features/DtmfCode.h"
#include "core/features/Emergency.h"
#include "core/settings/SettingKinds.h"

namespace tarnwick {

namespace {

// Gives the position of c in the setting's choices by pointer difference; c must point into
// s.choices.
int ChoiceIndex(const Setting& s, const SettingChoice* c) {
    return static_cast<int>(c - s.choices.data());
}

// Digits as the edit takes them, at most `limit`; empty gives nullopt in `number`.
bool ReadEdit(std::string_view value, std::size_t limit, std::optional<long>& number) {
    // Text longer than limit is refused and number is left untouched. Otherwise number is cleared
    // first, so empty text returns true with no number.
    if (value.size() > limit) return false;
    number.reset();
    if (value.empty()) return true;
    number = ParseDigits(value);
    // A value with a space is refused even if ParseDigits reads a number from it. With limit 3,
    // "25" gives 25, "" gives none, and "1234" and "2 5" fail.
    return number.has_value() && value.find(' ') == std::string_view::npos;
}

// An absent value shows as empty text, matching the empty edit that sets none.
std::string Shown(std::optional<int> value) {
    return value ? std::to_string(*value) : std::string();
}

// Channel: "current" or a slot the list offers.
// clang-format off
const SettingChoice kChannelChoices[] = {
    {"current", txt::CurrentChannel, {}}, {"1", 0, "1"}, {"2", 0, "2"}, {"3", 0, "3"},
    {"4", 0, "4"}, {"5", 0, "5"}, {"6", 0, "6"}, {"7", 0, "7"}, {"8", 0, "8"}};
// clang-format on

std::string GetChannel(const Setting& s, const ConfigImage& image) {
    // The stored choice indexes kChannelChoices directly: 0 is current, and n is channel n.
    return std::string(s.choices[static_cast<std::size_t>(EmergencyChannelChoice(image))].token);
}

SetResult SetChannel(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    // A known token is still refused unless EmergencyChannelChoices offers its slot for this
    // image. "current" is slot 0.
    const std::vector<int> offered = EmergencyChannelChoices(image);
    const int slot = ChoiceIndex(s, c);
    if (std::find(offered.begin(), offered.end(), slot) == offered.end())
        return {SetResult::Status::Refused,
                std::string(s.name) + ": channel " + std::string(value) +
                    " is not offered (it needs receive and transmit frequencies, and channels 5 "
                    "to 8 a key with the second channel group)"};
    // The slot index itself is stored, so "current" writes 0 and "6" writes 6.
    image[s.offset] = static_cast<std::uint8_t>(slot);
    return {};
}

std::string GetDuration(const Setting& s, const ConfigImage& image) {
    // The raw byte, shown in decimal.
    return std::to_string(image[s.offset]);
}

SetResult SetDuration(const Setting& s, ConfigImage& image, std::string_view value) {
    std::optional<long> number;
    // Takes up to three digits. The commit receives the text itself, so an empty edit reaches it
    // too, and it returns the stored number for the result.
    if (!ReadEdit(value, 3, number)) return Refuse(s);
    return StoredAs(s, value, std::to_string(CommitEmergencyDuration(image, s.offset, value)));
}

std::string GetCode(const Setting& s, const ConfigImage& image) {
    return EmergencyCodeText(image, s.offset);
}

// The code edit takes DTMF characters and a to d, which it shows in upper case.
SetResult SetCode(const Setting& s, ConfigImage& image, std::string_view value) {
    // Length is checked against kEmergencyCodeLength for all three codes. The commit returns the
    // stored text.
    if (value.size() > kEmergencyCodeLength || !IsDtmfTypable(value)) return Refuse(s);
    return StoredAs(s, value, CommitEmergencyCode(image, s.offset, value));
}

const SettingChoice kTypeChoices[] = {{"dtmf", 0, "DTMF"}, {"msk", 0, "MSK"}};

std::string GetType(const Setting& s, const ConfigImage& image) {
    // Any nonzero byte reads as dtmf, and zero reads as msk.
    return std::string(s.choices[image[s.offset] != 0 ? 0 : 1].token);
}

SetResult SetType(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    // The inverse of GetType: dtmf writes 1 and msk writes 0.
    image[s.offset] = ChoiceIndex(s, c) == 0 ? 1 : 0;
    return {};
}

std::string GetFleet(const Setting&, const ConfigImage& image) {
    return Shown(FleetShown(image));
}

SetResult SetFleet(const Setting& s, ConfigImage& image, std::string_view value) {
    std::optional<long> number;
    // Takes up to three digits. CommitFleet gets the parsed number or none and returns what the
    // field then shows.
    if (!ReadEdit(value, 3, number)) return Refuse(s);
    return StoredAs(s, value, Shown(CommitFleet(image, number)));
}

std::string GetId(const Setting&, const ConfigImage& image) {
    return Shown(TelvarIdShown(image));
}

SetResult SetId(const Setting& s, ConfigImage& image, std::string_view value) {
    std::optional<long> number;
    // The id allows four digits, where fleet allows three.
    if (!ReadEdit(value, 4, number)) return Refuse(s);
    return StoredAs(s, value, Shown(CommitTelvarId(image, number)));
}

const SettingChoice kLogicChoices[] = {{"pulse", txt::Pulse, {}},
                                       {"continuous", txt::Continuous, {}}};

std::string GetLogic(const Setting& s, const ConfigImage& image) {
    // HornLogicEntry maps the stored byte to a list position and HornLogicStored maps it back;
    // both horn and light logic use them.
    return std::string(s.choices[static_cast<std::size_t>(HornLogicEntry(image[s.offset]))].token);
}

SetResult SetLogic(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    image[s.offset] = HornLogicStored(ChoiceIndex(s, c));
    return {};
}

const SettingChoice kMicChoices[] = {{"normal", txt::NormalMic, {}},
                                     {"open_mic", txt::OpenMic, {}}};

std::string GetMic(const Setting& s, const ConfigImage& image) {
    // Only a byte of exactly 1 reads as open mic; any other value reads as normal.
    return std::string(s.choices[image[s.offset] == 1 ? 1 : 0].token);
}

SetResult SetMic(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    image[s.offset] = static_cast<std::uint8_t>(ChoiceIndex(s, c));
    return {};
}

// Horn time, light time and cycle: a number up to the maximum, 0 named by its choice.
const SettingChoice kUnlimitedChoice[] = {{"unlimited", txt::Unlimited, {}}};
const SettingChoice kContinuousChoice[] = {{"continuous", txt::Continuous, {}}};

int MaxOf(const Setting& s) {
    // The cycle has its own maximum, and horn time and light time share one.
    return s.offset == off::EmergencyCycle ? kCycleMax : kHornLightTimeMax;
}

std::string LimitedText(const Setting& s, std::optional<int> shown) {
    // Only a present 0 takes the special token (unlimited or continuous); no value shows as empty.
    if (shown == 0) return std::string(s.choices[0].token);
    return Shown(shown);
}

std::string GetLimited(const Setting& s, const ConfigImage& image) {
    // The repair runs on a copy, so reading never changes the caller's image.
    ConfigImage opened = image;  // an unset cycle opens as 0
    RepairEmergencyOnOpen(opened);
    return LimitedText(s, LimitedShown(opened[s.offset], MaxOf(s)));
}

SetResult SetLimited(const Setting& s, ConfigImage& image, std::string_view value) {
    std::optional<long> number;
    // The special token skips ReadEdit and leaves number empty. The cycle takes up to three digits
    // and the two times take two.
    if (value != s.choices[0].token &&
        !ReadEdit(value, s.offset == off::EmergencyCycle ? 3 : 2, number))
        return Refuse(s);
    // The zero text and an empty edit both read as 0.
    const int stored = CommitLimited(image, s.offset, number.value_or(0), MaxOf(s));
    // For example, "continuous" on the cycle commits 0 and reads back as "continuous"; StoredAs
    // then gets that text with the typed one.
    return StoredAs(s, value, LimitedText(s, stored));
}

constexpr std::string_view kFlag = "on, off";
constexpr std::string_view kDuration = "0 to 255; empty gives the default (transmit 25, receive 5)";
constexpr std::string_view kCode = "up to 10 DTMF characters 0-9, A-D, *, #; empty clears";
constexpr std::string_view kTime = "unlimited, 1 to 30";

// clang-format off
const Setting kEmergency[] = {
    {"emergency.channel", off::EmergencyChannel, 1, Encoding::Choice, txt::EmergencyChannelLabel,
     "current, or a channel 1 to 4 (1 to 8 with the second channel group) with receive and "
     "transmit frequencies", kChannelChoices, GetChannel, SetChannel},
    {"emergency.tx_duration", off::EmergencyTxDuration, 1, Encoding::Byte, txt::TxDurationLabel,
     kDuration, {}, GetDuration, SetDuration},
    {"emergency.rx_duration", off::EmergencyRxDuration, 1, Encoding::Byte, txt::RxDurationLabel,
     kDuration, {}, GetDuration, SetDuration},
    {"emergency.code", off::EmergencyCode, EmergencyCodeField(off::EmergencyCode),
     Encoding::Digits, txt::EmergencyCodeLabel, kCode, {}, GetCode, SetCode,
     EmergencyCodesEnabled},
    {"emergency.ack_code", off::EmergencyAckCode, EmergencyCodeField(off::EmergencyAckCode),
     Encoding::Digits, txt::AckCodeLabel, kCode, {}, GetCode, SetCode, EmergencyCodesEnabled},
    {"emergency.reset_code", off::EmergencyResetCode, EmergencyCodeField(off::EmergencyResetCode),
     Encoding::Digits, txt::ResetCodeLabel, kCode, {}, GetCode, SetCode, EmergencyCodesEnabled},
    {"emergency.type", off::EmergencyType, 1, Encoding::Choice, txt::EmergencyTypeLabel,
     "dtmf, msk", kTypeChoices, GetType, SetType, SignallingEntriesEnabled},
    {"emergency.fleet", off::EmergencyFleet, 1, Encoding::Byte, txt::FleetLabel,
     "100 to 349 (clamped), empty for none", {}, GetFleet, SetFleet, EmergencyFleetIdEnabled},
    {"emergency.id", off::EmergencyId, 2, Encoding::Word16, txt::IdLabel,
     "1000 to 4999 (clamped), empty for none", {}, GetId, SetId, EmergencyFleetIdEnabled},
    {"emergency.horn_logic", off::EmergencyHornLogic, 1, Encoding::Choice, txt::HornLogicLabel,
     "pulse, continuous", kLogicChoices, GetLogic, SetLogic, SignallingEntriesEnabled},
    {"emergency.horn_time", off::EmergencyHornTime, 1, Encoding::Byte, txt::HornTimeLabel, kTime,
     kUnlimitedChoice, GetLimited, SetLimited, EmergencyHornTimeEnabled},
    {"emergency.light_logic", off::EmergencyLightLogic, 1, Encoding::Choice, txt::LightLogicLabel,
     "pulse, continuous", kLogicChoices, GetLogic, SetLogic, SignallingEntriesEnabled},
    {"emergency.light_time", off::EmergencyLightTime, 1, Encoding::Byte, txt::LightTimeLabel,
     kTime, kUnlimitedChoice, GetLimited, SetLimited, EmergencyLightTimeEnabled},
    {"emergency.mic", off::EmergencyMic, 1, Encoding::Choice, txt::MicLabel, "normal, open_mic",
     kMicChoices, GetMic, SetMic, SignallingEntriesEnabled},
    {"emergency.cycle", off::EmergencyCycle, 1, Encoding::Byte, txt::CycleLabel,
     "continuous, 1 to 200", kContinuousChoice, GetLimited, SetLimited, SignallingEntriesEnabled},
    {"emergency.secret", off::EmergencySecret, 1, Encoding::Flag, txt::SecretLabel, kFlag,
     kOnOffChoices, GetFlagOne, SetFlag},
    {"emergency.power_switch", off::EmergencyPowerSwitch, 1, Encoding::Flag,
     txt::PowerSwitchLabel, kFlag, kOnOffChoices, GetFlagOne, SetFlag,
     EmergencySecretOptionsEnabled},
    {"emergency.recognition", off::EmergencyRecognition, 1, Encoding::Flag,
     txt::RecognitionLabel, kFlag, kOnOffChoices, GetFlagNonZero, SetFlag,
     EmergencySecretOptionsEnabled},
    {"emergency.manual_reset", off::EmergencyManualReset, 1, Encoding::Flag,
     txt::ManualResetLabel, kFlag, kOnOffChoices, GetFlagNonZero, SetFlag},
};
// clang-format on

}  // namespace

std::span<const Setting> EmergencySettings() {
    // The span views the static table, so it stays valid for the program's life.
    return kEmergency;
}

}  // namespace tarnwick
