// The Read command against a radio that answers with the fuzzer's bytes (see FuzzLink.h).
#include "FuzzLink.h"
#include "core/link/RadioCommands.h"

using namespace tarnwick;
using namespace tarnwick::link;
using namespace tarnwick::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::LoadLanguageTexts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    FuzzedPort port(input);
    FuzzedUi ui(input);
    CRadioTransfer link(port, ui, LinkTiming{0, 0, 0});
    ConfigImage image;
    // Filling with 0x5A lets any change made by a failed read show as a difference from before.
    image.Fill(0, kImageSize, 0x5A);
    const ConfigImage before = image;
    BoardDataBlock board;
    bool smarTrunk = false;
    RadioDocument doc{image, board, smarTrunk, true};
    const CommandResult result = ReadRadio(link, doc);
    // Only a finished read may change the image, and the port must be closed whatever the outcome.
    fuzz::Require(result == CommandResult::Done || image == before,
                  "a read that did not succeed changed the image");
    fuzz::Require(!port.IsOpen(), "the port stays open after a read");
    return 0;
}
