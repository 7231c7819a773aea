// Reads and writes a 2,048-byte radio through tarnwick-sim at 9600 baud and compares the time
// taken with what the wire and the prescribed pauses allow.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "core/link/CCommPort.h"
#include "core/link/CRadioTransfer.h"

using namespace tarnwick;
using namespace tarnwick::link;

namespace {

// One read and one write of the whole memory; returns 0 when both succeeded.
int Measure(const std::string& setting, std::vector<std::string> simArgs) {
    simArgs.insert(simArgs.end(), {"--memory", "2048"});
    const bench::Sim sim(simArgs);
    if (sim.pty.empty()) {
        std::fprintf(stderr, "tarnwick-sim did not start\n");
        return 1;
    }
    CCommPort serial;
    serial.SetDevicePath(sim.pty);
    bench::CountingPort port(serial);
    bench::QuietUi ui;
    CRadioTransfer link(port, ui);
    using Clock = std::chrono::steady_clock;
    const LinkTiming timing;
    int status = 0;

    link.Status().reading = true;
    auto start = Clock::now();
    const bool readOk = link.ReadTransfer();
    const double readSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (readOk && link.Status().largeMemory)
        bench::Report("read" + setting, readSeconds, port.bytes,
                      timing.openPauseMs + timing.endPauseMs);
    else
        status = 1, std::fprintf(stderr, "read failed\n");

    ConfigImage image;
    image.Raw() = link.ReadData();
    port.bytes = 0;
    start = Clock::now();
    const bool writeOk = link.WriteTransfer(image);
    const double writeSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (writeOk)
        bench::Report("write" + setting, writeSeconds, port.bytes, timing.openPauseMs);
    else
        status = 1, std::fprintf(stderr, "write failed\n");
    if (ui.errors) fmt::print("communication errors: {}\n", ui.errors);
    return status;
}

}  // namespace

int main() {
    // Without an adapter, then behind a USB adapter's latency timer at its default and at the
    // low-latency setting.
    int status = Measure("", {});
    status |= Measure(" (latency timer 16 ms)", {"--latency-timer", "16"});
    status |= Measure(" (latency timer 1 ms)", {"--latency-timer", "1"});
    return status;
}
