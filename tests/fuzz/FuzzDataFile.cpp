// The data-file loader with the open dialog's preview, and what `show`, `show --json` and
// `export-csv` make of any file it accepts.
#include "FuzzSupport.h"
#include "cli/CsvImport.h"
#include "cli/Show.h"
#include "core/model/DataFile.h"

using namespace tarnwick;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::LoadLanguageTexts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzz::ScratchFolder() + "/input.dat";
    fuzz::WriteBytes(path, data, size);
    PreviewLines(path);
    for (const bool serviceMode : {false, true}) {
        ConfigImage image;
        if (ReadDataFile(path, serviceMode, image) != ReadStatus::Ok) continue;
        cli::ShowText(image, BoardDataBlock());
        cli::ShowJson(image, BoardDataBlock());
        // The channels exported and imported unchanged keep every byte, damaged or not.
        ConfigImage again = image;
        const cli::CsvImport import = cli::ImportCsv(again, cli::ExportCsv(image), "export", false);
        fuzz::Require(import.accepted, "an unchanged export was refused");
        fuzz::Require(again == image, "an unchanged export changed the image");
    }
    return 0;
}
