/*
 * Tests the Telvar fields of the config image: the fleet byte and ID word that are set and cleared
 * together, the delay word with its fallback and wrapping arrows, and the baud byte's display
 * while unset. Each test starts from NewTelvar, which holds no fleet (0xFF), an ID of 0, a delay
 * of 400 and baud 0.
 */
#include <gtest/gtest.h>

#include "core/features/FleetAndId.h"
#include "core/features/Telvar.h"

namespace tarnwick {
namespace {

ConfigImage NewTelvar() {
    ConfigImage image;
    image[off::TelvarFleet] = 0xFF;
    WriteWord(&image.Raw()[off::TelvarId], 0);
    WriteWord(&image.Raw()[off::TelvarDelay], 400);
    image[off::TelvarBaud] = 0;
    return image;
}

TEST(Telvar, FleetAndIdClampAndStayTogether) {
    const struct {
        const char* fleet;
        std::uint8_t stored;
        const char* shown;
    } fleets[] = {{"50", 1, "100"}, {"999", 250, "349"}, {"100", 1, "100"}, {"349", 250, "349"},
                  {"200", 101, "200"}};
    for (const auto& f : fleets) {
        ConfigImage image = NewTelvar();
        CommitTelvarFleet(image, f.fleet);
        EXPECT_EQ(image[off::TelvarFleet], f.stored) << f.fleet;
        EXPECT_EQ(TelvarFleetText(image), f.shown);
        EXPECT_EQ(TelvarIdText(image), "1000") << "a fleet brings an ID";
    }

    ConfigImage image = NewTelvar();
    CommitTelvarId(image, "1234");
    CommitTelvarFleet(image, "150");
    EXPECT_EQ(TelvarIdText(image), "1234");
    CommitTelvarFleet(image, "");
    EXPECT_EQ(image[off::TelvarFleet], 0xFF);
    EXPECT_EQ(TelvarIdText(image), "1234") << "clearing the fleet keeps the ID";
    CommitTelvarFleet(image, "150");
    CommitTelvarId(image, "");
    EXPECT_EQ(image[off::TelvarFleet], 0xFF) << "clearing the ID clears the fleet";
    EXPECT_EQ(ReadWord(&image.Raw()[off::TelvarId]), 0);
    CommitTelvarId(image, "6000");
    // The ID word lands low byte first, 0xA0 then 0x0F.
    EXPECT_EQ(image[off::TelvarId], 0xA0);
    EXPECT_EQ(image[off::TelvarId + 1], 0x0F);
}

TEST(Telvar, DelayFallsBackAndWraps) {
    ConfigImage image = NewTelvar();
    const struct {
        const char* typed;
        int stored;
    } delays[] = {{"7000", 400}, {"", 0}, {"6000", 6000}, {"0", 0}, {"123", 123}};
    for (const auto& d : delays) {
        CommitTelvarDelay(image, d.typed);
        EXPECT_EQ(ReadWord(&image.Raw()[off::TelvarDelay]), d.stored) << d.typed;
    }
    // The arrows wrap at the ends of the range, 0 down to 6000 and 6000 up to 0.
    StepTelvarDelay(image, "0", -1);
    EXPECT_EQ(TelvarDelay(image), 6000);
    StepTelvarDelay(image, "6000", 1);
    EXPECT_EQ(TelvarDelay(image), 0);
    StepTelvarDelay(image, "9000", 1);  // committed as 400 first
    EXPECT_EQ(TelvarDelay(image), 401);
}

TEST(Telvar, UnsetBaudShowsTheSlowRateUntilChosen) {
    ConfigImage image = NewTelvar();
    image[off::TelvarBaud] = 0xFF;
    // An unset byte only displays as 1200; the byte stays 0xFF until a rate is chosen.
    EXPECT_EQ(TelvarBaudText(image), "1200");
    EXPECT_EQ(image[off::TelvarBaud], 0xFF);
    SetTelvarBaud(image, 1);
    EXPECT_EQ(TelvarBaudText(image), "2400");
}

}  // namespace
}  // namespace tarnwick
