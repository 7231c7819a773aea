/*
 * Reads and writes the bit fields of one channel record that the channel details dialog edits. It
 * also maps the dialog's list positions to stored values and back. The lists change with the
 * channel's decode tone and DTMF setting, so a list position is not always the stored value.
 * ChooseBusyLockout and the text-id functions translate between the two. On opening,
 * RepairBusyLockout fixes lockouts that are no longer possible. On OK, FinishChannelDetails tidies
 * the record and the image-wide channel references.
 */
#include "core/features/ChannelDetails.h"

#include "core/app/MenuRules.h"
#include "core/features/ChannelSlots.h"
#include "core/text/LanguageTable.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {

namespace {
constexpr int kChannelOrdinals[4] = {3013039, 3013041, 3013043, 3013045};
constexpr std::uint8_t kDeviceScrambler = 4;

// For example, byte 12 = 0xC8 gives Bits(rec, 12, 6, 3) = 3, so DTMF is on.
int Bits(const ChannelRecord& rec, std::size_t byte, int shift, int mask) {
    return (rec[byte] >> shift) & mask;
}

// Clears the field's bits, then ORs in the value cut to the mask. For example, byte 0x00 with
// shift 2, mask 3 and value 2 gives 0x08.
void SetBits(ChannelRecord rec, std::size_t byte, int shift, int mask, int value) {
    rec[byte] = static_cast<std::uint8_t>((rec[byte] & ~(mask << shift)) | ((value & mask) << shift));
}
}  // namespace

bool DtmfOn(const ChannelRecord& rec) {
    return Bits(rec, 12, 6, 3) == 3;
}
void SetDtmf(ChannelRecord rec, bool on) {
    SetBits(rec, 12, 6, 3, on ? 3 : 0);
}
bool HasDecodeTone(const ChannelRecord& rec) {
    return rec[9] != 0xFF;
}
int BusyLockout(const ChannelRecord& rec) {
    return Bits(rec, 12, 2, 3);
}
int SignallingUnmute(const ChannelRecord& rec) {
    return Bits(rec, 12, 4, 3);
}
int PttId(const ChannelRecord& rec) {
    return Bits(rec, 13, 6, 3);
}
int ScramblerCode(const ChannelRecord& rec) {
    // The nibble holds the code minus one, so 0..15 reads as codes 1..16.
    return Bits(rec, 14, 4, 15) + 1;
}
bool BeatShift(const ChannelRecord& rec) {
    return rec[12] & 0x01;
}
bool VoiceScrambler(const ChannelRecord& rec) {
    return rec[14] & 0x08;
}
void SetBeatShift(ChannelRecord rec, bool on) {
    SetBits(rec, 12, 0, 1, on);
}
void SetVoiceScrambler(ChannelRecord rec, bool on) {
    SetBits(rec, 14, 3, 1, on);
}
void SetPttId(ChannelRecord rec, int entry) {
    SetBits(rec, 13, 6, 3, entry);
}
void SetScramblerCode(ChannelRecord rec, int code) {
    SetBits(rec, 14, 4, 15, code - 1);
}

// The list is Off, Carrier, then QT/DQT only with a decode tone, then DTMF only with DTMF on. So
// the DTMF entry is at position 2 or 3 depending on the decode tone.
std::vector<int> BusyLockoutEntries(const ChannelRecord& rec) {
    std::vector<int> entries = {txt::OffText, txt::Carrier};
    if (HasDecodeTone(rec)) entries.push_back(txt::QtDqt);
    if (DtmfOn(rec)) entries.push_back(txt::DtmfLabel);
    return entries;
}

std::vector<int> SignallingUnmuteEntries(const ChannelRecord& rec) {
    const bool tone = HasDecodeTone(rec);
    std::vector<int> entries = {tone ? txt::QtDqt : txt::Carrier};
    if (DtmfOn(rec)) entries.push_back(tone ? txt::QtDqtDtmf : txt::CarrierDtmf);
    return entries;
}

int BusyLockoutTextId(const ChannelRecord& rec) {
    switch (BusyLockout(rec)) {
        case 0:
            return txt::OffText;
        case 1:
            return txt::Carrier;
        case 2:
            return txt::QtDqt;
        default:
            // Stored 3 is the DTMF lockout. With DTMF off it is shown as Carrier, the value
            // RepairBusyLockout would store.
            return DtmfOn(rec) ? txt::DtmfLabel : txt::Carrier;
    }
}

int SignallingUnmuteTextId(const ChannelRecord& rec) {
    const std::vector<int> names = {HasDecodeTone(rec) ? txt::QtDqt : txt::Carrier,
                                    HasDecodeTone(rec) ? txt::QtDqtDtmf : txt::CarrierDtmf};
    // Any nonzero stored mode shows the combined entry, but only while DTMF is on. Otherwise the
    // single tone or carrier entry is shown.
    return names[DtmfOn(rec) && SignallingUnmute(rec) != 0 ? 1 : 0];
}

int PttIdTextId(int entry) {
    constexpr int names[4] = {txt::OffText, txt::PttBegin, txt::PttEnd, txt::PttBoth};
    // The mask keeps any entry within the four names.
    return names[entry & 3];
}

void ChooseBusyLockout(ChannelRecord rec, int position) {
    int value = position;
    // Without a decode tone, position 2 is the DTMF entry, so it is stored as 3. With a decode
    // tone, positions match stored values.
    if (position == 2 && !HasDecodeTone(rec)) value = 3;
    SetBits(rec, 12, 2, 3, value);
}

void ChooseSignallingUnmute(ChannelRecord rec, int position) {
    // With DTMF off the list has only one entry, and the stored mode is left untouched.
    if (DtmfOn(rec)) SetBits(rec, 12, 4, 3, position);
}

void RepairBusyLockout(ChannelRecord rec) {
    const int lockout = BusyLockout(rec);
    // Both impossible lockouts are set to 1, the carrier lockout.
    if ((lockout == 3 && !DtmfOn(rec)) || (lockout == 2 && !HasDecodeTone(rec)))
        SetBits(rec, 12, 2, 3, 1);
}

DroppedReferences FinishChannelDetails(ConfigImage& image, int channel) {
    ChannelRecord rec = image.Channel(channel);
    // Runs for every channel, before the emptiness check below.
    if (!DtmfOn(rec)) SetBits(rec, 12, 4, 3, 0);
    DroppedReferences dropped;
    // A channel whose receive frequency is still set keeps its references, and all dropped flags
    // stay false.
    if (rec.RxSet()) return dropped;
    // The single-byte emergency and data channel numbers are compared with this channel and reset
    // to 0 when they match. The returned flags tell the caller which of the two were reset.
    if (image[off::EmergencyChannel] == channel) {
        image[off::EmergencyChannel] = 0;
        dropped.emergency = true;
    }
    if (image[off::DataChannel] == channel) {
        image[off::DataChannel] = 0;
        dropped.data = true;
    }
    return dropped;
}

bool ScramblerAvailable(const ConfigImage& image, const ChannelRecord& rec) {
    // SignallingEntriesEnabled also excludes band byte 0x23 and images without the capability bit.
    return image[off::DeviceType] == kDeviceScrambler && rec.RxSet() &&
           SignallingEntriesEnabled(image);
}

std::string ChannelDetailsCaption(const ConfigImage& image, int channel) {
    std::string caption = Texts().Text(txt::ChannelDetailsCaption) + " -";
    if (SlotNamesInUse(image))
        caption += Texts().Text(GroupOf(channel) == 1 ? txt::Group1Caption : txt::Group2Caption) +
                   " ";
    // The ordinal is picked by the channel's row within its group, (channel - 1) % kGroupRows, so
    // the same texts serve both groups.
    return caption + Texts().Text(kChannelOrdinals[(channel - 1) % kGroupRows]) + "-";
}

}  // namespace tarnwick
