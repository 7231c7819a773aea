// The three board commands against a board that answers with the fuzzer's bytes (see
// FuzzLink.h); the first byte picks the command. A read's board sends on by itself, so
// whenever nothing is waiting another length byte and reply are taken from the input.
#include "FuzzLink.h"
#include "core/link/CBoardLink.h"

using namespace tarnwick;
using namespace tarnwick::link;
using namespace tarnwick::fuzz;

namespace {

class StreamingPort : public FuzzedPort {
public:
    using FuzzedPort::FuzzedPort;
    int BytesWaiting() override {
        if (open_ && waiting_.empty() && !input_.Empty()) {
            const std::string more = input_.Bytes(input_.Byte());
            waiting_.insert(waiting_.end(), more.begin(), more.end());
        }
        return FuzzedPort::BytesWaiting();
    }
};

bool AllHex(const BoardDataBlock& block) {
    return std::all_of(block.Chars().begin(), block.Chars().end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::LoadLanguageTexts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    StreamingPort port(input);
    FuzzedUi ui(input);
    BoardState state;
    CBoardLink link(port, ui, state, BoardTiming{0, false});
    BoardDataBlock block;
    const BoardDataBlock before = block;
    switch (input.Byte() % 3) {
        case 0: {
            const bool read = link.ReadFromBoard(block);
            fuzz::Require(read || block == before, "a read that did not succeed changed the block");
            break;
        }
        case 1:
            link.WriteToBoard(block);
            break;
        default:
            link.AlignmentMode(block);
            break;
    }
    fuzz::Require(AllHex(block), "the block holds a character that is no hex digit");
    fuzz::Require(!port.IsOpen(), "the port stays open after a board command");
    return 0;
}
