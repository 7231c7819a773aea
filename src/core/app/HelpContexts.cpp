/*
 * Maps the program's help contexts to pages of the HTML help. kPages pairs each context number
 * with a page file and an optional anchor. kMenuTopics, kKeyTopics and kPortTopics turn a menu
 * command or a chosen function code into a context number, and FormContext and DtmfListContext
 * pick one with a switch. PageForContext resolves a number to its page. Every table lookup is a
 * linear scan that takes the first match, and all but MenuTopic fall back to a default for numbers
 * not listed.
 */
#include "core/app/HelpContexts.h"

#include <algorithm>
#include <iterator>

#include "core/app/MenuRules.h"

namespace tarnwick::help {

namespace {

// Order matters only where a context number appears twice, since the first match wins. Several
// numbers share one page, and a number missing from this table lands on the contents page.
constexpr ContextPage kPages[] = {
    // Menu topics.
    {0, "index.html"},
    {1, "files.html#new"},
    {2, "files.html#open"},
    {3, "files.html#save"},
    {4, "files.html#save-as"},
    {5, "files.html#exit"},
    {kTopicsContext, "index.html"},
    {ctx::Print, "printing.html"},
    {ctx::TestFrequency, "test-frequency.html"},
    {ctx::RadioInformation, "radio-information.html"},
    {ctx::Model, "model.html"},
    {1361, "optional-features.html"},
    {1362, "key-assignment.html"},
    {1363, "scan.html"},
    {1364, "dtmf.html"},
    {1365, "emergency.html"},
    {ctx::EmbeddedMessage, "embedded-message.html"},
    {ctx::Read, "read.html"},
    {ctx::Write, "write.html"},
    {ctx::TestMode, "test-mode.html"},
    {1370, "memory-map.html"},
    {ctx::Port, "port.html"},
    {1372, "telvar.html"},
    {ctx::FunctionPort, "function-port.html"},
    {1374, "smartrunk.html"},
    {1375, "trunking-board.html#read"},
    {1376, "trunking-board.html#write"},
    {1377, "trunking-board.html#alignment"},
    {ctx::CompareWith, "compare.html"},
    {ctx::CheckConfiguration, "check.html"},
    {ctx::FleetJob, "fleet-job.html"},
    {ctx::VerifyAfterWrite, "verify-and-backups.html#verify"},
    {32831, "verify-and-backups.html#backups"},
    // The channel form.
    {ctx::Form, "channel-form.html"},
    {ctx::FormTrunkingRow, "trunking-table.html"},
    {ctx::FormBase + 1064, "channel-form.html#rx"},
    {ctx::FormBase + 1057, "channel-form.html#decode"},
    {ctx::FormBase + 1066, "channel-form.html#encode"},
    {ctx::FormBase + 1058, "channel-form.html#power"},
    {ctx::FormBase + 1059, "channel-form.html#bandwidth"},
    {ctx::FormBase + 1060, "channel-form.html#scan"},
    {ctx::FormBase + 1062, "channel-form.html#signalling"},
    // Test mode: the tuning items in list order, then PTT and volume.
    {1031, "test-mode.html#items"},
    {1025, "test-mode.html#items"},
    {1026, "test-mode.html#items"},
    {1027, "test-mode.html#items"},
    {1028, "test-mode.html#items"},
    {1029, "test-mode.html#items"},
    {1030, "test-mode.html#items"},
    {1035, "test-mode.html#items"},
    {1032, "test-mode.html#items"},
    {1033, "test-mode.html#items"},
    {1034, "test-mode.html#items"},
    {ctx::Ptt, "test-mode.html#ptt"},
    {ctx::Volume, "test-mode.html#volume"},
    // Feature dialogs.
    {ctx::OptionalFeatures, "optional-features.html"},
    {ctx::OptionalSquelch, "optional-features.html#squelch"},
    {ctx::OptionalDataChannel, "optional-features.html#data-channel"},
    {DialogContext(141), "key-assignment.html"},
    {513, "key-assignment.html#emergency"},
    {514, "key-assignment.html#talkaround"},
    {515, "key-assignment.html#monitor"},
    {516, "key-assignment.html#scan"},
    {517, "key-assignment.html#power"},
    {518, "key-assignment.html#squelch-off"},
    {519, "key-assignment.html#none"},
    {520, "key-assignment.html#group"},
    {521, "key-assignment.html#horn-alert"},
    {522, "key-assignment.html#light"},
    {523, "key-assignment.html#public-address"},
    {524, "key-assignment.html#scrambler"},
    {ctx::Scan, "scan.html"},
    {ctx::ScanRevertChannel, "scan.html#revert"},
    {ctx::Dtmf, "dtmf.html"},
    {DialogContext(143), "dtmf.html"},
    {1378, "dtmf.html#encode-decode"},
    {1379, "dtmf.html#memories"},
    {1380, "alert-tone.html"},
    {DialogContext(144), "alert-tone.html"},
    {769, "dtmf.html#group-code"},
    {770, "dtmf.html#call-alert"},
    {771, "dtmf.html#transpond"},
    {772, "dtmf.html#stun"},
    {773, "dtmf.html#number-of-keys"},
    {774, "dtmf.html#horn-alert"},
    {ctx::Emergency, "emergency.html"},
    {DialogContext(136), "emergency.html"},
    {ctx::EmergencyChannel, "emergency.html#channel"},
    {DialogContext(138), "embedded-message.html"},
    {DialogContext(137), "test-frequency.html"},
    {DialogContext(131), "model.html"},
    {DialogContext(130), "port.html"},
    {DialogContext(195), "radio-information.html"},
    {DialogContext(155), "memory-map.html"},
    {DialogContext(164), "troubleshooting.html#communication"},
    {DialogContext(179), "printing.html"},
    {ctx::ChannelDetails, "channel-details.html"},
    {ctx::CopyChannel, "quick-entry.html#copy"},
    {ctx::EncodeTone, "quick-entry.html#encode"},
    {ctx::TransmitFrequency, "quick-entry.html#transmit"},
    // Signalling, function port and trunking.
    {ctx::Telvar, "telvar.html"},
    {DialogContext(218), "function-port.html"},
    {1332, "function-port.html#inputs"},
    {1333, "function-port.html#inputs"},
    {1334, "function-port.html#inputs"},
    {1335, "function-port.html#inputs"},
    {1336, "function-port.html#inputs"},
    {1337, "function-port.html#inputs"},
    {1338, "function-port.html#inputs"},
    {1339, "function-port.html#inputs"},
    {1346, "function-port.html#channels"},
    {1347, "function-port.html#channels"},
    {1348, "function-port.html#channels"},
    {1349, "function-port.html#channels"},
    {1352, "function-port.html#channels"},
    {1353, "function-port.html#channels"},
    {1354, "function-port.html#channels"},
    {1355, "function-port.html#channels"},
    {1340, "function-port.html#outputs"},
    {1341, "function-port.html#outputs"},
    {1342, "function-port.html#outputs"},
    {1343, "function-port.html#outputs"},
    {1344, "function-port.html#outputs"},
    {1345, "function-port.html#outputs"},
    {1351, "function-port.html#outputs"},
    {1356, "function-port.html#none"},
    {ctx::SmarTrunk, "smartrunk.html"},
    {1538, "smartrunk.html#system"},
    {1539, "smartrunk.html#speed-dial"},
    {1537, "smartrunk.html#code-table"},
    {ctx::NewAccessCode, "smartrunk.html#access-code"},
    {ctx::AskAccessCode, "trunking-board.html#access-code"},
    {ctx::TrunkTable, "trunking-table.html"},
    {ctx::TrunkCopy, "trunking-table.html#keys"},
    {ctx::GroupCopy, "trunking-table.html#keys"},
    {ctx::TrunkTransmitFrequency, "trunking-table.html#keys"},
    {ctx::TrunkEncodeTone, "trunking-table.html#keys"},
    // The service settings.
    {1281, "service-settings.html"},
    {1282, "service-settings.html#channels"},
    {1283, "service-settings.html#channels"},
    {1292, "service-settings.html#horn-alert"},
    {1293, "service-settings.html#horn-alert"},
};

// Pairs a menu command id with the context number F1 opens for it.
struct CommandTopic {
    int command;
    std::uint32_t topic;
};

// HelpTopics maps to 0, which kPages sends to index.html, the same page as kTopicsContext.
constexpr CommandTopic kMenuTopics[] = {
    {cmd::New, 1},
    {cmd::Open, 2},
    {cmd::Save, 3},
    {cmd::SaveAs, 4},
    {cmd::Exit, 5},
    {cmd::HelpTopics, 0},
    {cmd::Print, ctx::Print},
    {cmd::TestFrequency, ctx::TestFrequency},
    {cmd::RadioInformation, ctx::RadioInformation},
    {cmd::Model, ctx::Model},
    {cmd::OptionalFeatures, 1361},
    {cmd::Key, 1362},
    {cmd::Scan, 1363},
    {cmd::Dtmf, 1364},
    {cmd::Emergency, 1365},
    {cmd::EmbeddedMessage, ctx::EmbeddedMessage},
    {cmd::Read, ctx::Read},
    {cmd::Write, ctx::Write},
    {cmd::TestMode, ctx::TestMode},
    {cmd::MemoryMap, 1370},
    {cmd::Port, ctx::Port},
    {cmd::Telvar, 1372},
    {cmd::FunctionPort, ctx::FunctionPort},
    {cmd::SmarTrunkSettings, 1374},
    {cmd::BoardRead, 1375},
    {cmd::BoardWrite, 1376},
    {cmd::BoardAlignment, 1377},
    {cmd::CompareWith, ctx::CompareWith},
    {cmd::CheckConfiguration, ctx::CheckConfiguration},
    {cmd::FleetJob, ctx::FleetJob},
    {cmd::VerifyAfterWrite, ctx::VerifyAfterWrite},
    {cmd::BackupBeforeWrite, 32831},
    {cmd::ServiceSettings, 1281},
};

// Pairs a function code, as chosen in a dialog's list, with its context number.
struct CodeTopic {
    int code;
    std::uint32_t topic;
};

// Key function codes with a topic of their own; codes not listed, such as 10 or 12, fall back to
// kKeyNoneTopic.
constexpr CodeTopic kKeyTopics[] = {{4, 513},  {5, 514},  {6, 515},  {7, 516},  {8, 517}, {9, 518},
                                    {11, 520}, {16, 521}, {17, 522}, {18, 523}, {21, 524}};
// The fallback for unlisted key codes; kPages sends it to the "none" anchor of the key assignment
// page.
constexpr std::uint32_t kKeyNoneTopic = 519;

// Port function codes with a topic of their own. The codes are not contiguous (11, 12 and 18 to 31
// are absent), and those get kPortNoneTopic. For example, code 38 gives 1340 and code 11 gives
// 1356.
constexpr CodeTopic kPortTopics[] = {
    {0, 1332},  {1, 1333},  {2, 1334},  {3, 1335},  {4, 1336},  {5, 1346},  {6, 1347},  {7, 1348},
    {8, 1349},  {9, 1337},  {10, 1338}, {13, 1339}, {14, 1352}, {15, 1353}, {16, 1354}, {17, 1355},
    {32, 1341}, {33, 1343}, {34, 1344}, {35, 1345}, {36, 1342}, {37, 1351}, {38, 1340}};
constexpr std::uint32_t kPortNoneTopic = 1356;

// Linear search of a code table. It returns `none` when the code is absent, so every code gets a
// context.
std::uint32_t CodeTopicOf(std::span<const CodeTopic> table, int code, std::uint32_t none) {
    const auto it = std::find_if(table.begin(), table.end(),
                                 [code](const CodeTopic& t) { return t.code == code; });
    return it == table.end() ? none : it->topic;
}

}  // namespace

// A view of the static table, valid for the whole run.
std::span<const ContextPage> ContextPages() {
    return kPages;
}

// The first entry with this context wins. Any number without an entry, including ones the other
// lookups return, gets the contents page.
const char* PageForContext(std::uint32_t context) {
    const auto it = std::find_if(std::begin(kPages), std::end(kPages),
                                 [context](const ContextPage& p) { return p.context == context; });
    return it == std::end(kPages) ? kContentsPage : it->page;
}

// Unlike the code lookups, this has no fallback: a command not in kMenuTopics gives nullopt, so
// the caller can tell which entries have no topic.
std::optional<std::uint32_t> MenuTopic(int command) {
    const auto it = std::find_if(std::begin(kMenuTopics), std::end(kMenuTopics),
                                 [command](const CommandTopic& t) { return t.command == command; });
    if (it == std::end(kMenuTopics)) return std::nullopt;
    return it->topic;
}

std::uint32_t FormContext(Column column, bool listOpen, bool trunkingText) {
    // The receive cell is settled before listOpen is looked at. With trunking text it gets
    // FormTrunkingRow (65537), otherwise FormBase + 1064, that is 0x80650428, whether or not a
    // list is open.
    if (column == Column::Rx) return trunkingText ? ctx::FormTrunkingRow : ctx::FormBase + 1064;
    // Any other cell without an open list gets the form's general context.
    if (!listOpen) return ctx::Form;
    switch (column) {
        // With a list open, Decode gives FormBase + 1057 = 0x80650421; columns not named here fall
        // to Form.
        case Column::Decode:
            return ctx::FormBase + 1057;
        case Column::Encode:
            return ctx::FormBase + 1066;
        case Column::Power:
            return ctx::FormBase + 1058;
        case Column::Bandwidth:
            return ctx::FormBase + 1059;
        case Column::Scan:
            return ctx::FormBase + 1060;
        case Column::Signalling:
            return ctx::FormBase + 1062;
        default:
            return ctx::Form;
    }
}

// Code 4 gives 513, and code 12 gives 519.
std::uint32_t KeyFunctionContext(int functionCode) {
    return CodeTopicOf(kKeyTopics, functionCode, kKeyNoneTopic);
}

std::uint32_t PortFunctionContext(int functionCode) {
    return CodeTopicOf(kPortTopics, functionCode, kPortNoneTopic);
}

// Every DtmfList value returns from inside the switch. Only a value outside the enumerators
// reaches the fallback ctx::Dtmf, which is DialogContext(146) = 0x20000 + 146 = 0x20092.
std::uint32_t DtmfListContext(DtmfList list) {
    switch (list) {
        case DtmfList::GroupCode:
            return 769;
        case DtmfList::CallAlert:
            return 770;
        case DtmfList::Transpond:
            return 771;
        case DtmfList::StunType:
            return 772;
        case DtmfList::KeyCount:
            return 773;
        case DtmfList::HornAlertLogic:
            return 774;
    }
    return ctx::Dtmf;
}

}  // namespace tarnwick::help
