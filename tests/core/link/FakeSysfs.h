/*
 * Builds, under a scratch root, a sysfs-like tree describing one FTDI adapter, so tests can find
 * its driver, names and latency timer without hardware.
 */
#pragma once

// A few folders shaped like the kernel's device tree for one FTDI USB serial adapter.
#include <filesystem>
#include <fstream>
#include <string>

namespace tarnwick::link::test {

// Creates the USB device with its vendor, product and maker files, and the interface folder
// holding the tty with its latency_timer and a driver link. class/tty/<tty>/device points back at
// that tty folder. The symlink calls throw if the links already exist, so root must not hold an
// earlier tree.
inline void PlantFtdiAdapter(const std::filesystem::path& root, const std::string& tty,
                             int latencyTimerMs) {
    namespace fs = std::filesystem;
    const fs::path usb = root / "devices/pci0000:00/0000:00:14.0/usb1/1-2";
    const fs::path port = usb / "1-2:1.0" / tty;
    const fs::path driver = root / "bus/usb-serial/drivers/ftdi_sio";
    fs::create_directories(port);
    fs::create_directories(driver);
    fs::create_directories(root / "class/tty" / tty);
    const auto write = [](const fs::path& file, const std::string& text) {
        std::ofstream(file) << text << '\n';
    };
    write(usb / "idVendor", "0403");
    write(usb / "idProduct", "6001");
    write(usb / "manufacturer", "FTDI");
    write(usb / "product", "FT232R USB UART");
    write(port / "latency_timer", std::to_string(latencyTimerMs));
    fs::create_directory_symlink(driver, port / "driver");
    fs::create_directory_symlink(port, root / "class/tty" / tty / "device");
}

}  // namespace tarnwick::link::test
