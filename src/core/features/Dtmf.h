#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace off {
constexpr std::size_t DtmfSpeed = 0xE0;
constexpr std::size_t DtmfFirstDigitTime = 0xE1;
constexpr std::size_t DtmfFirstDigitDelay = 0xE2;
constexpr std::size_t DtmfStarHashTone = 0xE3;
constexpr std::size_t DtmfDKey = 0xE4;
constexpr std::size_t DtmfManualDial = 0xE5;
constexpr std::size_t DtmfKeypadAutoPtt = 0xE6;
constexpr std::size_t DtmfHoldTime = 0xE7;
constexpr std::size_t DtmfAutoDial = 0xE8;
constexpr std::size_t DtmfKeyCount = 0xE9;
constexpr std::size_t DtmfMemories = 0xF0;  // nine codes of 16 bytes
constexpr std::size_t DtmfBeginCode = 0x180;
constexpr std::size_t DtmfEndCode = 0x190;
constexpr std::size_t DtmfMemoryLengths = 0x1A0;  // nine, then the begin and end code's
constexpr std::size_t DtmfIdCode = 0x1C0;
constexpr std::size_t DtmfGroupCode = 0x1CA;
constexpr std::size_t DtmfAutoResetTimer = 0x1CB;
constexpr std::size_t DtmfCallAlert = 0x1CC;
constexpr std::size_t DtmfTranspond = 0x1CD;
constexpr std::size_t DtmfClearToTranspond = 0x1CE;
constexpr std::size_t DtmfStunType = 0x1CF;
constexpr std::size_t DtmfStunCode = 0x1D0;
constexpr std::size_t DtmfAlertToneLevel = 0x1DA;
constexpr std::size_t HornAlertLogic = 0xAC;
constexpr std::size_t HornAlertTime = 0xAE;
}  // namespace off

namespace txt {
constexpr int DtmfCaption = 3002129;
constexpr int DtmfEncDecTab = 3010001, DtmfMemoryTab = 3010003, AlertToneTab = 3010005;
constexpr int DtmfSpeedLabel = 3010007, FirstDigitTimeLabel = 3010009,
              FirstDigitDelayLabel = 3010011, StarHashToneLabel = 3010013, DKeyLabel = 3010015,
              BeginCodeLabel = 3010017, EndCodeLabel = 3010019, ManualDialLabel = 3010021,
              KeypadAutoPttLabel = 3010023, HoldTimeLabel = 3010025, AutoDialLabel = 3010027,
              IdCodeLabel = 3010029, GroupCodeLabel = 3010031, AutoResetLabel = 3010033,
              CallAlertLabel = 3010035, TranspondLabel = 3010037, StunTypeLabel = 3010039,
              StunCodeLabel = 3010041, AlertLevelLabel = 3010043, ClearToTranspondLabel = 3010045,
              EncodeGroup = 3010047, DecodeGroup = 3010049, KeyCountLabel = 3010063,
              HornAlertLogicLabel = 3017093, HornAlertTimeLabel = 3017095;
constexpr int DKeyOff = 3010051, DtmfContinuous = 3010053, CallAlertNormal = 3010055,
              CallAlertSequence = 3010057, TranspondTone = 3010059, StunTxRx = 3010061,
              Keys16 = 3010065, Keys12 = 3010067, DtmfOff = 1001039, StunTx = 1001025,
              HornPulse = 3017089, HornUnlimited = 3017091;
constexpr int CodeTooShort = 3003037, AlertPageRefused = 3003023;
}  // namespace txt

// The fields with an edit and arrows, in dialog order.
enum class DtmfSpin {
    Speed,            // index 0..3 of 6, 8, 10, 15
    FirstDigitTime,   // index 0..3 of 0, 100, 500, 1000
    FirstDigitDelay,  // 100..1000 in steps of 50, stored / 10
    StarHashTone,     // as the first digit time
    DKey,             // 1..16, 0 off
    AutoResetTimer,   // 1..15, 0 off
    AlertToneLevel,   // 0..31, 32 or 255 continuous
    HornAlertTime,    // 1..30, 0 unlimited
};
constexpr DtmfSpin kDtmfSpins[] = {
    DtmfSpin::Speed, DtmfSpin::FirstDigitTime, DtmfSpin::FirstDigitDelay, DtmfSpin::StarHashTone,
    DtmfSpin::DKey,  DtmfSpin::AutoResetTimer, DtmfSpin::AlertToneLevel,  DtmfSpin::HornAlertTime};

struct DtmfSpinInfo {
    std::size_t offset;
    int labelTextId;
    int maxLength;      // of the digits typed
    int specialTextId;  // the text shown instead of a number (off, continuous); 0 for none
};
const DtmfSpinInfo& InfoOf(DtmfSpin field);

// What the edit shows: a number, or the field's special text.
struct DtmfShown {
    int number = 0;
    bool special = false;
};
DtmfShown DtmfSpinShown(const ConfigImage& image, DtmfSpin field);
// An edit left with `text`: the nearest allowed value is stored (ties go to the smaller),
// no number or 0 gives the field's zero rule.
void CommitDtmfSpin(ConfigImage& image, DtmfSpin field, std::string_view text);
// One arrow step from the stored value; the indexed fields wrap, the others stop at the ends.
void StepDtmfSpin(ConfigImage& image, DtmfSpin field, int direction);

// The code fields with a length byte: begin and end of transmission and the nine memories.
constexpr std::size_t kDtmfCodeField = 16;
constexpr int kDtmfMemoryCount = 9;
constexpr std::size_t DtmfMemoryOffset(int memory) {  // 1..9
    return off::DtmfMemories + kDtmfCodeField * static_cast<std::size_t>(memory - 1);
}
std::size_t DtmfCodeLengthOffset(std::size_t codeOffset);
std::string DtmfCodeText(const ConfigImage& image, std::size_t codeOffset);
// A code left: stored with its length, or, holding anything but DTMF characters, cleared.
std::string CommitDtmfCode(ConfigImage& image, std::size_t codeOffset, std::string_view text);

// The ID code (3 to 10 digits) and the stun code (empty, or 3 to 10 DTMF characters).
constexpr std::size_t kIdStunField = 10;
bool IdCodeTooShort(std::string_view text);
bool StunCodeTooShort(std::string_view text);
std::string IdCodeText(const ConfigImage& image);
std::string StunCodeText(const ConfigImage& image);
// False when the text is too short: nothing is stored and the stored code is shown again.
bool CommitIdCode(ConfigImage& image, std::string_view text);
bool CommitStunCode(ConfigImage& image, std::string_view text);

// The fields chosen from a list.
enum class DtmfList { KeyCount, GroupCode, CallAlert, Transpond, StunType, HornAlertLogic };
std::size_t DtmfListOffset(DtmfList list);
// The entries' text ids; 0 where the entry is the group code character itself.
std::vector<int> DtmfListTextIds(DtmfList list);
std::string GroupCodeEntry(int entry);  // "A" for entry 1; entry 0 is off
int DtmfListEntry(const ConfigImage& image, DtmfList list);
void SetDtmfListEntry(ConfigImage& image, DtmfList list, int entry);

// Enabling rules.
bool KeypadAutoPttEnabled(const ConfigImage& image);   // while manual dial is on
bool CallAlertEnabled(const ConfigImage& image);       // while the alert tone level is not 0
bool HornAlertLogicEnabled(const ConfigImage& image);  // the model has the horn alert
bool HornAlertTimeEnabled(const ConfigImage& image);   // ... and its logic is continuous
// The alert tone page may be shown only with a level and the tone sequence call alert.
bool AlertPageAllowed(const ConfigImage& image);

// The hold time box stores 200 when ticked; the other boxes 1.
constexpr std::uint8_t kHoldTimeOn = 200;

}  // namespace tarnwick
