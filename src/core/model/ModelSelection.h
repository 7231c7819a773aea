#pragma once

#include <optional>
#include <vector>

#include "core/model/BoardDataBlock.h"
#include "core/model/ConfigImage.h"
#include "core/model/ModelTable.h"
#include "core/model/Snapshot.h"
#include "core/text/TextIds.h"

namespace tarnwick {

namespace txt {
constexpr int ModelDialogCaption = 3002101;
constexpr int ModelLabel = 3005023;
constexpr int BandLabel = 3005027;
constexpr int ServiceBox = 3002119;
constexpr int ModelChangeQuestion = 3003039;
constexpr int ModelChangeKeysReset = 3003061;
}  // namespace txt

// The rules behind the Model dialog. It edits the image directly while open;
// the snapshot taken at the start is the way back.
class ModelSelection {
public:
    struct Question {
        int textId;
        int secondTextId;  // 0 = none; appended after a line feed
    };

    ModelSelection(ConfigImage& image, BoardDataBlock& board, bool serviceMode,
                   bool& smarTrunkInUse);

    int ModelIndex() const { return modelIndex_; }  // -1 = nothing selected
    const std::vector<BandEntry>& Bands() const { return BandEntries(modelIndex_); }
    int BandIndex() const { return bandIndex_; }  // -1 = nothing selected
    bool ServiceBoxVisible() const { return serviceMode_; }
    bool ServiceBoxChecked() const { return !image_.CapabilityBit(); }

    void ChooseModel(int index);
    void ChooseBand(int index);
    void SetServiceBox(bool checked);

    // OK pressed: the question to ask when the identity changed, or nullopt when the
    // dialog closes at once.
    std::optional<Question> Ok();
    void Confirm();  // the question answered OK; the dialog closes
    void Decline();  // the question answered Cancel; the dialog stays open
    void Cancel();   // the image as before the dialog

    bool IdentityChanged() const { return identityChanged_; }
    bool ClearTestArea() const { return clearTestArea_; }

    // The family the band list falls back to; follows the last model shown or chosen.
    static Family& FamilyState();

private:
    void FillBandList();
    void ResetFunctionPortAndTrunking();

    ConfigImage& image_;
    BoardDataBlock& board_;
    bool serviceMode_;
    bool& smarTrunkInUse_;
    ImageSnapshot snapshot_;
    BoardDataBlock boardBefore_;
    bool smarTrunkBefore_;
    int modelIndex_ = -1;
    int bandIndex_ = -1;
    bool identityChanged_ = false;
    bool clearTestArea_ = false;
    bool keysReset_ = false;
};

// After a confirmed change: channels emptied, function codes the model cannot use
// replaced, test area renewed.
void ConvertAfterModelChange(ConfigImage& image, bool clearTestArea);

}  // namespace tarnwick
