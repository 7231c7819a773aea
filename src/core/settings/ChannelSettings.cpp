// channel.<n>.<setting>: every field of a conventional channel, with the rules of the
// channel form and the details dialog.
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "core/app/ProgramState.h"
#include "core/features/ChannelDetails.h"
#include "core/model/Frequency.h"
#include "core/model/Tone.h"
#include "core/settings/SettingKinds.h"
#include "core/view/ChannelForm.h"

namespace tarnwick {

namespace {

// Records are 16-byte aligned, so a setting's own byte finds its channel.
int ChannelOf(const Setting& s) {
    // Clearing the low four bits drops the field's place inside its record, so every byte a
    // channel's settings start at (0 to 14 here) gives the same result. Taking off 0x10 and
    // dividing by kRecordSize then counts whole records. Every getter, setter and RecordOf finds
    // its channel this way, so the Setting never has to carry it.
    return static_cast<int>(((s.offset & ~std::size_t{0xF}) - 0x10) / kRecordSize);
}
// Setters take the record from a writable image. The const overload below serves getters, so both
// kinds reach the record of the same channel.
ChannelRecord RecordOf(const Setting& s, ConfigImage& image) {
    return image.Channel(ChannelOf(s));
}
const ChannelRecord RecordOf(const Setting& s, const ConfigImage& image) {
    return image.Channel(ChannelOf(s));
}

// The entries of the details dialog's lists, by the text id they show.
const SettingChoice kListChoices[] = {
    {"off", txt::OffText, {}},
    {"carrier", txt::Carrier, {}},
    {"carrier_dtmf", txt::CarrierDtmf, {}},
    {"qt_dqt", txt::QtDqt, {}},
    {"qt_dqt_dtmf", txt::QtDqtDtmf, {}},
    {"dtmf", txt::DtmfLabel, {}},
    {"begin", txt::PttBegin, {}},
    {"end", txt::PttEnd, {}},
    {"begin_end", txt::PttBoth, {}},
    {"narrow", txt::Narrow, {}},
    {"wide", txt::Wide, {}},
};

// Maps a text id back to the token users type by a linear scan of kListChoices; an id missing from
// the table gives an empty string.
std::string TokenOf(int textId) {
    for (const SettingChoice& c : kListChoices)
        if (c.textId == textId) return std::string(c.token);
    return {};
}

// A list setting takes the tokens of the entries its list offers now.
SetResult ChooseFromList(const Setting& s, std::string_view value, const std::vector<int>& entries,
                         const std::function<void(int)>& choose) {
    // Matches the typed token against the entries offered right now and passes choose the entry's
    // position in that list, not in kListChoices. With bandwidth entries {Narrow, Wide}, "wide"
    // calls choose(1); with only {Narrow} it matches nothing and is refused. The first match wins.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (TokenOf(entries[i]) == value) {
            choose(static_cast<int>(i));
            return {};
        }
    return Refuse(s);
}

// Frequencies and tones as typed into the form.
template <Column C>
std::string GetFrequency(const Setting& s, const ConfigImage& image) {
    return CellText(image, {ChannelOf(s), C});
}
template <Column C>
SetResult SetFrequency(const Setting& s, ConfigImage& image, std::string_view value) {
    // Text the form would not take is refused before anything is written. The commit runs with the
    // restricted-variant flag from the current program state.
    if (!TypableFrequency(value)) return Refuse(s);
    const FormWarnings w =
        CommitFrequency(image, {ChannelOf(s), C}, value, State().restrictedVariant, true);
    // The result compares the typed text with the cell text read back after the commit. An
    // out-of-band warning replaces it with an Adjusted status naming the stored value.
    SetResult r = StoredAs(s, value, GetFrequency<C>(s, image));
    if (w.outOfBand)
        r = {SetResult::Status::Adjusted,
             std::string(s.name) + ": out of band, stored as " + GetFrequency<C>(s, image)};
    return r;
}
template <Column C>
SetResult SetTone(const Setting& s, ConfigImage& image, std::string_view value) {
    // The no-tone entry is chosen from the list; anything else is typed.
    const bool chosen = value == NoToneText();
    // Only the exact no-tone text skips the typing check, and CommitTone is told which of the two
    // paths the value came by.
    if (!chosen && !TypableTone(value)) return Refuse(s);
    CommitTone(image, {ChannelOf(s), C}, value, chosen);
    // Reads the cell back so the result shows the tone as the form stored it.
    return StoredAs(s, value, CellText(image, {ChannelOf(s), C}));
}

template <bool (*Read)(const ChannelRecord&), void (*Write)(ChannelRecord, bool)>
std::string GetBit(const Setting& s, const ConfigImage& image) {
    // Shows the flag as "on" or "off", the same two tokens SetBit accepts.
    return Read(RecordOf(s, image)) ? "on" : "off";
}
template <bool (*Read)(const ChannelRecord&), void (*Write)(ChannelRecord, bool)>
SetResult SetBit(const Setting& s, ConfigImage& image, std::string_view value) {
    // Any other text, including other letter case, is refused before the record changes.
    if (value != "on" && value != "off") return Refuse(s);
    Write(RecordOf(s, image), value == "on");
    // The unmute mode goes with DTMF, as the dialog's OK has it.
    FinishChannelDetails(image, ChannelOf(s));
    return {};
}
// These wrappers turn record members into plain functions so they can be template arguments of
// GetBit and SetBit, like the DtmfOn and SetDtmf pair below.
bool HighPowerOf(const ChannelRecord& r) {
    return r.HighPower();
}
void SetHighPowerOf(ChannelRecord r, bool on) {
    r.SetHighPower(on);
}
bool ScanAddOf(const ChannelRecord& r) {
    return r.ScanAdd();
}
void SetScanAddOf(ChannelRecord r, bool on) {
    r.SetScanAdd(on);
}

std::string GetUnmute(const Setting& s, const ConfigImage& image) {
    // The record yields the text id of its current unmute entry, which TokenOf turns into the
    // token the setter accepts.
    return TokenOf(SignallingUnmuteTextId(RecordOf(s, image)));
}
SetResult SetUnmute(const Setting& s, ConfigImage& image, std::string_view value) {
    ChannelRecord rec = RecordOf(s, image);
    // The offered entries are computed from the record itself, so the same token can be accepted
    // on one channel and refused on another.
    return ChooseFromList(s, value, SignallingUnmuteEntries(rec),
                          [rec](int p) { ChooseSignallingUnmute(rec, p); });
}
std::string GetLockout(const Setting& s, const ConfigImage& image) {
    return TokenOf(BusyLockoutTextId(RecordOf(s, image)));
}
SetResult SetLockout(const Setting& s, ConfigImage& image, std::string_view value) {
    ChannelRecord rec = RecordOf(s, image);
    // Busy lockout likewise accepts only what BusyLockoutEntries offers for this record. The
    // chosen position goes to ChooseBusyLockout, which reads it against the same list.
    return ChooseFromList(s, value, BusyLockoutEntries(rec),
                          [rec](int p) { ChooseBusyLockout(rec, p); });
}
std::string GetBandwidth(const Setting& s, const ConfigImage& image) {
    return RecordOf(s, image).Wide() ? "wide" : "narrow";
}
SetResult SetBandwidth(const Setting& s, ConfigImage& image, std::string_view value) {
    ChannelRecord rec = RecordOf(s, image);
    // Narrow is always offered and wide is added only when WideAllowed passes for this record
    // under the restricted variant. So position 0 is narrow and 1 is wide.
    std::vector<int> entries = {txt::Narrow};
    if (WideAllowed(rec, State().restrictedVariant)) entries.push_back(txt::Wide);
    return ChooseFromList(s, value, entries,
                          [rec](int p) { SetChoice(rec, Column::Bandwidth, p); });
}
std::string GetPttId(const Setting& s, const ConfigImage& image) {
    return TokenOf(PttIdTextId(PttId(RecordOf(s, image))));
}
SetResult SetPttIdValue(const Setting& s, ConfigImage& image, std::string_view value) {
    ChannelRecord rec = RecordOf(s, image);
    // A fixed list in the order off, begin, end, begin_end, so SetPttId receives 0 to 3 in that
    // order.
    return ChooseFromList(s, value, {txt::OffText, txt::PttBegin, txt::PttEnd, txt::PttBoth},
                          [rec](int p) { SetPttId(rec, p); });
}
std::string GetScramblerCode(const Setting& s, const ConfigImage& image) {
    return std::to_string(ScramblerCode(RecordOf(s, image)));
}
SetResult SetScramblerCodeValue(const Setting& s, ConfigImage& image, std::string_view value) {
    const auto code = ParseDigits(value);
    // Text that does not parse as digits is refused, as are numbers outside 1 to 16: "0" and "17"
    // fail, "16" is stored.
    if (!code || *code < 1 || *code > 16) return Refuse(s);
    SetScramblerCode(RecordOf(s, image), static_cast<int>(*code));
    return {};
}

// What a field needs of its channel before the dialog offers it.
enum Need { kRow, kInUse, kTransmit, kScrambler };

bool ChannelOffers(const ConfigImage& image, int channel, Need need) {
    // Every need first requires the receive cell to be editable under the image's current layout.
    // A row the layout does not open offers none of its fields.
    if (!CellEditable(image, CurrentLayout(image), {channel, Column::Rx})) return false;
    const ChannelRecord rec = image.Channel(channel);
    // kRow asks nothing more, kInUse needs a receive frequency, kTransmit also needs a transmit
    // frequency, and kScrambler defers to ScramblerAvailable.
    switch (need) {
        case kRow:
            return true;
        case kInUse:
            return rec.RxSet();
        case kTransmit:
            return rec.RxSet() && rec.TxSet();
        case kScrambler:
            return ScramblerAvailable(image, rec);
    }
    // Reached only by a value outside the four enumerators.
    return false;
}

// Each instantiation for a channel and need gives a plain function of the image alone. That is the
// shape a Setting's availability check takes.
template <int Channel, Need N>
bool Offers(const ConfigImage& image) {
    return ChannelOffers(image, Channel, N);
}

using Predicate = bool (*)(const ConfigImage&);
template <std::size_t... C>
constexpr auto OffersTable(std::index_sequence<C...>) {
    // Each row lists the four needs in enumerator order, so kOffers[row][need] can use a Need as
    // index. Row r serves channel r + 1.
    return std::array<std::array<Predicate, 4>, sizeof...(C)>{
        {{Offers<C + 1, kRow>, Offers<C + 1, kInUse>, Offers<C + 1, kTransmit>,
          Offers<C + 1, kScrambler>}...}};
}
// Built at compile time, with one row per form row.
constexpr auto kOffers = OffersTable(std::make_index_sequence<kFormRows>());

// One column of the channel form. ChannelSettings copies it once per channel and adds the
// channel's record offset to byte.
struct Field {
    const char* name;
    std::size_t byte;  // the record byte the setting starts at
    std::size_t length;
    Encoding encoding;
    int label;
    std::string_view allowed;
    std::span<const SettingChoice> choices;
    std::string (*get)(const Setting&, const ConfigImage&);
    SetResult (*set)(const Setting&, ConfigImage&, std::string_view);
    Need need;
};

// Several fields start at the same record byte (12, 13 or 14). Their getters and setters work
// through the record's accessors and the details helpers, not on the raw byte. Fields listing
// kListChoices still accept only the entries their setter offers at that moment.
const Field kFields[] = {
    {"rx",
     0,
     4,
     Encoding::Frequency,
     txt::RxHeader,
     "a frequency in MHz as typed into the channel form; empty clears the channel",
     {},
     GetFrequency<Column::Rx>,
     SetFrequency<Column::Rx>,
     kRow},
    {"tx",
     4,
     4,
     Encoding::Frequency,
     txt::TxHeader,
     "a frequency in MHz as typed into the channel form; empty for none",
     {},
     GetFrequency<Column::Tx>,
     SetFrequency<Column::Tx>,
     kInUse},
    {"decode",
     8,
     2,
     Encoding::Word16,
     txt::DecodeHeader,
     "a tone as typed into the channel form (67.0, D023N, D754I); empty for none",
     {},
     GetFrequency<Column::Decode>,
     SetTone<Column::Decode>,
     kInUse},
    {"encode",
     10,
     2,
     Encoding::Word16,
     txt::EncodeHeader,
     "a tone as typed into the channel form; empty for none (needs a transmit frequency)",
     {},
     GetFrequency<Column::Encode>,
     SetTone<Column::Encode>,
     kTransmit},
    {"signalling_unmute", 12, 1, Encoding::Choice, txt::SignallingUnmuteLabel,
     "carrier or qt_dqt (by the decode tone), and carrier_dtmf or qt_dqt_dtmf while dtmf is on",
     kListChoices, GetUnmute, SetUnmute, kInUse},
    {"busy_lockout", 12, 1, Encoding::Choice, txt::BusyLockoutLabel,
     "off, carrier, qt_dqt (with a decode tone), dtmf (while dtmf is on)", kListChoices, GetLockout,
     SetLockout, kInUse},
    {"bandwidth", 12, 1, Encoding::Choice, txt::BandwidthLabel,
     "narrow, wide (wide not where the variant forbids it)", kListChoices, GetBandwidth,
     SetBandwidth, kInUse},
    {"ptt_id", 13, 1, Encoding::Choice, txt::PttIdLabel, "off, begin, end, begin_end", kListChoices,
     GetPttId, SetPttIdValue, kInUse},
    {"scrambler_code",
     14,
     1,
     Encoding::Byte,
     txt::ScramblerCodeLabel,
     "1 to 16 (with a scrambler on the function port)",
     {},
     GetScramblerCode,
     SetScramblerCodeValue,
     kScrambler},
    {"high_power", 13, 1, Encoding::Flag, txt::HighPowerLabel, "on, off", kOnOffChoices,
     GetBit<HighPowerOf, SetHighPowerOf>, SetBit<HighPowerOf, SetHighPowerOf>, kInUse},
    {"scan_add", 13, 1, Encoding::Flag, txt::ScanAddLabel, "on, off", kOnOffChoices,
     GetBit<ScanAddOf, SetScanAddOf>, SetBit<ScanAddOf, SetScanAddOf>, kInUse},
    {"dtmf", 12, 1, Encoding::Flag, txt::DtmfLabel, "on, off", kOnOffChoices,
     GetBit<DtmfOn, SetDtmf>, SetBit<DtmfOn, SetDtmf>, kInUse},
    {"beat_shift", 12, 1, Encoding::Flag, txt::BeatShiftLabel, "on, off", kOnOffChoices,
     GetBit<BeatShift, SetBeatShift>, SetBit<BeatShift, SetBeatShift>, kInUse},
    {"voice_scrambler", 14, 1, Encoding::Flag, txt::VoiceScramblerLabel,
     "on, off (with a scrambler on the function port)", kOnOffChoices,
     GetBit<VoiceScrambler, SetVoiceScrambler>, SetBit<VoiceScrambler, SetVoiceScrambler>,
     kScrambler},
};

}  // namespace

std::span<const Setting> ChannelSettings() {
    // Names are built before the settings, in the same channel-then-field order. They are kept in
    // static storage so they last as long as the settings made from them.
    static const std::deque<std::string> names = [] {
        std::deque<std::string> n;
        for (int c = 1; c <= kFormRows; ++c)
            for (const Field& f : kFields)
                n.push_back("channel." + std::to_string(c) + "." + f.name);
        return n;
    }();
    // Settings are laid out channel by channel, each with its fields in kFields order;
    // ChannelSettingsOf depends on this order.
    static const std::vector<Setting> settings = [] {
        std::vector<Setting> all;
        std::size_t i = 0;
        for (int c = 1; c <= kFormRows; ++c)
            for (const Field& f : kFields)
                all.push_back({names[i++], ConfigImage::ChannelOffset(c) + f.byte, f.length,
                               f.encoding, f.label, f.allowed, f.choices, f.get, f.set,
                               kOffers[c - 1][f.need]});
        return all;
    }();
    return settings;
}

std::span<const Setting> ChannelSettingsOf(int channel) {
    // With 14 fields per channel, channel 3 covers settings 28 to 41. Channel must be 1 to
    // kFormRows.
    return ChannelSettings().subspan((channel - 1) * std::size(kFields), std::size(kFields));
}

}  // namespace tarnwick
