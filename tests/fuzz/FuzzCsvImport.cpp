// import-csv on a few kinds of image. The first byte picks the image (bits 0-1) and the
// restricted variant (bit 2); the rest is the CSV text.
#include <array>

#include "FuzzSupport.h"
#include "cli/CsvImport.h"
#include "core/model/BlankImage.h"
#include "core/model/Frequency.h"
#include "core/model/PostLoadCheck.h"
#include "core/model/TestDefaults.h"

using namespace tarnwick;

namespace {

ConfigImage NewImage(const char* model, std::uint8_t band) {
    ConfigImage image;
    image.SetModelCode(model);
    image[off::BandByte] = band;
    BoardDataBlock board;
    MakeBlankImage(image, board);
    ApplyTestDefaults(image);
    return image;
}

// Second group in use, a wide channel where the restricted variant allows none, an
// off-step frequency and an unlisted tone; four rows only; a fitted trunking board.
std::array<ConfigImage, 4> Images() {
    ConfigImage group2 = NewImage("RB180", 0x31);
    group2[off::KeyFunction2] = kGroup2KeyFunction;
    for (int n : {2, 6}) {
        ChannelRecord ch = group2.Channel(n);
        EncodeFrequency(45012500 + 100 * n, ch.Data());
        EncodeFrequency(45012500, ch.Data() + 4);
        ch[8] = 0x01;
        ch[9] = 0x00;
        ch.SetWide(true);
    }
    ConfigImage trunking = NewImage("RB180", 0x31);
    trunking[off::Flags] |= kCapabilityBit;
    trunking[off::DeviceType] = kDeviceTrunkingBoard;
    trunking[off::TrunkGroupCount] = 2;
    return {group2, NewImage("RA100", 0x11), trunking, NewImage("RB100", 0x21)};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::LoadLanguageTexts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::array<ConfigImage, 4> images = Images();
    if (size == 0) return 0;
    const ConfigImage& before = images[data[0] & 3];
    const bool restricted = data[0] & 4;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    ConfigImage image = before;
    const cli::CsvImport import = cli::ImportCsv(image, text, "fuzz.csv", restricted);
    if (!import.accepted) {
        fuzz::Require(import.messages.size() == 1, "a refusal says one thing");
        fuzz::Require(image == before, "a refused import changed the image");
        return 0;
    }
    // What was imported comes back unchanged, and the variant's rule holds everywhere.
    ConfigImage again = image;
    const cli::CsvImport repeat = cli::ImportCsv(again, cli::ExportCsv(image), "again", restricted);
    fuzz::Require(repeat.accepted, "the export of an import was refused");
    fuzz::Require(again == image, "the export of an import changed the image");
    fuzz::Require(!PostLoadCheck(again, restricted), "a wide channel the variant forbids");
    return 0;
}
