/*
 * Describes the radio's adjustable tuning items and the tabbed dialog pages used to adjust them,
 * and drives one adjustment through CTestMode. TuningItems gives each item's alignment code, its
 * per-value sub-codes and where its values sit in the alignment values. ValuePosition maps a tab
 * to that place, so TuningSession reads and writes the shared TestState values through it. A
 * session is opened with Open. SetValue and ChangeTab then send each move to the radio, and Ok or
 * Cancel ends it. Cancel puts the asRead values back both in the radio and in the working copy.
 */
#include "core/link/Tuning.h"

#include <algorithm>

#include "core/model/Frequency.h"
#include "core/text/LanguageTable.h"

namespace tarnwick::link {

namespace {
// Text id appended by TuningCaption in wide mode; kNarrowSuffix is appended otherwise.
constexpr int kWideSuffix = 1001033;
constexpr int kNarrowSuffix = 1001035;

// The pages: dialog number, tab text, and the test frequencies in 10 kHz (receive first) in
// the columns band 1, 2, 3, 4 (variant not 0), 4 (variant 0), 5. Page 150 tests on 148's.
using BandFrequencies = std::array<std::array<int, 2>, 6>;
constexpr BandFrequencies kMiddle{{{16005, 16010},
                                   {14905, 14910},
                                   {47005, 47010},
                                   {50255, 50260},
                                   {49855, 49860},
                                   {41805, 41810}}};
// One row of kPages; Page finds rows by pageId, so each id appears once.
struct PageData {
    int pageId;
    int textId;
    BandFrequencies bands;
};
// clang-format off
constexpr std::array<PageData, 6> kPages{{
    {148, 3012047, kMiddle},
    {151, 3013017, {{{14605, 14610}, {13605, 13610}, {45005, 45010}, {48505, 48510}, {48505, 48510}, {40005, 40010}}}},
    {157, 3012043, {{{15305, 15310}, {14255, 14260}, {46005, 46010}, {49380, 49385}, {49180, 49185}, {40905, 40910}}}},
    {150, 3012045, kMiddle},
    {158, 3012041, {{{16705, 16710}, {15555, 15560}, {48005, 48010}, {51130, 51135}, {50530, 50535}, {42405, 42410}}}},
    {149, 3013015, {{{17395, 17390}, {16195, 16190}, {48995, 48990}, {51995, 51990}, {51195, 51190}, {42995, 42990}}}},
}};
// clang-format on

const PageData& Page(int pageId) {
    // Linear search of the six rows; each id that TuningPages lists is among them.
    return *std::find_if(kPages.begin(), kPages.end(),
                         [&](const PageData& p) { return p.pageId == pageId; });
}

// Maps the band and variant codes to a column of BandFrequencies. Band 4 takes column 4 with
// variant 0 and column 3 with any other variant; band 1 and any unknown code fall to column 0.
int BandColumn(int bandCode, int variantCode) {
    switch (bandCode) {
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return variantCode == 0 ? 4 : 3;
        case 5:
            return 5;
        default:
            return 0;
    }
}
}  // namespace

// Built once on first call; TuningSession keeps a reference to one row, which stays valid for the
// program's life. Subcodes[0] always equals the item's code.
const std::array<TuningItem, kTuningItems>& TuningItems() {
    static const std::array<TuningItem, kTuningItems> items{{
        {3012013, 0x20, 1, 1, {0x20}, 22, -1, true, false},
        {3012001, 0x12, 6, 6, {0x12, 0x30, 0x33, 0x31, 0x34, 0x32}, 10, -1, true, false},
        {3012003, 0x14, 6, 6, {0x14, 0x60, 0x63, 0x61, 0x64, 0x62}, 16, -1, true, false},
        {3012005, 0x18, 4, 1, {0x18, 0x65, 0x66, 0x67}, 28, 32, true, true},
        {3012007, 0x17, 4, 1, {0x17, 0x24, 0x25, 0x26}, 23, 27, true, true},
        {3012009, 0x19, 4, 1, {0x19, 0x6A, 0x6B, 0x6C}, 33, 37, true, true},
        {3012011, 0x1A, 4, 1, {0x1A, 0x6F, 0x70, 0x71}, 38, 42, true, true},
        {3012023, 0x1D, 1, 1, {0x1D}, 43, 44, true, true},
        {3012015, 0x1F, 4, 4, {0x1F, 0x35, 0x36, 0x37}, 45, -1, false, false},
        {3012017, 0x0D, 4, 1, {0x0D, 0x75, 0x76, 0x77}, 5, 9, false, true},
        {3012021, 0x0C, 4, 1, {0x0C, 0x72, 0x73, 0x74}, 0, 4, false, true},
    }};
    return items;
}

int ValueCount(const TuningItem& item, bool wide) {
    return wide ? item.wideValues : item.narrowValues;
}

int ValuePosition(const TuningItem& item, bool wide, int index) {
    // In narrow mode an item with its own slot uses it whatever the index; otherwise the wide run
    // is used. For example, item 0x18 wide tab 2 sits at 28+2=30, and narrow at 32; item 0x12
    // narrow tab 2 sits at 10+2=12.
    return !wide && item.narrowPosition >= 0 ? item.narrowPosition : item.firstPosition + index;
}

std::string TuningCaption(const TuningItem& item, bool wide) {
    std::string caption(Texts().Lookup(item.textId));
    // Only items flagged bandwidthSuffix get the wide or narrow text after the item text.
    if (item.bandwidthSuffix) caption += Texts().Lookup(wide ? kWideSuffix : kNarrowSuffix);
    return caption;
}

std::vector<TuningPage> TuningPages(int valueCount) {
    static constexpr int kFour[] = {148, 151, 150, 149};
    static constexpr int kSix[] = {148, 151, 157, 150, 158, 149};
    // Any count other than 4 or 6 keeps only page 148, the page for single-value items.
    std::vector<int> ids{148};
    if (valueCount == 4) ids.assign(std::begin(kFour), std::end(kFour));
    if (valueCount == 6) ids.assign(std::begin(kSix), std::end(kSix));
    std::vector<TuningPage> pages;
    for (int id : ids) pages.push_back({id, Page(id).textId});
    return pages;
}

std::array<std::string, 2> TuningPageFrequencies(int pageId, int bandCode, int variantCode) {
    // The stored 10 kHz units times 1000 give 10 Hz units. For example, 16005 becomes 16,005,000,
    // shown as 160.05000.
    const auto& f = Page(pageId).bands[static_cast<std::size_t>(BandColumn(bandCode, variantCode))];
    return {FormatFrequency(static_cast<std::uint32_t>(f[0]) * 1000),
            FormatFrequency(static_cast<std::uint32_t>(f[1]) * 1000)};
}

// Wide is taken from the test state once, so count_ and every value position stay fixed for the
// session; itemIndex must be below kTuningItems.
TuningSession::TuningSession(CTestMode& mode, int itemIndex)
    : mode_(mode),
      item_(TuningItems()[static_cast<std::size_t>(itemIndex)]),
      wide_(mode.State().wide),
      count_(ValueCount(item_, wide_)) {}

bool TuningSession::Open() {
    // Each step runs only if the one before succeeded. Adjusting starts on the item's code, which
    // is also subCodes[0], matching tab_ 0.
    return mode_.TransmitterOff() && mode_.ReadAlignment() && mode_.StartAdjusting(item_.code);
}

// Writable reference into the shared TestState working values, at the place ValuePosition gives
// for the tab.
std::uint8_t& TuningSession::Working(int tab) {
    return mode_.State().working[static_cast<std::size_t>(ValuePosition(item_, wide_, tab))];
}

int TuningSession::Value(int tab) const {
    return mode_.State().working[static_cast<std::size_t>(ValuePosition(item_, wide_, tab))];
}

ValueLimits TuningSession::Limits(int tab) const {
    // Only tab 0 of a wide item with several values has limits narrower than 0..255.
    if (!wide_ || tab != 0 || count_ == 1) return {};
    // Tab 0 moves the others along; they must all stay inside 0..255.
    int lowest = 255, highest = 0;
    for (int i = 1; i < count_; ++i) {
        lowest = std::min(lowest, Value(i));
        highest = std::max(highest, Value(i));
    }
    // The shift from Value(0) must keep the lowest and highest other values inside 0..255. For
    // example, with Value(0)=100 and the others from 40 to 230, the limits are 60..125: 125 moves
    // 230 to 255.
    return {std::max(0, Value(0) - lowest), std::min(255, Value(0) - highest + 255)};
}

bool TuningSession::SetValue(int value) {
    const ValueLimits limits = Limits(tab_);
    value = std::clamp(value, limits.low, limits.high);
    // The radio gets the value first; if it refuses, the working values stay unchanged.
    if (!mode_.SetAlignment(SubCode(tab_), static_cast<std::uint8_t>(value))) return false;
    // The step is taken against the old working value before it is overwritten, so the other
    // values move by the same amount.
    const int step = value - Value(tab_);
    Working(tab_) = static_cast<std::uint8_t>(value);
    // Only the working copies of the other values move; no sub-code is sent for them here. They
    // are clamped, since in narrow mode Limits does not bound tab 0.
    if (tab_ == 0) {
        for (int i = 1; i < count_; ++i)
            Working(i) = static_cast<std::uint8_t>(std::clamp(Value(i) + step, 0, 255));
    }
    return true;
}

bool TuningSession::ChangeTab(int tab) {
    // Adjusting of the new sub-code must start before tab_ changes; on failure the current tab
    // stays.
    if (!mode_.TransmitterOff() || !mode_.StartAdjusting(SubCode(tab))) return false;
    tab_ = tab;
    return true;
}

bool TuningSession::Ok() {
    // Ends adjusting on the sub-code of the tab in front.
    return mode_.TransmitterOff() && mode_.EndAdjusting(SubCode(tab_));
}

bool TuningSession::Cancel() {
    const TestState& st = mode_.State();
    const auto asRead = [&](int i) {
        return st.asRead[static_cast<std::size_t>(ValuePosition(item_, wide_, i))];
    };
    bool ok = true;
    // A single-value item is reset through the item code itself. A multi-value item starts and
    // sets each sub-code in turn, stopping at the first failure.
    if (count_ == 1) {
        ok = mode_.SetAlignment(item_.code, asRead(0), false);
    } else {
        for (int i = 0; ok && i < count_; ++i)
            ok = mode_.StartAdjusting(SubCode(i), false) &&
                 mode_.SetAlignment(SubCode(i), asRead(i), false);
    }
    // Ends on the last sub-code, which for one value is the item's code; skipped when an earlier
    // step failed.
    ok = ok && mode_.EndAdjusting(SubCode(count_ - 1), false);
    // The working copies revert to asRead even when the radio refused, so the shown values match
    // what was read.
    for (int i = 0; i < count_; ++i) Working(i) = asRead(i);
    return ok;
}

}  // namespace tarnwick::link
