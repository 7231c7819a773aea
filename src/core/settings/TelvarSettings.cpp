/*
 * The Telvar area: fleet, ID, transmit delay and baud rate, each offered only when
 * SignallingEntriesEnabled holds for the image. The three numbers share SetTyped, which checks for
 * digits of the edit's length, hands the text to the feature's commit rule and reports what the
 * edit shows afterwards; the baud rate maps its token to an entry number.
 */
#include "core/app/MenuRules.h"
#include "core/features/Telvar.h"
#include "core/settings/SettingKinds.h"

namespace tarnwick {

namespace {

// Each edit's rule commits the typed text; what it shows afterwards is reported.
template <std::string (*Shown)(const ConfigImage&), void (*Commit)(ConfigImage&, std::string_view),
          std::size_t MaxLength>
SetResult SetTyped(const Setting& s, ConfigImage& image, std::string_view value) {
    // Empty text passes this check; the lengths given below are 3 for the fleet and 4 for ID and
    // delay, so 12345 is refused before anything is written.
    if (!IsDigitText(value, MaxLength)) return Refuse(s);
    Commit(image, value);
    return StoredAs(s, value, Shown(image));
}

std::string DelayText(const ConfigImage& image) {
    return std::to_string(TelvarDelay(image));
}

const SettingChoice kBaudChoices[] = {{"1200", 0, "1200"}, {"2400", 0, "2400"}};

SetResult SetBaud(const Setting& s, ConfigImage& image, std::string_view value) {
    const SettingChoice* c = FindChoice(s, value);
    if (!c) return Refuse(s);
    // The entry number is the choice's place in kBaudChoices: 1200 is 0, 2400 is 1.
    SetTelvarBaud(image, static_cast<int>(c - s.choices.data()));
    return {};
}

const Setting kTelvar[] = {
    {"telvar.fleet", off::TelvarFleet, 1, Encoding::Byte, txt::TelvarFleetLabel,
     "100 to 349 (clamped), empty for none; a fleet gives ID 1000 when none is set", {},
     [](const Setting&, const ConfigImage& i) { return TelvarFleetText(i); },
     SetTyped<TelvarFleetText, CommitTelvarFleet, 3>, SignallingEntriesEnabled},
    {"telvar.id", off::TelvarId, 2, Encoding::Word16, txt::TelvarIdLabel,
     "1000 to 4999 (clamped), empty for none, which clears the fleet too", {},
     [](const Setting&, const ConfigImage& i) { return TelvarIdText(i); },
     SetTyped<TelvarIdText, CommitTelvarId, 4>, SignallingEntriesEnabled},
    {"telvar.tx_delay", off::TelvarDelay, 2, Encoding::Word16, txt::TelvarDelayLabel,
     "0 to 6000 (milliseconds; above 6000 gives 400)", {},
     [](const Setting&, const ConfigImage& i) { return DelayText(i); },
     SetTyped<DelayText, CommitTelvarDelay, 4>, SignallingEntriesEnabled},
    {"telvar.baud", off::TelvarBaud, 1, Encoding::Choice, txt::TelvarBaudLabel, "1200, 2400",
     kBaudChoices, [](const Setting&, const ConfigImage& i) { return TelvarBaudText(i); },
     SetBaud, SignallingEntriesEnabled},
};

}  // namespace

std::span<const Setting> TelvarSettings() {
    return kTelvar;
}

}  // namespace tarnwick
