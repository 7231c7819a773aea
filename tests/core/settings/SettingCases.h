#pragma once

#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

#include "core/model/BlankImage.h"
#include "core/settings/Setting.h"

namespace tarnwick::test {

using Status = SetResult::Status;
using Bytes = std::vector<std::pair<std::size_t, std::uint8_t>>;

// A new RB180 configuration with the capability bit, as the tables' cases start from.
inline ConfigImage BlankRb180() {
    ConfigImage img;
    img.SetModelCode("RB180");
    img[off::BandByte] = 0x31;
    img[off::Flags] = 0x40;
    BoardDataBlock board;
    MakeBlankImage(img, board);
    return img;
}

// One `set` on a fresh image: the status, every byte the value changes, and what `get` shows.
struct SettingCase {
    const char* name;
    const char* value;
    Status status;
    Bytes bytes;                       // every byte the value changes
    const char* shownAfter = nullptr;  // get afterwards, when not the value itself
};

inline void ExpectSettingCases(const ConfigImage& base, std::span<const SettingCase> cases) {
    for (const SettingCase& c : cases) {
        const Setting* s = FindSetting(c.name) ? FindSetting(c.name) : FindServiceSetting(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        ConfigImage img = base;
        ConfigImage expected = img;
        for (const auto& [offset, value] : c.bytes) expected[offset] = value;
        const SetResult r = s->set(*s, img, c.value);
        EXPECT_EQ(r.status, c.status) << c.name << "=" << c.value << ": " << r.note;
        EXPECT_TRUE(img == expected) << c.name << "=" << c.value;
        if (c.status != Status::Refused) {
            EXPECT_EQ(s->get(*s, img), c.shownAfter ? c.shownAfter : c.value) << c.name;
        }
    }
}

}  // namespace tarnwick::test
