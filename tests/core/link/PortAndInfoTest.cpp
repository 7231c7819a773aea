/*
 * Tests CCommPort's settings, device naming and opening, the listing of serial devices and, on
 * POSIX systems, the permission check. It then tests CRadioTransfer's radio-information request
 * over a scripted port and how DescribeRadioInfo turns the reply into model, information and band
 * texts. The POSIX tests build their devices in temporary folders or on pseudo-terminals, so no
 * cable is needed.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../../OrdinaryUser.h"
#include "ScriptedLink.h"
#include "core/link/CCommPort.h"
#include "core/link/LinkTexts.h"
#include "core/link/PortChoice.h"
#include "core/link/RadioInfoView.h"
#include "core/text/LanguageTable.h"

namespace tarnwick::link::test {
namespace {

TEST(CommPort, SettingsWithoutADevice) {
    CCommPort port;
    // -1 means no device is open.
    EXPECT_EQ(port.BytesWaiting(), -1);
    // Spaces around the commas are dropped from the stored definition.
    EXPECT_TRUE(port.SetDefinition("9600, N, 8, 2"));
    EXPECT_EQ(port.Definition(), "9600,N,8,2");
    // Port 0 is accepted but reads back as 1.
    EXPECT_TRUE(port.SetPortNumber(0));
    EXPECT_EQ(port.PortNumber(), 1);
    EXPECT_TRUE(ApplyPortChoice(port, "COM12"));
    EXPECT_EQ(port.PortNumber(), 12);
    EXPECT_EQ(port.DeviceName(), CCommPort::NumberedDeviceName(12));
    EXPECT_TRUE(ApplyPortChoice(port, "/dev/ttyUSB0"));
    EXPECT_EQ(port.DeviceName(), "/dev/ttyUSB0");
    // COM0 is refused, unlike SetPortNumber(0) above.
    EXPECT_FALSE(ApplyPortChoice(port, "COM0"));
    LineSettings line;
    EXPECT_TRUE(ParseDefinition("9600,N,8,2", line));
    EXPECT_EQ(line.stopBits, 2);
    // X is not a recognised parity, so parsing fails.
    EXPECT_FALSE(ParseDefinition("9600,X,8,2", line));
}

TEST(CommPort, NumberedDeviceNames) {
#ifdef _WIN32
    const std::pair<int, const char*> cases[] = {{1, "COM1"},
                                                 {9, "COM9"},
                                                 {10, "\\\\.\\COM10"},
                                                 {20, "\\\\.\\COM20"},
                                                 {255, "\\\\.\\COM255"}};
#else
    // Elsewhere port n is /dev/ttyS numbered n less one, so port 1 is ttyS0.
    const std::pair<int, const char*> cases[] = {
        {1, "/dev/ttyS0"}, {9, "/dev/ttyS8"}, {10, "/dev/ttyS9"}, {20, "/dev/ttyS19"}};
#endif
    for (const auto& [number, name] : cases)
        EXPECT_EQ(CCommPort::NumberedDeviceName(static_cast<std::uint8_t>(number)), name) << number;
}

TEST(CommPort, AbsentPortDoesNotOpen) {
    CCommPort port;
#ifdef _WIN32
    ASSERT_TRUE(port.SetPortNumber(255));
#else
    ASSERT_TRUE(port.SetDevicePath("/dev/tarnwick-absent"));
#endif
    // Opening fails, and each call that needs an open port reports failure.
    EXPECT_FALSE(port.SetOpen(true));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.BytesWaiting(), -1);
    std::uint8_t byte = 0;
    EXPECT_FALSE(port.Read(&byte, 1));
    EXPECT_FALSE(port.WriteByte(0x05));
}

#ifndef _WIN32
// A pseudo-terminal has no modem lines; the port opens on it all the same and keeps the
// 1000 ms limit on a read that does not complete. (Windows has no pseudo-terminals; there the
// backend is run over Wine's COM port mapping by the end-to-end test.)
TEST(CommPort, WorksOverAPseudoTerminal) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    CCommPort port;
    port.SetDevicePath(ptsname(master));
    ASSERT_TRUE(port.SetOpen(true));
    ASSERT_TRUE(port.WriteString("PROGRAM"));
    char got[8] = {};
    ASSERT_EQ(read(master, got, 7), 7);
    EXPECT_STREQ(got, "PROGRAM");
    ASSERT_EQ(write(master, "\x06\x06", 2), 2);
    // The check passes if the wait sees input or if both bytes are already counted.
    EXPECT_TRUE(port.WaitForInput(500) || port.BytesWaiting() == 2);
    // Polls until both bytes have crossed the pseudo-terminal.
    while (port.BytesWaiting() < 2 && port.WaitForInput(100)) {
    }
    EXPECT_EQ(port.BytesWaiting(), 2);
    std::uint8_t buf[4];
    // Three bytes are asked for but only two arrive within the 1000 ms limit, so the read fails.
    EXPECT_FALSE(port.Read(buf, 3));  // only two bytes within the limit
    port.SetReadTimeout(50);
    ASSERT_EQ(write(master, "\x06", 1), 1);
    // The write discards the waiting byte first, so none is counted afterwards.
    port.WriteByte(0x05);  // purges the waiting byte first
    EXPECT_EQ(port.BytesWaiting(), 0);
    EXPECT_TRUE(port.SetOpen(false));
    close(master);
}
#endif

#ifndef _WIN32
// Stable USB names replace the kernel device they point to; a ttyS without a UART is left out.
TEST(CommPort, ListsTheDevicesACableCanBeOn) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/tarnwick-devXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path root = pattern, dev = root / "dev", sys = root / "sys";
    fs::create_directories(dev / "serial/by-id");
    // Of these, ttyS without a number and tty0 are expected to be left out.
    for (const char* name : {"ttyS0", "ttyS1", "ttyS", "ttyUSB0", "ttyUSB1", "ttyACM0", "tty0"})
        std::ofstream(dev / name).put('\n');
    const std::string stable = (dev / "serial/by-id/usb-FTDI_FT232R_USB_UART_A5-if00-port0").string();
    // The by-id link points at ttyUSB0, so ttyUSB0 is listed only under its stable name.
    fs::create_symlink("../../ttyUSB0", stable);
    // A type of 0 marks ttyS1 as having no UART, so only ttyS0 of the two is listed.
    for (const auto& [tty, type] : {std::pair{"ttyS0", "4"}, {"ttyS1", "0"}}) {
        fs::create_directories(sys / "class/tty" / tty);
        std::ofstream(sys / "class/tty" / tty / "type") << type << '\n';
    }
    // The expected list is in path order, so serial/by-id comes before the tty names.
    EXPECT_EQ(ListSerialDevices(dev.string(), sys.string()),
              (std::vector<std::string>{stable, (dev / "ttyACM0").string(), (dev / "ttyS0").string(),
                                        (dev / "ttyUSB1").string()}));
    fs::remove_all(root);
}

// Root opens anything, so the refusal is seen through an ordinary user's eyes.
TEST(CommPort, PermissionRefusalIsToldApart) {
    char file[] = "/tmp/tarnwick-ttyXXXXXX";
    const int fd = ::mkstemp(file);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ::chmod(file, ::geteuid() == 0 ? 0600 : 0);
    {
        tarnwick::test::AsOrdinaryUser user;
        ASSERT_TRUE(user.Ordinary());
        EXPECT_TRUE(OpenDeniedForPermission(file));
        // An absent path is not a permission refusal.
        EXPECT_FALSE(OpenDeniedForPermission("/tmp/tarnwick-absent-device"));
    }
    ::chmod(file, 0600);
    // Open but not a terminal: refused for another reason.
    EXPECT_FALSE(OpenDeniedForPermission(file));
    ::unlink(file);
}
#endif

TEST(RadioInfo, RequestAndReply) {
    ScriptedPort port;
    ScriptedUi ui;
    CRadioTransfer link{port, ui, kFast};
    Bytes reply{'N'};
    const std::string text = "ABC-123 XYZ/0001";
    reply.insert(reply.end(), text.begin(), text.end());
    const std::string identity = "RB100A12";
    reply.insert(reply.end(), identity.begin(), identity.end());
    port.Add(Program());
    port.Add(Identity("RB100", 0x41));
    // The reply is N, the 16 text bytes and the 8-character identity, 25 bytes in all.
    port.Add(B("NRK"), reply);
    port.Add(kAck, kAck);
    port.Add(Bytes{'E'});
    RadioInfoReply info;
    ASSERT_TRUE(link.RadioInformation(info));
    EXPECT_TRUE(port.Finished() && port.unexpected.empty());
    EXPECT_EQ(info.identity, identity);
    const RadioInfoView view = DescribeRadioInfo(info, false);
    // The model follows the identity's prefix, and the slash in the text becomes a space.
    EXPECT_EQ(view.model, "XR-B100");
    EXPECT_EQ(view.information, "ABC-123 XYZ 0001");
    // With the flag set, only the last eight characters of the text remain.
    EXPECT_EQ(DescribeRadioInfo(info, true).information, "XYZ 0001");
    // A 0xFF in the last text byte empties the information.
    info.text[15] = 0xFF;
    EXPECT_EQ(DescribeRadioInfo(info, false).information, "");
    // An unknown prefix yields neither a model nor a band text.
    info.identity = "RC100" + identity.substr(5);
    EXPECT_EQ(DescribeRadioInfo(info, false).model, "");
    EXPECT_EQ(DescribeRadioInfo(info, false).bandVariant, "");
}

// The family label follows the band, not the model; the band name follows band and variant.
TEST(RadioInfo, BandPartForEveryBandByte) {
    // The band texts come from the language table, which must first be loaded from the build's
    // binary folder.
    Texts().SetDirectory(TARNWICK_BIN_DIR);
    ASSERT_EQ(Texts().LoadBuiltIn(), LoadResult::Ok);
    const auto t = [](int id) { return std::string(Texts().Lookup(id)); };
    const struct {
        int band;
        int family, name;
        int zeroVariantName;
    } cases[] = {
        {1, 3018003, 3005007, 3005007}, {2, 3018003, 3005005, 3005005},
        {3, 3018001, 3005011, 3005011}, {4, 3018001, 3005015, 3005013},
        {5, 3018001, 3005009, 3005009},
    };
    const auto describe = [](std::uint8_t v) {
        RadioInfoReply info;
        info.text.fill(0xFF);
        // The identity's sixth character holds the band in its high four bits and the variant in
        // its low four.
        info.identity = std::string("RA100") + static_cast<char>(v) + "00";
        return DescribeRadioInfo(info, false).bandVariant;
    };
    for (const auto& c : cases) {
        const auto v = static_cast<std::uint8_t>(c.band << 4);
        // Variant 1 adds text 3005017 in brackets, variant 0 uses the zero-variant name with text
        // 3005021, and variant 2 ends with a space and no bracket.
        EXPECT_EQ(describe(v | 1), t(c.family) + " : " + t(c.name) + " (" + t(3005017) + ")")
            << c.band;
        EXPECT_EQ(describe(v), t(c.family) + " : " + t(c.zeroVariantName) + " (" + t(3005021) + ")")
            << c.band;
        EXPECT_EQ(describe(v | 2), t(c.family) + " : " + t(c.name) + " ") << c.band;
    }
    // Bands 6 and 0 have no family or name, leaving only the variant's bracket.
    EXPECT_EQ(describe(0x61), " (" + t(3005017) + ")");
    EXPECT_EQ(describe(0x01), " (" + t(3005017) + ")");
}

TEST(RadioInfo, WrongFirstByteIsACommunicationError) {
    ScriptedPort port;
    ScriptedUi ui;
    CRadioTransfer link{port, ui, kFast};
    port.Add(Program());
    port.Add(Identity("RB100", 0x31));
    // The reply has the right length of 25 bytes but does not start with N.
    port.Add(B("NRK"), Bytes(25, 'X'));
    port.Add(Bytes{'E'});
    // Both E and e are expected before the port closes.
    port.Add(Bytes{'e'});
    RadioInfoReply info;
    EXPECT_FALSE(link.RadioInformation(info));
    EXPECT_TRUE(port.Finished() && port.unexpected.empty());
    EXPECT_EQ(ui.asked, std::vector<int>{txt::CommError});
    EXPECT_FALSE(port.IsOpen());
}

// A refused identity must not make the next request give up before it has begun.
TEST(RadioInfo, EarlierRefusalDoesNotStopTheNextRequest) {
    ScriptedPort port;
    ScriptedUi ui;
    CRadioTransfer link{port, ui, kFast};
    port.Add(Program());
    // Cancel ends this first request after E, once the identity is refused.
    port.Add(Identity("XX999", 0x31));
    port.Add(Bytes{'E'});
    ui.answers = {Answer::Cancel};
    RadioInfoReply info;
    EXPECT_FALSE(link.RadioInformation(info));

    Bytes reply{'N'};
    // N plus 16 filler bytes, followed by the identity reply.
    reply.resize(17, 'A');
    const Bytes identity = IdentityReply("RB100", 0x31);
    reply.insert(reply.end(), identity.begin(), identity.end());
    // The first PROGRAM of the second request gets no answer; Retry sends it again.
    port.Add(B("PROGRAM"));  // no answer: communication error, then Retry
    port.Add(Program());
    port.Add(Identity("RB100", 0x31));
    port.Add(B("NRK"), reply);
    port.Add(kAck, kAck);
    port.Add(Bytes{'E'});
    ui.answers = {Answer::Retry};
    EXPECT_TRUE(link.RadioInformation(info));
    EXPECT_TRUE(port.Finished() && port.unexpected.empty());
    EXPECT_FALSE(port.IsOpen());
}

}  // namespace
}  // namespace tarnwick::link::test
