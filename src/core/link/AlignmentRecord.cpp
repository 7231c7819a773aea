/*
 * Serialises an alignment record to indented JSON. Each tuning item lists its wide values, plus a
 * narrow value where it has one, by position in the value array. The whole array follows, and only
 * test channels whose receive frequency decodes are listed.
 */
#include "core/link/AlignmentRecord.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/link/Tuning.h"
#include "core/model/Frequency.h"
#include "core/text/LanguageTable.h"

namespace tarnwick::link {

namespace {
std::string Hex(int value) {
    // For example, 10 becomes "0x0A".
    return fmt::format("0x{:02X}", value);
}

nlohmann::json Value(const AlignmentValues& values, int position) {
    return {{"position", position}, {"value", values[static_cast<std::size_t>(position)]}};
}
}  // namespace

std::string AlignmentRecordJson(const AlignmentRecord& r) {
    using nlohmann::json;
    json items = json::array();
    for (const TuningItem& item : TuningItems()) {
        json wide = json::array();
        for (int i = 0; i < item.wideValues; ++i)
            wide.push_back(Value(r.values, ValuePosition(item, true, i)));
        json entry = {
            {"code", Hex(item.code)}, {"name", Texts().Text(item.textId)}, {"wide", wide}};
        // A negative narrowPosition means the item has no narrow place, so no "narrow" key is
        // written.
        if (item.narrowPosition >= 0) entry["narrow"] = Value(r.values, item.narrowPosition);
        items.push_back(entry);
    }
    json channels = json::array();
    for (int n = 1; n <= kTestChannels; ++n) {
        const std::uint8_t* record = &r.testRecords[kTestRecordSize * (n - 1)];
        const auto rx = DecodeFrequency(record);
        // Channels whose receive half does not decode are skipped. An undecodable transmit half
        // becomes null.
        if (!rx) continue;
        const auto tx = DecodeFrequency(record + 4);
        channels.push_back({{"channel", n},
                            {"rx", FormatFrequency(*rx)},
                            {"tx", tx ? json(FormatFrequency(*tx)) : json(nullptr)}});
    }
    // The first five identity bytes are taken as text. Bytes 5 and 6 are written as numbers, and
    // byte 7 is not written.
    const std::string model(r.identity.begin(), r.identity.begin() + 5);
    // The time is written as UTC to the second, with a trailing Z.
    const json record = {
        {"identity", {{"model", model}, {"band_byte", r.identity[5]}, {"flags", r.identity[6]}}},
        {"taken", fmt::format("{:%Y-%m-%dT%H:%M:%SZ}",
                              fmt::gmtime(std::chrono::system_clock::to_time_t(r.taken)))},
        {"items", items},
        {"values", r.values},
        {"test_channels", channels},
    };
    // The JSON is indented by two spaces and ends with a newline.
    return record.dump(2) + "\n";
}

}  // namespace tarnwick::link
