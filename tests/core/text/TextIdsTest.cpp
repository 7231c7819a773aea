/*
 * Checks the built-in text ids in two ways. The first test splits each id into a section (id /
 * 1000) and an item (id % 1000) and compares each section's count and item range with a fixed
 * table. The second loads the shipped language files and requires a non-empty text for every id,
 * then pins a few exact strings.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/text/LanguageTable.h"
#include "core/text/TextIds.h"

namespace tarnwick {
namespace {

// Summary of one section: how many ids fall in it and the smallest and largest item number among
// them.
struct SectionSpan {
    int count;
    int lowest;
    int highest;
};

TEST(TextIdsTest, SectionsHoldTheirCountsAndItemRanges) {
    const std::map<int, SectionSpan> expected = {
        {1001, {38, 1, 77}},  {1005, {6, 1, 11}},  {1006, {6, 1, 11}},  {3001, {2, 1, 3}},
        {3002, {46, 1, 131}}, {3003, {36, 1, 71}}, {3004, {18, 1, 35}}, {3005, {16, 1, 27}},
        {3006, {14, 1, 27}},  {3007, {7, 1, 13}},  {3008, {4, 1, 7}},   {3009, {13, 1, 25}},
        {3010, {59, 1, 151}}, {3011, {12, 1, 23}}, {3012, {29, 1, 59}}, {3013, {23, 1, 45}},
        {3014, {1, 1, 1}},    {3015, {22, 1, 45}}, {3016, {4, 1, 7}},   {3017, {48, 1, 95}},
        {3018, {11, 1, 23}},  {3019, {79, 1, 157}}, {3020, {61, 1, 185}}};
    const auto& ids = BuiltInTextIds();
    // The expected counts in the table above add up to 555, so this total and the per-section
    // counts must change together.
    ASSERT_EQ(ids.size(), 555u);
    ASSERT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()).size(), ids.size()) << "duplicate";

    std::map<int, SectionSpan> actual;
    for (const std::int32_t id : ids) {
        const int item = id % 1000;
        // Only a new section is seeded, with count 0 and the item as both bounds; for example, id
        // 3002037 gives section 3002 and item 37. A section already present keeps its span, and
        // the lines below update it.
        auto [it, fresh] = actual.try_emplace(id / 1000, SectionSpan{0, item, item});
        ++it->second.count;
        it->second.lowest = std::min(it->second.lowest, item);
        it->second.highest = std::max(it->second.highest, item);
    }
    // Comparing sizes first makes a section that is absent from the table fail, since the loop
    // below only walks the expected sections.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [section, span] : expected) {
        SCOPED_TRACE(section);
        ASSERT_TRUE(actual.count(section));
        EXPECT_EQ(actual[section].count, span.count);
        EXPECT_EQ(actual[section].lowest, span.lowest);
        EXPECT_EQ(actual[section].highest, span.highest);
    }
}

TEST(TextIdsTest, ShippedFilesHoldEveryText) {
    LanguageTable table;
    table.SetDirectory(TARNWICK_SOURCE_DIR "/lang");
    ASSERT_EQ(table.LoadBuiltIn(), LoadResult::Ok);
    // Lookup is compared as a C string, so an id missing from the files shows up as an empty
    // string here.
    for (const std::int32_t id : BuiltInTextIds()) EXPECT_STRNE(table.Lookup(id), "") << id;
    EXPECT_EQ(table.Text(txt::ProgramTitle), "Tarnwick");
    EXPECT_EQ(table.Text(txt::FileFilter), "Data Files (*.dat)|*.dat|All Files (*.*)|*.*||");
    EXPECT_EQ(table.Text(3002037), "&Read\tCtrl+R");
}

}  // namespace
}  // namespace tarnwick
