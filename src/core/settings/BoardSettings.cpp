// board.*: the trunking board's own settings in its data block.
#include <deque>
#include <vector>

#include "core/settings/BoardSetting.h"
#include "core/settings/SettingKinds.h"
#include "core/text/LanguageTable.h"
#include "core/trunking/BoardFields.h"

namespace tarnwick {

namespace {

// Board counterparts of Refuse and StoredAs. A refusal names the setting and quotes its allowed
// text.
SetResult RefuseBoard(const BoardSetting& s) {
    return {SetResult::Status::Refused,
            std::string(s.name) + ": allowed values are " + std::string(s.allowed)};
}
SetResult StoredAs(const BoardSetting& s, std::string_view asked, const std::string& shown) {
    // A default result means the value was stored as asked. Any difference between the asked text
    // and the read-back text is reported as an adjustment.
    if (asked == shown) return {};
    return {SetResult::Status::Adjusted, std::string(s.name) + ": stored as " + shown};
}

// System page labels are two text ids apart: field n gets SystemPageFirstLabel + 2n. For example,
// field 3 gives the first label plus 6.
int Label(int field) {
    return txt::SystemPageFirstLabel + 2 * field;
}

// Two-state lists.
const SettingChoice kEnableChoices[] = {{"disable", 1001011, {}}, {"enable", 1001015, {}}};
const SettingChoice kBusyChoices[] = {{"system_tone", 3019057, {}}, {"carrier", 3013029, {}}};
const SettingChoice kKillChoices[] = {{"disable", 3019097, {}}, {"enable", 3019095, {}}};

std::string GetTwoState(const BoardSetting& s, const BoardDataBlock& b) {
    // Radio kill has its own reader and writer; every other two-state field goes through
    // TwoStateEntry. The entry indexes the choice list, so it must be 0 or 1.
    const int entry = s.offset == board::RadioKill ? RadioKillEntry(b) : TwoStateEntry(b, s.offset);
    return std::string(s.choices[static_cast<std::size_t>(entry)].token);
}

SetResult SetTwoStateValue(const BoardSetting& s, BoardDataBlock& b, std::string_view value) {
    int entry = -1;
    // An unmatched word is refused before the block is touched.
    for (std::size_t i = 0; i < s.choices.size(); ++i)
        if (s.choices[i].token == value) entry = static_cast<int>(i);
    if (entry < 0) return RefuseBoard(s);
    if (s.offset == board::RadioKill)
        SetRadioKill(b, entry);
    else
        SetTwoState(b, s.offset, entry);
    // There is no read-back here, so a two-state change is never reported as adjusted.
    return {};
}

std::string GetCode(const BoardSetting& s, const BoardDataBlock& b) {
    return FourDigitCode(b, s.offset);
}

SetResult SetCode(const BoardSetting& s, BoardDataBlock& b, std::string_view value) {
    if (!IsDigitText(value, 4)) return RefuseBoard(s);
    // The block limits use their own commit functions because, as their allowed texts state, the
    // lower block also sets the upper one and the upper one is clamped to the lower.
    if (s.offset == board::LowerBlock)
        CommitLowerBlock(b, value);
    else if (s.offset == board::UpperBlock)
        CommitUpperBlock(b, value);
    else
        CommitSystemCode(b, s.offset, value);
    return StoredAs(s, value, GetCode(s, b));
}

std::string GetTone(const BoardSetting&, const BoardDataBlock& b) {
    return std::to_string(SystemTone(b));
}

SetResult SetTone(const BoardSetting& s, BoardDataBlock& b, std::string_view value) {
    // The range clamping described in the allowed text is left to CommitSystemTone and
    // CommitSystemId; StoredAs reports it when the read-back differs.
    if (!IsDigitText(value, 1)) return RefuseBoard(s);
    CommitSystemTone(b, value);
    return StoredAs(s, value, GetTone(s, b));
}

std::string GetId(const BoardSetting&, const BoardDataBlock& b) {
    return std::to_string(SystemId(b));
}

SetResult SetId(const BoardSetting& s, BoardDataBlock& b, std::string_view value) {
    if (!IsDigitText(value, 2)) return RefuseBoard(s);
    CommitSystemId(b, value);
    return StoredAs(s, value, GetId(s, b));
}

int IndexIn(const BoardSetting& s, std::size_t base, std::size_t size) {
    // Turns an entry's offset back into its index. For example, a code entry at CodeTable + 8 with
    // size 4 gives index 2.
    return static_cast<int>((s.offset - base) / size);
}

std::string GetSpeedDial(const BoardSetting& s, const BoardDataBlock& b) {
    return SpeedDialDigits(b, IndexIn(s, board::SpeedDial, board::kSpeedDialLength));
}

SetResult SetSpeedDial(const BoardSetting& s, BoardDataBlock& b, std::string_view value) {
    if (!IsDigitText(value, board::kSpeedDialLength)) return RefuseBoard(s);
    CommitSpeedDial(b, IndexIn(s, board::SpeedDial, board::kSpeedDialLength), value);
    // Speed dials are not read back, so no adjustment is ever reported for them.
    return {};
}

std::string GetCodeEntry(const BoardSetting& s, const BoardDataBlock& b) {
    return CodeEntryText(b, IndexIn(s, board::CodeTable, 4));
}

SetResult SetCodeEntry(const BoardSetting& s, BoardDataBlock& b, std::string_view value) {
    if (!IsDigitText(value, 4)) return RefuseBoard(s);
    CommitCodeEntry(b, IndexIn(s, board::CodeTable, 4), value);
    return StoredAs(s, value, GetCodeEntry(s, b));
}

constexpr std::string_view kCodeText = "four digits; anything else gives 0000";
constexpr std::string_view kEnable = "disable, enable";

// clang-format off
const BoardSetting kSystemPage[] = {
    {"board.primary_code", board::PrimaryCode, 8, Label(0), kCodeText, {}, GetCode, SetCode},
    {"board.secondary_code", board::SecondaryCode, 8, Label(1), kCodeText, {}, GetCode, SetCode},
    {"board.priority_subscriber", board::PrioritySubscriber, 4, Label(2), kEnable, kEnableChoices,
     GetTwoState, SetTwoStateValue},
    {"board.system_tone", board::SystemTone, 4, Label(3), "0 to 6 (above 6 gives 6, empty 3)", {},
     GetTone, SetTone},
    {"board.system_id", board::SystemId, 4, Label(4), "0 to 31 (above 31 gives 31, empty 0)", {},
     GetId, SetId},
    {"board.lower_block", board::LowerBlock, 8, Label(5),
     "four digits, also set as the upper block; anything else gives 0000", {}, GetCode, SetCode},
    {"board.upper_block", board::UpperBlock, 8, Label(6),
     "four digits from the lower block to 19 above it (clamped); anything else gives the lower "
     "block", {}, GetCode, SetCode},
    {"board.busy_channel_detect", board::BusyChannelDetect, 4, Label(7), "system_tone, carrier",
     kBusyChoices, GetTwoState, SetTwoStateValue},
    {"board.automatic_ptt", board::AutomaticPtt, 4, Label(8), kEnable, kEnableChoices,
     GetTwoState, SetTwoStateValue},
    {"board.emergency_override", board::EmergencyOverride, 4, Label(9), kEnable, kEnableChoices,
     GetTwoState, SetTwoStateValue},
    {"board.clear_channel_alerting", board::ClearChannelAlerting, 4, Label(10), kEnable,
     kEnableChoices, GetTwoState, SetTwoStateValue},
    {"board.radio_kill", board::RadioKill, 4, Label(11), kEnable, kKillChoices, GetTwoState,
     SetTwoStateValue},
    {"board.speed_dial_programming", board::SpeedDialProgramming, 4, Label(12), kEnable,
     kEnableChoices, GetTwoState, SetTwoStateValue},
};
// clang-format on

}  // namespace

std::span<const BoardSetting> BoardSettings() {
    // The generated names are kept in a deque, which never moves its elements as it grows. The
    // string_views in the settings table built below therefore keep pointing at valid text.
    static const std::deque<std::string> names = [] {
        std::deque<std::string> n;
        for (int m = 0; m < board::kSpeedDials; ++m)
            n.push_back(std::string("board.speed_dial.") + SpeedDialKey(m));
        for (int e = 0; e < board::kCodeEntries; ++e)
            n.push_back("board.code." + std::to_string(e));
        return n;
    }();
    static const std::vector<BoardSetting> settings = [] {
        std::vector<BoardSetting> all(std::begin(kSystemPage), std::end(kSystemPage));
        std::size_t i = 0;
        // Names are taken in the order they were generated, speed dials first and then code
        // entries; these loops must match the ones above. Speed dial m starts at SpeedDial + m *
        // kSpeedDialLength.
        for (int m = 0; m < board::kSpeedDials; ++m)
            all.push_back({names[i++],
                           board::SpeedDial + board::kSpeedDialLength * m,
                           board::kSpeedDialLength,
                           0,
                           "up to 16 digits; empty clears",
                           {},
                           GetSpeedDial,
                           SetSpeedDial});
        for (int e = 0; e < board::kCodeEntries; ++e)
            all.push_back({names[i++],
                           board::CodeTable + 4 * static_cast<std::size_t>(e),
                           4,
                           0,
                           "four digits; anything else leaves the entry unused",
                           {},
                           GetCodeEntry,
                           SetCodeEntry});
        return all;
    }();
    return settings;
}

const BoardSetting* FindBoardSetting(std::string_view name) {
    // A linear search by exact name. It returns null when no board setting matches, and the first
    // match when names repeat.
    for (const BoardSetting& s : BoardSettings())
        if (s.name == name) return &s;
    return nullptr;
}

bool BoardSettingsAvailable(const ConfigImage& image) {
    // This depends only on the image, not on whether a board block was loaded.
    return image.TrunkingBoardFitted();
}

std::string ShownText(const BoardSetting& setting, const std::string& token) {
    // A token with no matching choice, including every setting with no choice list, is shown as it
    // is.
    for (const SettingChoice& c : setting.choices)
        if (c.token == token) return Texts().Text(c.textId);
    return token;
}

}  // namespace tarnwick
