// Builds the listing of every section of a full configuration and draws it as a PDF, and
// prints the time per document (target: 0.5 s or less).
#include <fmt/core.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <vector>

#include "core/model/BlankImage.h"
#include "core/printing/PrintDocument.h"
#include "core/settings/Setting.h"
#include "core/text/LanguageTable.h"
#include "printing/ListingPainter.h"

using namespace tarnwick;

namespace {
// Every channel and test channel in use, both groups of channels, the board fitted.
ConfigImage FullConfiguration(BoardDataBlock& board) {
    // Starts from the blank image, which also fills `board`, then sets the model code and two raw
    // bytes before applying the settings.
    ConfigImage image;
    MakeBlankImage(image, board);
    image.SetModelCode("RB180");
    image[off::BandByte] = 0x31;
    image[off::Flags] = 0x40;
    // Each entry is "name=value" and is applied through FindSetting below, so a name it does not
    // know is skipped without a message.
    std::vector<std::string> values = {"keys.key1=group", "function_port.device_type=3",
                                       "optional.trunk_groups=4", "message.line1=TARNWICK FLEET 7",
                                       "message.line2=SERVICE 0123"};
    for (int c = 1; c <= 8; ++c)
        for (const char* half : {"rx", "tx"})
            values.push_back(fmt::format("channel.{}.{}=45{}.125", c, half, c));
    for (int t = 1; t <= 16; ++t)
        for (const char* half : {"rx", "tx"})
            values.push_back(fmt::format("test_frequency.{}{}=46{}.5", half, t, t % 10));
    for (int g = 1; g <= 4; ++g)
        for (int r = 1; r <= 16; ++r)
            values.push_back(fmt::format("trunk.{}.{}.rx=47{}.{:03}", g, r, g, r * 25));
    for (const std::string& v : values) {
        // Every entry holds an '=', so the name is the text before it and the value the text after
        // it.
        const auto eq = v.find('=');
        if (const Setting* s = FindSetting(v.substr(0, eq))) s->set(*s, image, v.substr(eq + 1));
    }
    return image;
}
}  // namespace

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    constexpr int kDocuments = 20;
    // Set before the QGuiApplication is built, because Qt picks its platform plugin then;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qt(argc, argv);
    Texts().SetDirectory(TARNWICK_BIN_DIR);
    if (Texts().LoadBuiltIn() != LoadResult::Ok) return 1;

    BoardDataBlock board;
    const ConfigImage image = FullConfiguration(board);
    const PrintSelection all = SelectAllSections(image, true);
    std::vector<double> seconds;
    std::size_t pages = 0, bytes = 0;
    // Each timing covers both building the listing and drawing it as a PDF; pages and bytes keep
    // the figures of the last document.
    for (int i = 0; i < kDocuments; ++i) {
        const auto start = Clock::now();
        const PrintDocument doc =
            BuildSectionListing({image, board, "/data/fleet.dat", PrintTimeNow(), nullptr}, all);
        bytes = static_cast<std::size_t>(ListingPdf(doc).size());
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        pages = doc.pages.size();
    }
    // Sorted so that index kDocuments / 2 (10 of 20, the upper middle value) is the median and the
    // last element the maximum.
    std::sort(seconds.begin(), seconds.end());
    fmt::print(
        "listing PDF  {} sections  {} pages  {} bytes  {} documents  median {:.1f} ms  "
        "max {:.1f} ms  target 500 ms\n",
        all.count(), pages, bytes, kDocuments, seconds[kDocuments / 2] * 1000,
        seconds.back() * 1000);
    return 0;
}
