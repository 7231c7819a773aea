#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/model/BoardDataBlock.h"

namespace tarnwick {

namespace txt {
constexpr int SmarTrunkCaption = 3019013, SpeedDialTab = 3019077, CodeTableTab = 3019081;
constexpr int SystemPageFirstLabel = 3019051;  // the thirteen labels follow at odd ids
constexpr int AccessCodeButton = 3019131, SmarTrunkQuestion = 3019025;
constexpr int MemoryLabel = 3019079, CodeNumberHeader = 3019085, CodeHeader = 3019083;
}  // namespace txt

// Character offsets of the board data block's fields.
namespace board {
constexpr std::size_t SystemTone = 0x08;
constexpr std::size_t BusyChannelDetect = 0x0C;
constexpr std::size_t AutomaticPtt = 0x14;
constexpr std::size_t PrimaryCode = 0x18;
constexpr std::size_t SecondaryCode = 0x20;
constexpr std::size_t LowerBlock = 0x28;
constexpr std::size_t SystemId = 0x30;
constexpr std::size_t PrioritySubscriber = 0x34;
constexpr std::size_t EmergencyOverride = 0x38;
constexpr std::size_t ClearChannelAlerting = 0x3C;
constexpr std::size_t RadioKill = 0x40;
constexpr std::size_t AccessCode = 0x44;
constexpr std::size_t SpeedDialProgramming = 0x50;
constexpr std::size_t UpperBlock = 0x58;
constexpr std::size_t CodeTable = 0x64;  // sixteen entries of four characters
constexpr std::size_t SpeedDial = 0xA8;  // fourteen memories of sixteen characters
constexpr int kCodeEntries = 16;
constexpr int kSpeedDials = 14;
constexpr std::size_t kSpeedDialLength = 16;
constexpr int kSystemToneMax = 6, kSystemToneEmpty = 3;
constexpr int kSystemIdMax = 31;
constexpr int kBlockSpan = 19;  // the upper block stays below lower + 20
}  // namespace board

// Four-character on/off fields: list entry 0 is "0001", entry 1 "0000"; "01" and "FF" at the
// end show entry 0.
int TwoStateEntry(const BoardDataBlock& b, std::size_t offset);
void SetTwoState(BoardDataBlock& b, std::size_t offset, int entry);
// Radio kill reads the other way round, and is written the same way: entry 1 is "0001".
int RadioKillEntry(const BoardDataBlock& b);
void SetRadioKill(BoardDataBlock& b, int entry);

// Four decimal digits, one per board byte: "1234" is kept as "01020304".
std::string FourDigitCode(const BoardDataBlock& b, std::size_t offset);
void StoreFourDigitCode(BoardDataBlock& b, std::size_t offset, std::string_view digits);
// The board's five-digit access code: "12345" is kept as "000102030405".
std::string AccessCode(const BoardDataBlock& b);
void StoreAccessCode(BoardDataBlock& b, std::string_view digits);
bool IsAccessCode(std::string_view text);

// Leaving the code edits. Primary and secondary: anything but four digits becomes "0000"
// (false: the field takes the focus back). Lower block: four digits set the upper block too.
// Upper block: kept within lower .. lower + 19.
bool CommitSystemCode(BoardDataBlock& b, std::size_t offset, std::string_view typed);
void CommitLowerBlock(BoardDataBlock& b, std::string_view typed);
void CommitUpperBlock(BoardDataBlock& b, std::string_view typed);

// System tone 0..6: a stored digit above 6 shows 3; typed above 6 gives 6, empty gives 3.
int SystemTone(const BoardDataBlock& b);
void CommitSystemTone(BoardDataBlock& b, std::string_view typed);
// Trunking system ID 0..31 in two hex digits; above 31 gives 31, empty gives 0.
int SystemId(const BoardDataBlock& b);
void CommitSystemId(BoardDataBlock& b, std::string_view typed);

// An up-down step: the typed text is committed first, then stepped, wrapping at both ends.
void StepSystemTone(BoardDataBlock& b, std::string_view typed, int step);
void StepSystemId(BoardDataBlock& b, std::string_view typed, int step);

// Speed-dial memory 0..13 as its digits ("" when empty); a commit right-aligns them.
std::string SpeedDialDigits(const BoardDataBlock& b, int memory);
void CommitSpeedDial(BoardDataBlock& b, int memory, std::string_view digits);
// The label of a memory's row: "0".."9", "A".."D" (0 and A carry a caption in the dialog).
char SpeedDialKey(int memory);
// Code table entry 0..15: shown without its "F"s, "000" as empty; four digits or unused.
std::string CodeEntryText(const BoardDataBlock& b, int entry);
void CommitCodeEntry(BoardDataBlock& b, int entry, std::string_view digits);

}  // namespace tarnwick
