/*
 * Checks the print section chooser. A parameterised test opens it under four configurations and
 * checks which section boxes are enabled, whether the service settings box is shown, and how
 * Select all and Clear switch the OK button. A second test installs its own dialog runner, which
 * serves first the selection dialog and then the print preview that follows OK. The runner walks
 * the boxes with Enter and Space, toggles ticks, and records the preview's page count instead of
 * printing.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>

#include "GuiHarness.h"
#include "core/app/MenuRules.h"
#include "gui/CPrintSelectDlg.h"

namespace tarnwick::test {
namespace {

using S = PrintSection;

// One configuration row: the identity band plus the flags and device type bytes written into the
// image, the service mode, and the box states the dialog is expected to show.
struct BoxCase {
    const char* name;
    std::uint8_t band;
    std::uint8_t flags;
    std::uint8_t deviceType;
    bool serviceMode;
    bool signalling;  // Telvar and function port offered
    bool trunking;    // both SmarTrunk boxes offered
    // Whether the Hidden box is visible at all.
    bool hiddenShown;
};

// GoogleTest calls this overload to print a failing parameter, so a failure names the case instead
// of dumping its fields.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintDialogTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PrintDialogTest, BoxesFollowTheConfiguration) {
    const BoxCase& c = GetParam();
    GuiHarness h;
    h.UseIdentity("RB180", c.band);
    h.Image()[off::Flags] = c.flags;
    h.Image()[off::DeviceType] = c.deviceType;
    // Service mode is set on the shared state before the dialog opens, so the dialog reads it
    // while it builds its boxes.
    State().serviceMode = c.serviceMode;
    ASSERT_TRUE(h.Frame().Action(cmd::Print)->isEnabled());
    ASSERT_TRUE(h.RunDialog<CPrintSelectDlg>(cmd::Print, [&](CPrintSelectDlg& d) {
        // Sections are grouped by the condition that enables them; the first group is enabled in
        // every configuration.
        const std::pair<std::vector<S>, bool> rules[] = {
            {{S::Channels, S::Optional, S::Keys, S::Scan, S::Dtmf, S::Emergency, S::TestFrequencies,
              S::Message},
             true},
            {{S::Telvar, S::FunctionPort}, c.signalling},
            {{S::SmarTrunk, S::SmarTrunkChannels}, c.trunking},
        };
        for (const auto& [sections, enabled] : rules)
            for (S s : sections) EXPECT_EQ(d.Box(s)->isEnabled(), enabled) << SectionBit(s);
        // The Hidden box may be hidden, but it is never disabled.
        EXPECT_EQ(d.Box(S::Hidden)->isVisible(), c.hiddenShown);
        EXPECT_TRUE(d.Box(S::Hidden)->isEnabled());

        // With no box ticked, OK stays disabled.
        EXPECT_FALSE(d.OkButton()->isEnabled());
        QTest::mouseClick(d.SelectAllButton(), Qt::LeftButton);
        EXPECT_TRUE(d.OkButton()->isEnabled());
        // Select all ticks exactly the enabled boxes and skips the disabled ones.
        for (const auto& [sections, enabled] : rules)
            for (S s : sections) EXPECT_EQ(d.Box(s)->isChecked(), enabled) << SectionBit(s);
        // Select all takes the service settings only in service mode.
        EXPECT_EQ(d.Box(S::Hidden)->isChecked(), c.hiddenShown && c.serviceMode);
        QTest::mouseClick(d.ClearButton(), Qt::LeftButton);
        EXPECT_FALSE(d.OkButton()->isEnabled());
        EXPECT_TRUE(d.Selection().none());
        // reject closes the chooser without printing anything.
        d.reject();
    }));
}

// The case names become test name suffixes, so they contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Configurations, PrintDialogTest,
    ::testing::Values(BoxCase{"capable", 0x31, 0x40, 0, false, true, false, false},
                      BoxCase{"band23", 0x23, 0x40, 0, false, false, false, false},
                      BoxCase{"nocapability", 0x31, 0x00, 0, true, false, false, true},
                      BoxCase{"board", 0x31, 0x40, 3, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintDialog, OkFollowsTheTicksAndEnterWalksTheBoxes) {
    GuiHarness h;
    h.UseIdentity("RB180", 0x31);
    int pages = -1;
    // The runner is called for each modal dialog in turn. For the preview it records the page
    // count and returns Rejected, so nothing is printed.
    MessageService::SetDialogRunner([&](QDialog& d) {
        d.show();
        QApplication::setActiveWindow(&d);
        if (auto* preview = dynamic_cast<QPrintPreviewDialog*>(&d)) {
            pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
            return int(QDialog::Rejected);
        }
        auto& dlg = dynamic_cast<CPrintSelectDlg&>(d);
        QCheckBox* scan = dlg.Box(S::Scan);
        scan->setFocus();
        // Enter on a box moves the focus to the next box instead of accepting the dialog.
        QTest::keyClick(scan, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dlg.Box(S::Dtmf));
        EXPECT_TRUE(d.isVisible()) << "Enter on a box does not close the dialog";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(dlg.OkButton()->isEnabled());
        // Two clicks leave Emergency unticked again; Dtmf is still ticked, so OK stays enabled.
        dlg.Box(S::Emergency)->click();
        dlg.Box(S::Emergency)->click();
        EXPECT_TRUE(dlg.OkButton()->isEnabled());
        dlg.Box(S::Dtmf)->click();
        // With Dtmf unticked nothing is selected, and OK is disabled.
        EXPECT_FALSE(dlg.OkButton()->isEnabled());
        dlg.Box(S::Channels)->click();
        // The image is changed while the chooser is still open. The three expected pages, with
        // channels 5 to 8 printed on their own page, show that the output follows the image as it
        // stands at OK.
        h.Image()[off::KeyFunction2] = kGroup2KeyFunction;
        dlg.Box(S::Scan)->click();
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
        return d.result();
    });
    h.Frame().Action(cmd::Print)->trigger();
    // The runner is reset so that later dialogs use the default runner.
    MessageService::SetDialogRunner({});
    EXPECT_EQ(pages, 3) << "channels 1-4, channels 5-8, scan";
}

}  // namespace
}  // namespace tarnwick::test
