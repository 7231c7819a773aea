#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/features/Dtmf.h"
#include "core/view/ChannelForm.h"

namespace tarnwick::help {

// The page Help topics opens, and where a context without a page of its own lands.
constexpr std::uint32_t kTopicsContext = 6;
constexpr const char* kContentsPage = "index.html";

// A dialog without a number of its own answers with its template number above this.
constexpr std::uint32_t DialogContext(int templateNumber) {
    return 0x20000u + static_cast<std::uint32_t>(templateNumber);
}

// Fixed numbers of the dialogs and their parts, named where the code opens them.
namespace ctx {
constexpr std::uint32_t Print = 1357;
constexpr std::uint32_t TestFrequency = 1358;
constexpr std::uint32_t RadioInformation = 1359;
constexpr std::uint32_t Model = 1360;
constexpr std::uint32_t EmbeddedMessage = 1366;
constexpr std::uint32_t Read = 1367;
constexpr std::uint32_t Write = 1368;
constexpr std::uint32_t TestMode = 1369;
constexpr std::uint32_t Port = 1371;
constexpr std::uint32_t FunctionPort = 1373;
constexpr std::uint32_t Emergency = 1381;
constexpr std::uint32_t NewAccessCode = 1536;
constexpr std::uint32_t OptionalFeatures = DialogContext(132);
constexpr std::uint32_t OptionalSquelch = 0x80840455;
constexpr std::uint32_t OptionalDataChannel = 0x808404A3;
constexpr std::uint32_t Scan = DialogContext(135);
constexpr std::uint32_t ScanRevertChannel = 0x80870454;
constexpr std::uint32_t EmergencyChannel = 0x808803F3;
constexpr std::uint32_t Dtmf = DialogContext(146);
constexpr std::uint32_t ChannelDetails = DialogContext(169);
constexpr std::uint32_t CopyChannel = DialogContext(188);
constexpr std::uint32_t EncodeTone = DialogContext(197);
constexpr std::uint32_t TransmitFrequency = DialogContext(198);
constexpr std::uint32_t Telvar = DialogContext(214);
constexpr std::uint32_t SmarTrunk = DialogContext(221);
constexpr std::uint32_t TrunkTable = DialogContext(227);
constexpr std::uint32_t AskAccessCode = DialogContext(228);
constexpr std::uint32_t TrunkCopy = DialogContext(231);
constexpr std::uint32_t GroupCopy = DialogContext(232);
constexpr std::uint32_t TrunkTransmitFrequency = DialogContext(233);
constexpr std::uint32_t TrunkEncodeTone = DialogContext(234);
// The form: unknown spots, a receive cell showing the trunking text, and the form's base.
constexpr std::uint32_t Form = 65536;
constexpr std::uint32_t FormTrunkingRow = 65537;
constexpr std::uint32_t FormBase = 0x80650000;
// Commands this program adds carry their command id as their number.
constexpr std::uint32_t CompareWith = 32815;
constexpr std::uint32_t CheckConfiguration = 32816;
constexpr std::uint32_t FleetJob = 32880;
constexpr std::uint32_t VerifyAfterWrite = 32830;
// Pages of tabbed dialogs in tab order, the test mode's tuning items in list order.
constexpr std::uint32_t DtmfTabs[] = {1378, 1379, 1380};
constexpr std::uint32_t SmarTrunkTabs[] = {1538, 1539, 1537};
constexpr std::uint32_t TuningItems[] = {1031, 1025, 1026, 1027, 1028, 1029,
                                         1030, 1035, 1032, 1033, 1034};
constexpr std::uint32_t Ptt = 1036;
constexpr std::uint32_t Volume = 1037;
}  // namespace ctx

struct ContextPage {
    std::uint32_t context;
    const char* page;  // a file of the help, with an #anchor where the page has one
};

// Every context number the program opens, with the page that explains it.
std::span<const ContextPage> ContextPages();

// The page of a context; the contents for a number without one.
const char* PageForContext(std::uint32_t context);

// F1 over a menu entry: the entry's topic, none for entries without one.
std::optional<std::uint32_t> MenuTopic(int command);

// F1 in the channel form: the focused cell, and whether its drop-down list is open or its
// receive cell shows the trunking text.
std::uint32_t FormContext(Column column, bool listOpen, bool trunkingText);

// F1 in the key dialog: the function code chosen in the list.
std::uint32_t KeyFunctionContext(int functionCode);
// F1 on the function port's line list: the function code chosen there.
std::uint32_t PortFunctionContext(int functionCode);
// F1 on a list of the DTMF encode and decode page: the field it chooses.
std::uint32_t DtmfListContext(DtmfList list);

}  // namespace tarnwick::help
