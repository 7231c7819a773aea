#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/link/TestMode.h"

namespace tarnwick::link {

constexpr int kTuningItems = 11;
constexpr int kMaxTuningValues = 6;

// One adjustable item of the radio: its alignment code, the sub-code of each value and where
// the values sit in the alignment values.
struct TuningItem {
    int textId;
    std::uint8_t code;
    int wideValues;
    int narrowValues;
    std::array<std::uint8_t, kMaxTuningValues> subCodes;
    int firstPosition;   // value i in wide mode sits at firstPosition + i
    int narrowPosition;  // the one value in narrow mode; -1 when narrow uses the wide places
    bool pttAllowed;
    bool bandwidthSuffix;  // the caption names the bandwidth
};

const std::array<TuningItem, kTuningItems>& TuningItems();

int ValueCount(const TuningItem& item, bool wide);
// Where value `index` of the item sits in the alignment values.
int ValuePosition(const TuningItem& item, bool wide, int index);
// The caption of the tuning dialog: item text and, for some items, the bandwidth.
std::string TuningCaption(const TuningItem& item, bool wide);

// One page of the tuning dialog: its dialog number, tab text and test frequencies.
struct TuningPage {
    int id;
    int textId;
};
// The pages for a number of values (1, 4 or 6), in tab order.
std::vector<TuningPage> TuningPages(int valueCount);
// The receive and transmit frequencies of a page, "160.05000", by the image's band and variant.
std::array<std::string, 2> TuningPageFrequencies(int pageId, int bandCode, int variantCode);

struct ValueLimits {
    int low = 0;
    int high = 255;
};

// One tuning item being adjusted: the values it works on, the tab in front, what each move
// sends. The alignment values were read just before it opened.
class TuningSession {
public:
    TuningSession(CTestMode& mode, int itemIndex);

    // Switches the transmitter off, reads the alignment values again and starts adjusting
    // the item; false when the radio did not take it (no dialog then).
    bool Open();

    CTestMode& Mode() { return mode_; }
    const TuningItem& Item() const { return item_; }
    int Count() const { return count_; }
    int Tab() const { return tab_; }
    int Value(int tab) const;
    ValueLimits Limits(int tab) const;
    // Sets the shown tab's value (clamped to its limits) and sends it; on tab 0 of several
    // values the others follow by the same step. False when the radio did not take it.
    bool SetValue(int value);
    bool ChangeTab(int tab);
    // The radio keeps the values.
    bool Ok();
    // The radio gets the values as read back.
    bool Cancel();

private:
    std::uint8_t SubCode(int tab) const { return item_.subCodes[static_cast<std::size_t>(tab)]; }
    std::uint8_t& Working(int tab);

    CTestMode& mode_;
    const TuningItem& item_;
    bool wide_;
    int count_;
    int tab_ = 0;
};

}  // namespace tarnwick::link
