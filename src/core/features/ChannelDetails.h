#pragma once

#include <string>
#include <vector>

#include "core/model/ChannelReferences.h"
#include "core/model/ConfigImage.h"

namespace tarnwick {

namespace txt {
constexpr int ChannelDetailsCaption = 3002059;
constexpr int SignallingUnmuteLabel = 3013001, BusyLockoutLabel = 3013003,
              BandwidthLabel = 3013005, PttIdLabel = 3013007, HighPowerLabel = 3013009,
              ScanAddLabel = 3013011, BeatShiftLabel = 3013013, DtmfLabel = 3013023,
              ScramblerCodeLabel = 3017057, VoiceScramblerLabel = 3017059;
constexpr int OffText = 1001039, Narrow = 1001031, Wide = 1001029;
constexpr int Carrier = 3013029, CarrierDtmf = 3013031, QtDqt = 3013025, QtDqtDtmf = 3013027;
constexpr int PttBegin = 3013033, PttEnd = 3013035, PttBoth = 3013037;
}  // namespace txt

// The per-channel settings that only the details dialog edits, on a channel record.
// Byte 12: beat shift bit 0, bandwidth bit 1, busy lockout bits 3-2, signalling unmute
// bits 5-4, DTMF bits 7-6; byte 13: scan bit 4, high power bit 5, PTT ID bits 7-6;
// byte 14: voice scrambler bit 3, scrambler code - 1 in bits 7-4.
bool DtmfOn(const ChannelRecord& rec);
void SetDtmf(ChannelRecord rec, bool on);
bool HasDecodeTone(const ChannelRecord& rec);
int BusyLockout(const ChannelRecord& rec);  // 0..3
int SignallingUnmute(const ChannelRecord& rec);  // 0..3 as stored
int PttId(const ChannelRecord& rec);  // 0..3
int ScramblerCode(const ChannelRecord& rec);  // 1..16
bool BeatShift(const ChannelRecord& rec);
bool VoiceScrambler(const ChannelRecord& rec);
void SetBeatShift(ChannelRecord rec, bool on);
void SetVoiceScrambler(ChannelRecord rec, bool on);
void SetPttId(ChannelRecord rec, int entry);
void SetScramblerCode(ChannelRecord rec, int code);

// The lists as the dialog offers them now: text ids in list order.
std::vector<int> BusyLockoutEntries(const ChannelRecord& rec);
std::vector<int> SignallingUnmuteEntries(const ChannelRecord& rec);
// The names of the stored values as the dialog shows them.
int BusyLockoutTextId(const ChannelRecord& rec);
int SignallingUnmuteTextId(const ChannelRecord& rec);
int PttIdTextId(int entry);

// A list position as stored: busy lockout position 2 means DTMF without a decode tone.
void ChooseBusyLockout(ChannelRecord rec, int position);
// Stored only while DTMF is on.
void ChooseSignallingUnmute(ChannelRecord rec, int position);

// Opening repair: a lockout the channel cannot have (DTMF lockout without DTMF, tone
// lockout without a decode tone) becomes the carrier lockout.
void RepairBusyLockout(ChannelRecord rec);
// OK: the unmute mode goes with DTMF off; an emptied channel no longer serves as
// emergency or data channel.
DroppedReferences FinishChannelDetails(ConfigImage& image, int channel);

// The scrambler fields need a scrambler on the function port (device type 4), a used
// channel, and the capability of the model.
bool ScramblerAvailable(const ConfigImage& image, const ChannelRecord& rec);

// Caption: "Channel Details -Group 1 Channel 2-" with slot names, else without the group.
std::string ChannelDetailsCaption(const ConfigImage& image, int channel);

}  // namespace tarnwick
