/*
 * Models the radio in test mode one whole command at a time. The caller gathers bytes with Starts
 * and Complete, then Execute returns a BenchAnswer: a single ACK or NAK, or a data reply whose
 * acknowledgement the caller answers with ackAnswer. Alignment values exist twice. set_ holds what
 * was last adjusted and stored_ what an end-of-adjusting command kept. Both start from the setup,
 * and Leave drops set_ back to stored_. A static item table maps each alignment sub-code to places
 * in these arrays, and the places differ between wide and narrow bandwidth.
 */
#include "TestModeBench.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace sim {

namespace {
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kEnq = 0x05;
constexpr std::uint8_t kTestChannel = 0x10;
constexpr std::uint8_t kPattern = 0x11;
constexpr std::uint8_t kWide = 'F';
constexpr std::uint8_t kNarrow = 'G';
constexpr std::uint8_t kTransmitter = 0x08;
constexpr std::uint8_t kVolume = 0x7D;
constexpr std::uint8_t kOn = 0x0D;   // also: start adjusting
constexpr std::uint8_t kOff = 0x0E;  // also: end adjusting, keep the value
constexpr std::uint8_t kSet = 0x20;
constexpr int kTestChannels = 16;
constexpr int kMaxVolume = 31;

BenchAnswer Acknowledged() {
    BenchAnswer answer;
    answer.reply = {kAck};
    answer.replyIsAck = true;
    return answer;
}

// A data reply; the program's acknowledgement of it is answered with `ackAnswer`.
BenchAnswer Data(Bytes reply, std::uint8_t ackAnswer = kAck) {
    BenchAnswer answer;
    answer.reply = std::move(reply);
    answer.ackDue = true;
    answer.ackAnswer = ackAnswer;
    return answer;
}
}  // namespace

// An adjustable item: its sub-codes (the first is the item's own code) and where its values
// live; narrow mode has one value at `narrow`, or the wide places when that is -1.
struct TestModeBench::Item {
    std::vector<std::uint8_t> subCodes;
    int first;
    int narrow;
};

// Searches items in table order and returns the first whose sub-codes contain subCode, with index
// set to its place. For example, 0x63 gives the third item with index 2. Returns nullptr, and
// leaves index untouched, when no item has it.
const TestModeBench::Item* TestModeBench::FindItem(std::uint8_t subCode, int& index) {
    // Wide places run from first, one per sub-code. For example, {0x17, ...} covers 23 to 26 when
    // wide and only 27 when narrow. Together the items use places 0 to 48 of the 62.
    static const std::vector<Item> items{
        {{0x20}, 22, -1},
        {{0x12, 0x30, 0x33, 0x31, 0x34, 0x32}, 10, -1},
        {{0x14, 0x60, 0x63, 0x61, 0x64, 0x62}, 16, -1},
        {{0x18, 0x65, 0x66, 0x67}, 28, 32},
        {{0x17, 0x24, 0x25, 0x26}, 23, 27},
        {{0x19, 0x6A, 0x6B, 0x6C}, 33, 37},
        {{0x1A, 0x6F, 0x70, 0x71}, 38, 42},
        {{0x1D}, 43, 44},
        {{0x1F, 0x35, 0x36, 0x37}, 45, -1},
        {{0x0D, 0x75, 0x76, 0x77}, 5, 9},
        {{0x0C, 0x72, 0x73, 0x74}, 0, 4},
    };
    for (const Item& item : items) {
        const auto at = std::find(item.subCodes.begin(), item.subCodes.end(), subCode);
        if (at != item.subCodes.end()) {
            index = static_cast<int>(at - item.subCodes.begin());
            return &item;
        }
    }
    return nullptr;
}

// setup_ is a reference, so the setup must outlive the bench, and test-channel records are read
// from its memory as it is at that moment.
TestModeBench::TestModeBench(const RadioSetup& setup)
    : setup_(setup), set_(setup.alignment), stored_(setup.alignment) {}

// Accepts the fixed command bytes and any alignment sub-code, not only an item's first one.
bool TestModeBench::Starts(std::uint8_t byte) {
    int index = 0;
    switch (byte) {
        case kEnq:
        case kTestChannel:
        case kPattern:
        case kWide:
        case kNarrow:
        case kTransmitter:
        case kVolume:
            return true;
        default:
            return FindItem(byte, index) != nullptr;
    }
}

// command must not be empty. An alignment command needs three bytes when its second byte is kSet
// and two otherwise: {0x12, 0x20} is not yet whole, {0x12, 0x20, 0x40} is.
bool TestModeBench::Complete(const Bytes& command) {
    switch (command.front()) {
        case kEnq:
        case kWide:
        case kNarrow:
            return true;
        case kTestChannel:
        case kPattern:
        case kTransmitter:
        case kVolume:
            return command.size() == 2;
        default:
            return command.size() == (command.size() >= 2 && command[1] == kSet ? 3u : 2u);
    }
}

// In narrow mode an item with a narrow place always maps to that place, whatever the index. For
// {0x17, ...} index 2, this gives 25 when wide and 27 when narrow.
int TestModeBench::Position(const Item& item, int index) const {
    return !wide_ && item.narrow >= 0 ? item.narrow : item.first + index;
}

BenchAnswer TestModeBench::Execute(const Bytes& command) {
    BenchAnswer answer = Acknowledged();
    // Single-byte commands get 0 here and never read it.
    const std::uint8_t arg = command.size() > 1 ? command[1] : 0;
    switch (command.front()) {
        case kEnq:
            return Data(Bytes(set_.begin(), set_.end()));
        case kTestChannel:
            // Channels outside 1..16 get a plain NAK and leave channel_ unchanged.
            if (arg < 1 || arg > kTestChannels) {
                answer.reply = {kNak};
                return answer;
            }
            {
                // Record n starts at 0x280 + 8 * (n - 1); channel 3 reads 0x290 to 0x297.
                const auto* record =
                    &setup_.memory[kTestRecordsOffset + kTestRecordSize * (arg - 1)];
                // A record without a frequency is sent all the same, then refused.
                answer =
                    Data(Bytes(record, record + kTestRecordSize), record[0] == 0xFF ? kNak : kAck);
            }
            // The channel is taken even when its record is refused.
            channel_ = arg;
            answer.remarks.push_back(fmt::format("test channel {}", channel_));
            return answer;
        case kPattern:
            pattern_ = arg;
            answer.remarks.push_back(fmt::format("signalling pattern {}", pattern_));
            return answer;
        case kWide:
        case kNarrow:
            wide_ = command.front() == kWide;
            answer.remarks.push_back(wide_ ? "bandwidth wide" : "bandwidth narrow");
            return answer;
        case kTransmitter:
            // Any other argument breaks out to the NAK below.
            if (arg != kOn && arg != kOff) break;
            transmitting_ = arg == kOn;
            answer.remarks.push_back(transmitting_ ? "transmitter on" : "transmitter off");
            return answer;
        case kVolume:
            // 0x0A and 0x0B step the volume by one within 0..31. Any other argument only reports
            // it, still with an ACK.
            if (arg == 0x0A) volume_ = std::min(volume_ + 1, kMaxVolume);
            if (arg == 0x0B) volume_ = std::max(volume_ - 1, 0);
            answer.remarks.push_back(fmt::format("volume {}", volume_));
            return answer;
        default:
            return Adjust(command);
    }
    // Reached only from the transmitter case.
    answer.reply = {kNak};
    return answer;
}

// Start, set or end of an alignment code. Setting an item's first value moves the item's other
// values by the same step, as the dialog shows it; ending keeps the item's values.
BenchAnswer TestModeBench::Adjust(const Bytes& command) {
    // command[0] must be an alignment sub-code, as Starts accepts, and the command must be whole
    // per Complete; FindItem's result is used unchecked.
    BenchAnswer answer = Acknowledged();
    int index = 0;
    const Item* item = FindItem(command[0], index);
    // A narrow item with a narrow place has one value; otherwise there is one value per sub-code.
    const int count = !wide_ && item->narrow >= 0 ? 1 : static_cast<int>(item->subCodes.size());
    const auto remarkValue = [&](int i) {
        const auto p = static_cast<std::size_t>(Position(*item, i));
        answer.remarks.push_back(
            fmt::format("alignment {} set {} stored {}", p, set_[p], stored_[p]));
    };
    if (command[1] == kOn) {
        answer.remarks.push_back(fmt::format("adjusting 0x{:02X}", command[0]));
    } else if (command[1] == kSet && index < count) {
        const auto p = static_cast<std::size_t>(Position(*item, index));
        // step may be negative: setting 0x40 over 0x50 gives -16.
        const int step = command[2] - set_[p];
        set_[p] = command[2];
        remarkValue(index);
        // Only a set through the item's first code moves the others. Each moved value is clamped,
        // so 250 with step +10 becomes 255.
        for (int i = 1; index == 0 && i < count; ++i) {
            auto& v = set_[static_cast<std::size_t>(Position(*item, i))];
            v = static_cast<std::uint8_t>(std::clamp(v + step, 0, 255));
            remarkValue(i);
        }
    } else if (command[1] == kOff) {
        // Keeps every value the item has in the current bandwidth, even ones never set this time.
        for (int i = 0; i < count; ++i) {
            const auto p = static_cast<std::size_t>(Position(*item, i));
            stored_[p] = set_[p];
            remarkValue(i);
        }
    } else {
        // Also reached by kSet on a sub-code the current bandwidth does not allow.
        answer.reply = {kNak};
    }
    return answer;
}

// Channel, pattern, bandwidth and volume stay as they were.
std::vector<std::string> TestModeBench::Leave() {
    set_ = stored_;
    transmitting_ = false;
    return {"test mode left: transmitter off, alignment values as stored"};
}

}  // namespace sim
