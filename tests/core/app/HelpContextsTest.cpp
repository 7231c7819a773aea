/*
 * Checks the help context table against the help pages in the source tree. Each listed context
 * must appear once and open an existing page, and an existing anchor whenever one is named.
 * Unknown contexts must fall back to the contents page. The menu commands, all 64 key and port
 * function codes and each DTMF list must map into the table, and a few exact numbers, including
 * the FormContext values, are pinned.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/app/HelpContexts.h"
#include "core/app/MenuRules.h"

namespace tarnwick::help {
namespace {

// The path is built on the source tree, not the build tree. A missing file yields an empty string,
// which the caller treats as "no such page".
std::string ReadHelpFile(const std::string& name) {
    std::ifstream in(std::string(TARNWICK_SOURCE_DIR) + "/help/" + name, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

// Returns true as soon as any listed entry carries the context.
bool HasContext(std::uint32_t context) {
    for (const ContextPage& p : ContextPages())
        if (p.context == context) return true;
    return false;
}

// Every number opens an existing page, at an anchor that page holds; no number twice.
TEST(HelpContexts, EveryContextOpensAnExistingPageAndAnchor) {
    std::set<std::uint32_t> seen;
    for (const ContextPage& p : ContextPages()) {
        SCOPED_TRACE(testing::Message() << p.context << " " << p.page);
        EXPECT_TRUE(seen.insert(p.context).second) << "listed twice";
        const std::string target = p.page;
        // When there is no '#', hash is npos and substr(0, npos) takes the whole target as the
        // file name.
        const auto hash = target.find('#');
        const std::string text = ReadHelpFile(target.substr(0, hash));
        ASSERT_FALSE(text.empty()) << "no such page";
        if (hash != std::string::npos) {
            // The anchor must appear literally as id="name" in double quotes. Single quotes or
            // spacing around '=' would not match.
            EXPECT_NE(text.find("id=\"" + target.substr(hash + 1) + "\""), std::string::npos)
                << "no such anchor";
        }
    }
}

TEST(HelpContexts, UnknownContextsOpenTheContents) {
    // The probes include values far from any listed one and the largest 32-bit value, and all must
    // open the contents.
    for (std::uint32_t context : {7u, 1350u, 0x20000u + 999u, 0xFFFFFFFFu})
        EXPECT_STREQ(PageForContext(context), kContentsPage) << context;
    EXPECT_STREQ(PageForContext(kTopicsContext), kContentsPage);
    EXPECT_STREQ(PageForContext(ctx::Model), "model.html");
}

// Each menu topic, each key function and each port function has a page of its own.
TEST(HelpContexts, MenuAndListTopicsAllHavePages) {
    const int commands[] = {cmd::New,  cmd::Open,  cmd::Save,           cmd::SaveAs,
                            cmd::Exit, cmd::Print, cmd::Model,          cmd::Key,
                            cmd::Read, cmd::Write, cmd::BoardAlignment, cmd::CheckConfiguration};
    for (int command : commands) {
        const auto topic = MenuTopic(command);
        ASSERT_TRUE(topic) << command;
        EXPECT_TRUE(HasContext(*topic)) << command;
    }
    // HelpTopics has a topic whose value is 0, while About has no topic at all. The optional tells
    // these two cases apart.
    EXPECT_EQ(MenuTopic(cmd::HelpTopics), 0u);
    EXPECT_FALSE(MenuTopic(cmd::About));
    for (int code = 0; code < 64; ++code) {
        EXPECT_TRUE(HasContext(KeyFunctionContext(code))) << code;
        EXPECT_TRUE(HasContext(PortFunctionContext(code))) << code;
    }
    // Key codes 10 and 11 get consecutive contexts, but port codes 38 and 48 are 10 apart while
    // their contexts are 16 apart, so the port mapping is not one fixed offset.
    EXPECT_EQ(KeyFunctionContext(11), 520u);
    EXPECT_EQ(KeyFunctionContext(10), 519u);
    EXPECT_EQ(PortFunctionContext(38), 1340u);
    EXPECT_EQ(PortFunctionContext(48), 1356u);
    for (DtmfList list : {DtmfList::KeyCount, DtmfList::GroupCode, DtmfList::CallAlert,
                          DtmfList::Transpond, DtmfList::StunType, DtmfList::HornAlertLogic})
        EXPECT_TRUE(HasContext(DtmfListContext(list)));
}

TEST(HelpContexts, FormSpots) {
    // Rx gets its own value unless the third argument is set, which gives 65537. Encode gets its
    // own value only with the second argument set and otherwise drops to 65536, the same as Tx.
    EXPECT_EQ(FormContext(Column::Rx, false, false), 0x80650000u + 1064);
    EXPECT_EQ(FormContext(Column::Rx, false, true), 65537u);
    EXPECT_EQ(FormContext(Column::Encode, true, false), 0x80650000u + 1066);
    EXPECT_EQ(FormContext(Column::Encode, false, false), 65536u);
    EXPECT_EQ(FormContext(Column::Tx, false, false), 65536u);
}

}  // namespace
}  // namespace tarnwick::help
