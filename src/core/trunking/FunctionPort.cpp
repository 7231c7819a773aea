/*
 * Maps the eight function port bytes of the configuration image to list entries and display names,
 * and applies device presets. kFunctions is the single table behind every name: Find gives a
 * code's text id and direction, and the range helpers mark device-only codes and the two
 * channel-group ranges. OpenFunctionPort runs first and normalises the device type and ignition
 * bytes. ChooseDeviceType and ChooseFunction then edit the port bytes, OfferedFunctions and
 * ListedFunction fill each port's list, and FinishFunctionPort tidies the key bytes and the
 * trunking group count on OK.
 */
#include "core/trunking/FunctionPort.h"

#include <algorithm>
#include <cctype>

#include "core/text/LanguageTable.h"

namespace tarnwick {

namespace {
// Text ids for the input and output name suffixes and for the none entry; kNoneText also names
// device type 0 in kDeviceTexts.
constexpr int kInSuffix = 3017019, kOutSuffix = 3017021, kNoneText = 1001023;
// Caption text ids put before the names of group A codes (5..8) and group B codes (14..17).
constexpr int kGroup1 = 1001075, kGroup2 = 1001077;
// Key function bytes: FinishFunctionPort rewrites kPublicAddressKey to kKeyReplacement, and
// kBoardControl is the code ServiceFunctionName shows as none.
constexpr std::uint8_t kPublicAddressKey = 18, kKeyReplacement = 10, kBoardControl = 44;

// One list entry: the stored port byte, the text id of its name, and whether it takes the output
// suffix rather than the input one.
struct Function {
    std::uint8_t code;
    int textId;
    bool output;
};
// The list order: 0, 1..8, 14..17, 9, 10, 13, 32..38, then the device-only outputs.
constexpr Function kFunctions[] = {
    {0, 3017023, false},  {1, 3017025, false},  {2, 3017027, false},  {3, 3017029, false},
    {4, 3006001, false},  {5, 3006005, false},  {6, 3006007, false},  {7, 3006009, false},
    {8, 3006011, false},  {14, 3006005, false}, {15, 3006007, false}, {16, 3006009, false},
    {17, 3006011, false}, {9, 3006019, false},  {10, 3017031, false}, {13, 3017033, false},
    {32, 3006021, true},  {33, 3017035, true},  {34, 3017037, true},  {35, 3017039, true},
    {36, 3017041, true},  {37, 3017043, true},  {38, 3017045, true},  {39, 3017047, true},
    {40, 3017049, true},  {41, 3017051, true},  {42, 3017053, true},  {43, 3017055, true},
    {44, 3019003, true},
};
// Indexed by device type; DeviceTypeTextId does no bounds check, so callers pass a type already
// limited to 0..kDeviceTypes-1.
constexpr int kDeviceTexts[kDeviceTypes] = {kNoneText, 3019005, 3019007, 3019013, 3017055};

// Linear search returning the first match. Codes absent from the table, such as kNoFunction (48),
// give nullptr, which NameOf shows as the none text.
const Function* Find(std::uint8_t code) {
    for (const Function& f : kFunctions)
        if (f.code == code) return &f;
    return nullptr;
}

// Codes 39..44 are placed only by device presets; OfferedFunctions never lists them.
bool DeviceOnly(std::uint8_t code) {
    return code >= 39 && code <= 44;
}
bool GroupB(std::uint8_t code) {
    return code >= 14 && code <= 17;
}
bool GroupA(std::uint8_t code) {
    return code >= 5 && code <= 8;
}

// Ports are numbered 1..8, so port 1 is the byte at off::FunctionCodes; the port is not
// range-checked.
std::uint8_t& Port(ConfigImage& image, int port) {
    return image[off::FunctionCodes + port - 1];
}
}  // namespace

int DeviceTypeTextId(int type) {
    return kDeviceTexts[type];
}

// Values 0..4 pass through; anything else, including an unset 0xFF byte, reads as 0, meaning no
// device.
int DeviceType(const ConfigImage& image) {
    const int type = image[off::DeviceType];
    return type < kDeviceTypes ? type : 0;
}

// Each array lists ports 1..8 in order, and 0xFF marks a free line. Types 1 and 2 share one
// preset. Type 3 puts trunking control on port 1, busy on port 2 and code 44 on port 3.
std::array<std::uint8_t, kFunctionPorts> DevicePreset(int type) {
    switch (type) {
        case 1:
        case 2:
            return {0xFF, 0xFF, 3, 2, 33, 10, 13, 37};
        case 3:
            return {kTrunkControl, kTrunkBusy, 44, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        case 4:
            return {0xFF, 0xFF, 37, 43, 39, 40, 41, 42};
        default:
            return {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    }
}

// Two model codes always qualify; two others qualify only when the variant code is 0.
bool GroupFunctionsAvailable(const ConfigImage& image) {
    const std::string model = image.ModelCode();
    if (model == "RA180" || model == "RB180") return true;
    return (model == "RA100" || model == "RB100") && image.VariantCode() == 0;
}

namespace {
// `devices`: whether the device-only outputs have their names.
std::string NameOf(const ConfigImage& image, std::uint8_t code, bool devices) {
    // Device-only codes without a device fall to none before any name is built. Group B names
    // always carry the group 2 caption. Group A names carry the group 1 caption only where group
    // functions exist; otherwise they lose the suffix as well, so code 6 then shows only its bare
    // name text.
    const Function* f = Find(code);
    if (!f || (DeviceOnly(code) && !devices)) return Texts().Text(kNoneText);
    const std::string suffix = Texts().Text(f->output ? kOutSuffix : kInSuffix);
    if (GroupB(code)) return Texts().Text(kGroup2) + " " + Texts().Text(f->textId) + suffix;
    if (GroupA(code))
        return GroupFunctionsAvailable(image)
                   ? Texts().Text(kGroup1) + " " + Texts().Text(f->textId) + suffix
                   : Texts().Text(f->textId);
    return Texts().Text(f->textId) + suffix;
}
}  // namespace

// Names for codes 39..44 appear only while a device type is declared.
std::string FunctionName(const ConfigImage& image, std::uint8_t code) {
    return NameOf(image, code, DeviceType(image) != 0);
}

// Passes devices as true, so 39..43 keep their names, but maps 44 to kNoFunction, which has no
// table entry and therefore shows the none text.
std::string ServiceFunctionName(const ConfigImage& image, std::uint8_t code) {
    return NameOf(image, code == kBoardControl ? kNoFunction : code, true);
}

// Walks kFunctions in table order and drops these codes: device-only codes, busy outside port 2,
// control outside port 1, and group B codes on models without group functions. kNoFunction is
// always appended last.
std::vector<std::uint8_t> OfferedFunctions(const ConfigImage& image, int port) {
    std::vector<std::uint8_t> offered;
    for (const Function& f : kFunctions) {
        const std::uint8_t c = f.code;
        if (DeviceOnly(c) || (c == kTrunkBusy && port != 2) || (c == kTrunkControl && port != 1) ||
            (GroupB(c) && !GroupFunctionsAvailable(image)))
            continue;
        // A code held by another port is dropped, but the port's own stored code stays listed.
        // Code 0 (busy) skips this check because of the c >= 1 test; its port rule already keeps
        // it to port 2.
        bool held = false;
        for (int other = 1; other <= kFunctionPorts; ++other)
            held = held || (other != port && image[off::FunctionCodes + other - 1] == c);
        if (c >= 1 && held) continue;
        offered.push_back(c);
    }
    offered.push_back(kNoFunction);
    return offered;
}

// Returns the stored code if the list offers it. A device-only code maps to the first offered
// entry whose shown name starts with none, compared case-insensitively. Anything else maps to
// kNoFunction.
std::uint8_t ListedFunction(const ConfigImage& image, int port) {
    const std::uint8_t code = image[off::FunctionCodes + port - 1];
    const std::vector<std::uint8_t> offered = OfferedFunctions(image, port);
    if (std::find(offered.begin(), offered.end(), code) != offered.end()) return code;
    // A device's line shows the first entry whose name starts with "None".
    if (DeviceOnly(code)) {
        for (std::uint8_t c : offered) {
            // substr keeps the whole name when it is shorter than four characters.
            std::string name = FunctionName(image, c).substr(0, 4);
            for (char& ch : name)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (name == "none") return c;
        }
    }
    return kNoFunction;
}

// Writes the type byte, then overwrites all eight port bytes with the preset. The ignition check
// reads the type just written, so types 1 and 2 clear the ignition byte.
void ChooseDeviceType(ConfigImage& image, int type) {
    image[off::DeviceType] = static_cast<std::uint8_t>(type);
    const auto preset = DevicePreset(type);
    std::copy(preset.begin(), preset.end(), image.Raw().begin() + off::FunctionCodes);
    if (!IgnitionSenseAvailable(image)) image[off::FunctionPortExtra] = 0;
}

// A declared device 1..4 has its preset applied again, which replaces any edited ports. For 0,
// 0xFF or unknown bytes the type becomes 0 and the ports are left as they are. An unset ignition
// byte (0xFF) becomes 0.
void OpenFunctionPort(ConfigImage& image) {
    const int type = image[off::DeviceType];
    if (type >= 1 && type < kDeviceTypes)
        ChooseDeviceType(image, type);
    else
        image[off::DeviceType] = 0;
    if (image[off::FunctionPortExtra] == 0xFF) image[off::FunctionPortExtra] = 0;
}

bool PortsEditable(const ConfigImage& image) {
    return DeviceType(image) == 0;
}

bool IgnitionSenseAvailable(const ConfigImage& image) {
    const int type = DeviceType(image);
    return type != 1 && type != 2;
}

// Control on port 1 forces busy onto port 2, and busy on port 2 forces control onto port 1. Any
// other choice leaves the partner port untouched.
void ChooseFunction(ConfigImage& image, int port, std::uint8_t code) {
    Port(image, port) = code;
    if (port == 1 && code == kTrunkControl) Port(image, 2) = kTrunkBusy;
    if (port == 2 && code == kTrunkBusy) Port(image, 1) = kTrunkControl;
}

void SetIgnitionSense(ConfigImage& image, bool on) {
    image[off::FunctionPortExtra] = on ? 1 : 0;
}

// Unless the type is 4, both key function bytes holding kPublicAddressKey become kKeyReplacement.
// With the trunking board type the group count is kept and true returned; otherwise the count is
// reset to 1.
bool FinishFunctionPort(ConfigImage& image) {
    const int type = image[off::DeviceType];
    if (type != 4)
        for (std::size_t key : {off::KeyFunction1, off::KeyFunction2})
            if (image[key] == kPublicAddressKey) image[key] = kKeyReplacement;
    if (type == kDeviceTrunkingBoard) return true;
    image[off::TrunkGroupCount] = 1;
    return false;
}

}  // namespace tarnwick
