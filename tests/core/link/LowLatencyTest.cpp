/*
 * Tests the low-latency handling of CCommPort on a pseudo-terminal, with a planted sysfs tree.
 * Opening the port adds the driver's low-latency flag and drops the adapter's latency timer to 1
 * ms, and closing restores both. A fake driver keeps the flags in the fixture and records every
 * change, so the tests can check that nothing is changed or undone where nothing needed it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "FakeSysfs.h"
#include "core/link/CCommPort.h"
#include "core/link/SerialDeviceInfo.h"

namespace tarnwick::link::test {
namespace {

namespace fs = std::filesystem;

class LowLatencyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps this scratch root apart from other runs, and removing it first
        // clears anything a crashed run left behind.
        root_ = fs::temp_directory_path() / ("tarnwick-sysfs-" + std::to_string(getpid()));
        fs::remove_all(root_);
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(grantpt(master_), 0);
        ASSERT_EQ(unlockpt(master_), 0);
        // The slave side's path is the device the ports open.
        pty_ = ptsname(master_);
    }
    void TearDown() override {
        close(master_);
        fs::remove_all(root_);
    }
    std::string Timer() const {
        std::ifstream in(LatencyTimerFile(pty_, root_.string()));
        std::string line;
        std::getline(in, line);
        return line;
    }
    // A driver that keeps its flags here and records every change.
    LowLatency FakeDriver() {
        LowLatency::Driver driver{[this](int) { return flags_; },
                                  [this](int, int flags) {
                                      // With flags_ reset, the getter yields nothing and the
                                      // setter refuses, as for a device without the flag.
                                      if (!flags_) return false;
                                      flags_ = flags;
                                      changes_.push_back(flags);
                                      return true;
                                  }};
        return LowLatency(driver, root_.string());
    }

    fs::path root_;
    int master_ = -1;
    std::string pty_;
    std::optional<int> flags_ = 0x40;
    std::vector<int> changes_;
};

TEST_F(LowLatencyTest, AskedOnOpenAndUndoneOnClose) {
    PlantFtdiAdapter(root_, KernelDeviceName(pty_), 16);
    CCommPort port{FakeDriver()};
    port.SetDevicePath(pty_);
    ASSERT_TRUE(port.Open());
    // Open makes exactly one change, adding the flag to the flags it read, and the timer drops
    // from the planted 16 to 1.
    EXPECT_EQ(changes_, (std::vector<int>{0x40 | LowLatency::kFlag}));
    EXPECT_EQ(Timer(), "1");
    ASSERT_TRUE(port.Close());
    // Close writes back the original 0x40 and restores the timer to 16.
    EXPECT_EQ(changes_, (std::vector<int>{0x40 | LowLatency::kFlag, 0x40}));
    EXPECT_EQ(Timer(), "16");
}

// Nothing to undo where nothing was changed: an adapter already fast, a device without the
// flag or the timer. None of these stops the port from opening.
TEST_F(LowLatencyTest, DevicesThatNeedOrKnowNothingAreLeftAlone) {
    PlantFtdiAdapter(root_, KernelDeviceName(pty_), 1);
    flags_ = LowLatency::kFlag;
    {
        CCommPort port{FakeDriver()};
        port.SetDevicePath(pty_);
        ASSERT_TRUE(port.Open());
        port.Close();
    }
    flags_.reset();
    fs::remove(LatencyTimerFile(pty_, root_.string()));
    {
        CCommPort port{FakeDriver()};
        port.SetDevicePath(pty_);
        ASSERT_TRUE(port.Open());
        port.Close();
    }
    // Neither case recorded a change, so Close had nothing to undo.
    EXPECT_TRUE(changes_.empty());
    // The system's own driver on a pseudo-terminal, which refuses the request.
    CCommPort port;
    port.SetDevicePath(pty_);
    EXPECT_TRUE(port.Open());
}

TEST_F(LowLatencyTest, DescriptionOfAnAdapterAndOfAPseudoTerminal) {
    PlantFtdiAdapter(root_, "ttyUSB0", 16);
    const auto adapter = DescribeSerialDevice("/dev/ttyUSB0", root_.string());
    // The adapter gives three lines: the driver, maker and product joined, and the latency timer,
    // each using the labels passed in.
    EXPECT_EQ(DescribeForUser(adapter, "Driver", "Latency timer (ms)"),
              (std::vector<std::string>{"Driver: ftdi_sio", "FTDI FT232R USB UART",
                                        "Latency timer (ms): 16"}));
    const auto pty = DescribeSerialDevice(pty_, root_.string());
    EXPECT_EQ(DescribeForUser(pty, "Driver", "Latency timer (ms)"),
              (std::vector<std::string>{"Driver: pty"}));
    EXPECT_TRUE(DescribeForUser(DescribeSerialDevice("/dev/ttyS0", root_.string()), "D", "L")
                    .empty());
}

}  // namespace
}  // namespace tarnwick::link::test
