#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ProgramState.h"
#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace off {
constexpr std::size_t OptPowerOn = 0x0A0;
constexpr std::size_t OptControl = 0x0A1;
constexpr std::size_t OptWarning = 0x0A2;
constexpr std::size_t OptMinimum = 0x0A3;
constexpr std::size_t OptOffHookDecode = 0x0A4;
constexpr std::size_t OptTot = 0x0A5;
constexpr std::size_t OptPreAlert = 0x0A6;
constexpr std::size_t OptRekey = 0x0A7;
constexpr std::size_t OptReset = 0x0A8;
constexpr std::size_t OptSquelch = 0x0A9;
constexpr std::size_t OptCloneMode = 0x0AA;
constexpr std::size_t OptVolumeLock = 0x0AD;
constexpr std::size_t OptPttIdType = 0x0AF;
constexpr std::size_t Password = 0x0D0;
constexpr std::size_t PasswordLength = 10;
constexpr std::size_t OptDataTxQt = 0x0DB;
}  // namespace off

namespace txt {
constexpr int OptTotLabel = 3009001, OptPreAlertLabel = 3009003, OptRekeyLabel = 3009005,
              OptResetLabel = 3009007, OptMinimumLabel = 3009009, OptSquelchLabel = 3009011,
              OptPasswordLabel = 3009013, OptPowerOnLabel = 3009015, OptControlLabel = 3009017,
              OptWarningLabel = 3009019, OptVolumeLockLabel = 3009021,
              OptOffHookDecodeLabel = 3009023, OptCloneModeLabel = 3009025,
              OptPttIdTypeLabel = 3019027, OptTrunkGroupsLabel = 3019029,
              OptDataTxQtLabel = 3019031;
constexpr int Off = 1001039;
constexpr int CurrentChannel = 3011021;
constexpr int PttIdDtmf = 3013023;
}  // namespace txt

// Opening the dialog mends two values before anything shows: a squelch level above 9
// becomes 1, and without a trunking board the group count becomes 1.
void RepairOptionalFeatures(ConfigImage& image);

// The time-out timer shows 30..300 seconds in steps of 30; 0 stands for off.
constexpr int kTotStep = 30;
constexpr int kTotMax = 300;
constexpr std::uint8_t kTotOffStored = 60;
bool TotOff(const ConfigImage& image);
// The seconds the timer shows: 0 when off, odd stored values show 60.
int TotShown(const ConfigImage& image);
// The timer edit left with `text`: empty or 0 switches the timer and its three companions
// off; otherwise the nearest step (a tie goes down), clamped to 30..300. Returns the
// seconds shown, 0 for off.
int CommitTot(ConfigImage& image, std::string_view text);
// The timer spin moved to `seconds`; 0 is off, the companions keep their values.
void StepTot(ConfigImage& image, int seconds);

// A number edit of the dialog with its byte and limit.
struct LimitedField {
    std::size_t offset;
    int limit;
    int emptyValue;  // what an empty edit (and an unreadable byte) stands for
    bool zeroIsOff;  // 0 shows the off text
};
constexpr LimitedField kPreAlert{off::OptPreAlert, 10, 0, true};
constexpr LimitedField kRekey{off::OptRekey, 60, 0, true};
constexpr LimitedField kReset{off::OptReset, 15, 0, true};
constexpr LimitedField kMinimum{off::OptMinimum, 31, 0, false};
constexpr LimitedField kSquelch{off::OptSquelch, 9, 1, false};

// The value the edit shows for the stored byte.
int LimitedShown(const ConfigImage& image, const LimitedField& field);
// The edit left with `text`: empty gives the field's empty value, above the limit the limit.
int CommitLimited(ConfigImage& image, const LimitedField& field, std::string_view text);

// Only the keys 1 to 4 make up a password.
bool IsPasswordCharacter(char c);
// The characters before the first unused byte; empty for no password.
std::string PasswordText(const ConfigImage& image);
// Stores the text, or erases the password when any character is not 1 to 4; false then.
bool CommitPassword(ConfigImage& image, std::string_view text);

// The model decides whether the data options (data channel, PTT ID type, trunking group
// count, data transmit with tones) exist at all.
bool DataOptionsAvailable(const ConfigImage& image);
// The data channel needs a port function set to data; the group count a trunking board.
bool DataChannelAvailable(const ConfigImage& image);
bool TrunkGroupsAvailable(const ConfigImage& image);

// The data channel list: the slots it offers, 0 (the current channel) first. The
// stored value of an entry is its slot.
std::vector<std::uint8_t> DataChannelSlots(const ConfigImage& image);
// An entry's text: the slot number, or its group and channel name when keys give the
// second group; the current channel entry for 0.
std::string DataChannelText(const ConfigImage& image, std::uint8_t slot);

// The trunking group list stores 1..4 and tells the form whether the count differs from
// the one the dialog opened with.
void CommitTrunkGroups(ConfigImage& image, int count, int countAtOpening, ProgramState& state);

}  // namespace tarnwick
