// Moves a tuning slider against tarnwick-sim at 9600 baud and compares the time from the move
// to the radio's acknowledgement with the wire time of the command and its acknowledgement.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/link/CCommPort.h"
#include "core/link/CRadioTransfer.h"
#include "core/link/Tuning.h"

using namespace tarnwick;
using namespace tarnwick::link;

namespace {

constexpr int kMoves = 100;
constexpr std::size_t kExchangeBytes = 3 + 1;  // code, 0x20, value; the acknowledgement

}  // namespace

int main() {
    const bench::Sim sim;
    if (sim.pty.empty()) {
        std::fprintf(stderr, "tarnwick-sim did not start\n");
        return 1;
    }
    CCommPort port;
    port.SetDevicePath(sim.pty);
    bench::QuietUi ui;
    CRadioTransfer link(port, ui);
    CTestMode mode(link);
    using Clock = std::chrono::steady_clock;
    std::vector<double> seconds;
    mode.Run(nullptr, [&](CTestMode& m) {
        TuningSession slider(m, 0);  // the reference frequency: one value, no limits
        if (slider.Open()) {
            for (int i = 0; i < kMoves; ++i) {
                const auto start = Clock::now();
                if (!slider.SetValue(100 + i % 50)) break;
                seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            }
            slider.Ok();
        }
        m.Leave();
    });
    if (seconds.size() != kMoves || ui.errors) {
        std::fprintf(stderr, "the radio did not take every move (%d communication errors)\n",
                     ui.errors);
        return 1;
    }
    std::sort(seconds.begin(), seconds.end());
    double total = 0;
    for (double s : seconds) total += s;
    const double wire = kExchangeBytes * 11.0 / 9600.0;
    const double mean = total / kMoves;
    const double median = seconds[kMoves / 2];
    const double p95 = seconds[kMoves * 95 / 100];
    fmt::print(
        "slider move  {} moves  median {:.2f} ms  mean {:.2f} ms  95% {:.2f} ms  max {:.2f} ms  "
        "wire {:.2f} ms\nratio  median {:.3f}  mean {:.3f}  95% {:.3f}\n",
        kMoves, median * 1000, mean * 1000, p95 * 1000, seconds.back() * 1000, wire * 1000,
        median / wire, mean / wire, p95 / wire);
    return 0;
}
