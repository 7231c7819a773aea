/*
 * Settings of the optional sheet: the transmit timer with its companions, five limited numeric
 * fields, the password, on/off flags, the data channel, the PTT ID type and the trunk group count.
 * Typed values are checked only for what the edit would let a user enter. They go as text to the
 * Commit functions, which apply the sheet's rounding and limits. Shown then rereads through the
 * setting's own getter, so StoredAs can report a changed result. Choice settings store their
 * choice's index or a value derived from it. Guards grey out the timer's companions, data options
 * and trunk groups.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/features/OptionalFeatures.h"
#include "core/model/ChannelReferences.h"
#include "core/settings/SettingKinds.h"

namespace tarnwick {

namespace {

// What a digit edit of `maxLength` characters lets a user leave behind, empty included.
bool Typable(std::string_view v, std::size_t maxLength, bool (*allowed)(char)) {
    // An empty value passes, as it would in the edit; "" is typable for any maxLength.
    return v.size() <= maxLength && std::all_of(v.begin(), v.end(), allowed);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reports through StoredAs whatever the setting's getter now reads, so rounding done by a Commit
// function shows up in the result.
SetResult Shown(const Setting& s, const ConfigImage& image, std::string_view asked) {
    return StoredAs(s, asked, s.get(s, image));
}

// Lets "off" appear as a choice beside the numeric values.
const SettingChoice kOffChoice[] = {{"off", txt::Off, {}}};

std::string GetTot(const Setting&, const ConfigImage& image) {
    const int seconds = TotShown(image);
    // A shown timer of 0 seconds reads as "off".
    return seconds == 0 ? "off" : std::to_string(seconds);
}

SetResult SetTot(const Setting& s, ConfigImage& image, std::string_view value) {
    // "off" commits an empty edit. Up to three digits go to CommitTot as typed, so "999" is passed
    // on while "1000" is refused here.
    if (value == "off")
        CommitTot(image, "");
    else if (Typable(value, 3, IsDigit))
        CommitTot(image, value);
    else
        return Refuse(s);
    return Shown(s, image, value);
}

const LimitedField& FieldOf(const Setting& s) {
    // Matched by offset. The five settings in kOptional that use GetLimited and SetLimited each
    // have the offset of one of these fields.
    static const LimitedField* const fields[] = {&kPreAlert, &kRekey, &kReset, &kMinimum,
                                                 &kSquelch};
    return **std::find_if(std::begin(fields), std::end(fields),
                          [&s](const LimitedField* f) { return f->offset == s.offset; });
}

std::string GetLimited(const Setting& s, const ConfigImage& image) {
    const LimitedField& field = FieldOf(s);
    const int value = LimitedShown(image, field);
    // A zero reads as "off" only for a field whose zero means off; otherwise it shows as "0".
    return value == 0 && field.zeroIsOff ? "off" : std::to_string(value);
}

SetResult SetLimited(const Setting& s, ConfigImage& image, std::string_view value) {
    const LimitedField& field = FieldOf(s);
    // The edit's length is the digit count of the limit; a limit of 60 allows two characters, so
    // "100" is refused.
    const std::size_t maxLength = std::to_string(field.limit).size();
    // For a field without zeroIsOff, "off" falls through to the digit check and is refused.
    if (field.zeroIsOff && value == "off")
        CommitLimited(image, field, "");
    else if (Typable(value, maxLength, IsDigit))
        CommitLimited(image, field, value);
    else
        return Refuse(s);
    return Shown(s, image, value);
}

// The companions of the timer are greyed while it is off.
bool TotRunning(const ConfigImage& image) {
    // Guard for the timer's companions: available while the timer is not off.
    return !TotOff(image);
}

std::string GetPassword(const Setting&, const ConfigImage& image) {
    return PasswordText(image);
}

SetResult SetPassword(const Setting& s, ConfigImage& image, std::string_view value) {
    // Up to off::PasswordLength characters, each accepted by IsPasswordCharacter; an empty value
    // clears the password.
    if (!Typable(value, off::PasswordLength, IsPasswordCharacter)) return Refuse(s);
    CommitPassword(image, value);
    // No reread here: the result is a plain success.
    return {};
}

// A choice's index is the stored slot: "current" is 0 and "1" to "8" are slots 1 to 8.
const SettingChoice kDataChannelChoices[] = {{"current", txt::CurrentChannel, {}},
                                             {"1", 0, "1"},
                                             {"2", 0, "2"},
                                             {"3", 0, "3"},
                                             {"4", 0, "4"},
                                             {"5", 0, "5"},
                                             {"6", 0, "6"},
                                             {"7", 0, "7"},
                                             {"8", 0, "8"}};

std::string GetDataChannel(const Setting&, const ConfigImage& image) {
    const int slot = image[off::DataChannel];
    // A slot byte of 0 reads as "current"; any other byte, even one above 8, shows as its number.
    return slot == 0 ? "current" : std::to_string(slot);
}

SetResult SetDataChannel(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    // Even "current" (slot 0) must appear in DataChannelSlots to be accepted.
    const auto slot = static_cast<std::uint8_t>(c - s.choices.data());
    const std::vector<std::uint8_t> offered = DataChannelSlots(image);
    if (std::find(offered.begin(), offered.end(), slot) == offered.end())
        return {SetResult::Status::Refused,
                fmt::format("{}: channel {} is not in use", s.name, value)};
    image[off::DataChannel] = slot;
    return {};
}

const SettingChoice kPttIdChoices[] = {{"dtmf", txt::PttIdDtmf, {}}, {"msk", 0, "MSK"}};

std::string GetPttId(const Setting& s, const ConfigImage& image) {
    // Any nonzero byte reads as msk; zero reads as dtmf.
    return std::string(s.choices[image[s.offset] != 0 ? 1 : 0].token);
}

SetResult SetPttId(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    // Stores the choice index, 0 for dtmf and 1 for msk.
    image[s.offset] = static_cast<std::uint8_t>(c - s.choices.data());
    return {};
}

const SettingChoice kGroupCounts[] = {{"1", 0, "1"}, {"2", 0, "2"}, {"3", 0, "3"}, {"4", 0, "4"}};

std::string GetTrunkGroups(const Setting&, const ConfigImage& image) {
    // Without a board the dialog shows (and stores) one group.
    return std::to_string(image.TrunkingBoardFitted() ? image[off::TrunkGroupCount] : 1);
}

SetResult SetTrunkGroups(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    // The count is the choice index plus one, so "3" commits 3. The count currently in the image
    // is passed along with the new one.
    CommitTrunkGroups(image, static_cast<int>(c - s.choices.data()) + 1,
                      image[off::TrunkGroupCount], State());
    return {};
}

constexpr std::string_view kOnOff = "on, off";

// Entries without a trailing guard are always available, since IsAvailable treats a missing guard
// as available.
const Setting kOptional[] = {
    {"optional.tot", off::OptTot, 1, Encoding::Byte, txt::OptTotLabel,
     "off, or 30 to 300 seconds (rounded to steps of 30; 0 is off)", kOffChoice, GetTot, SetTot},
    {"optional.pre_alert", off::OptPreAlert, 1, Encoding::Byte, txt::OptPreAlertLabel,
     "off, or 1 to 10 (more gives 10)", kOffChoice, GetLimited, SetLimited, TotRunning},
    {"optional.rekey_time", off::OptRekey, 1, Encoding::Byte, txt::OptRekeyLabel,
     "off, or 1 to 60 (more gives 60)", kOffChoice, GetLimited, SetLimited, TotRunning},
    {"optional.reset_time", off::OptReset, 1, Encoding::Byte, txt::OptResetLabel,
     "off, or 1 to 15 (more gives 15)", kOffChoice, GetLimited, SetLimited, TotRunning},
    {"optional.minimum",
     off::OptMinimum,
     1,
     Encoding::Byte,
     txt::OptMinimumLabel,
     "0 to 31 (more gives 31)",
     {},
     GetLimited,
     SetLimited},
    {"optional.squelch",
     off::OptSquelch,
     1,
     Encoding::Byte,
     txt::OptSquelchLabel,
     "0 to 9 (empty gives 1)",
     {},
     GetLimited,
     SetLimited},
    {"optional.password",
     off::Password,
     off::PasswordLength,
     Encoding::Digits,
     txt::OptPasswordLabel,
     "up to 10 of the digits 1 to 4; empty for none",
     {},
     GetPassword,
     SetPassword},
    {"optional.power_on", off::OptPowerOn, 1, Encoding::Flag, txt::OptPowerOnLabel, kOnOff,
     kOnOffChoices, GetFlagNonZero, SetFlag},
    {"optional.control", off::OptControl, 1, Encoding::Flag, txt::OptControlLabel, kOnOff,
     kOnOffChoices, GetFlagNonZero, SetFlag},
    {"optional.warning", off::OptWarning, 1, Encoding::Flag, txt::OptWarningLabel, kOnOff,
     kOnOffChoices, GetFlagNonZero, SetFlag},
    {"optional.volume_lock", off::OptVolumeLock, 1, Encoding::Flag, txt::OptVolumeLockLabel, kOnOff,
     kOnOffChoices, GetFlagOne, SetFlag},
    {"optional.off_hook_decode", off::OptOffHookDecode, 1, Encoding::Flag,
     txt::OptOffHookDecodeLabel, kOnOff, kOnOffChoices, GetFlagNonZero, SetFlag},
    {"optional.clone_mode", off::OptCloneMode, 1, Encoding::Flag, txt::OptCloneModeLabel, kOnOff,
     kOnOffChoices, GetFlagOne, SetFlag},
    {"optional.data_channel", off::DataChannel, 1, Encoding::Choice, txt::DataChannelCaption,
     "current, or the number of a channel in use (1 to 4; 1 to 8 with function 11 on a key)",
     kDataChannelChoices, GetDataChannel, SetDataChannel, DataChannelAvailable},
    {"optional.ptt_id_type", off::OptPttIdType, 1, Encoding::Choice, txt::OptPttIdTypeLabel,
     "dtmf, msk", kPttIdChoices, GetPttId, SetPttId, DataOptionsAvailable},
    {"optional.trunk_groups", off::TrunkGroupCount, 1, Encoding::Choice, txt::OptTrunkGroupsLabel,
     "1 to 4", kGroupCounts, GetTrunkGroups, SetTrunkGroups, TrunkGroupsAvailable},
    {"optional.data_tx_qt", off::OptDataTxQt, 1, Encoding::Flag, txt::OptDataTxQtLabel, kOnOff,
     kOnOffChoices, GetFlagOne, SetFlag, DataOptionsAvailable},
};

}  // namespace

std::span<const Setting> OptionalSettings() {
    // The span views a namespace-scope array and stays valid for the run.
    return kOptional;
}

}  // namespace tarnwick
