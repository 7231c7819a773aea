/*
 * Carries the Model dialog's rules, editing the image directly while keeping what is needed to
 * undo the edits. The constructor snapshots the image and copies the board block and the SmarTrunk
 * flag, then sets the shared family and the band selection. ChooseModel, ChooseBand and
 * SetServiceBox write into the image. Ok compares the image with the snapshot and sets the flags
 * that Confirm reads, so Ok must run first. ConvertAfterModelChange is not called here; it takes
 * ClearTestArea() from its caller.
 */
#include "core/model/ModelSelection.h"

#include "core/model/BlankImage.h"
#include "core/model/TestDefaults.h"

namespace tarnwick {

namespace {
// Entry selected for a band code and variant code, per model; -1 = none.
int BandEntryFor(int model, int band, int variant) {
    // Returns an index into BandEntries(model). A variant with no entry of its own falls to
    // another entry of the band: RA100 band 1 variant 3 selects entry 1 (0x11), while RB180 band 5
    // variant 0 gives -1.
    switch (model) {
        case 0:  // RA100
            if (band == 1) return variant == 0 ? 3 : 1;
            if (band == 2) return variant == 0 ? 2 : 0;
            break;
        case 1:  // RA180
            if (band == 1) return variant == 3 ? 2 : 0;
            if (band == 2) return 1;
            break;
        case 2:  // RB100
            if (band == 3) return variant == 0 ? 4 : 1;
            if (band == 4) return variant == 0 ? 5 : 2;
            if (band == 5) return variant == 0 ? 3 : 0;
            break;
        case 3:  // RB180
            if (band == 3) return variant == 3 ? 3 : 1;
            if (band == 5) return variant == 3 ? 2 : variant == 1 ? 0 : -1;
            break;
    }
    return -1;
}

// Listed models that are second generation only with variant code 0.
bool IsFirstGenerationCode(const std::string& code) {
    const int model = ModelIndex(code);
    return model >= 0 && !Models()[model].alwaysSecondGeneration;
}

bool IsAlwaysSecondGenerationCode(const std::string& code) {
    const int model = ModelIndex(code);
    return model >= 0 && Models()[model].alwaysSecondGeneration;
}
}  // namespace

Family& ModelSelection::FamilyState() {
    // One value is shared by every dialog and kept between them; an image with an unknown model
    // code leaves it as the last dialog set it.
    static Family family = Family::A;
    return family;
}

ModelSelection::ModelSelection(ConfigImage& image, BoardDataBlock& board, bool serviceMode,
                               bool& smarTrunkInUse)
    : image_(image),
      board_(board),
      serviceMode_(serviceMode),
      smarTrunkInUse_(smarTrunkInUse),
      boardBefore_(board),
      smarTrunkBefore_(smarTrunkInUse) {
    // Taken before FillBandList, which may rewrite the band byte, so that Cancel undoes that
    // rewrite too.
    snapshot_.Take(image_);
    modelIndex_ = tarnwick::ModelIndex(image_.ModelCode());
    if (modelIndex_ >= 0) FamilyState() = Models()[modelIndex_].family;
    FillBandList();
}

void ModelSelection::FillBandList() {
    bandIndex_ = -1;
    const int band = image_.BandCode();
    // Family A covers band codes 1-2 and family B covers 3-5. A band code of the other family is
    // replaced by band 1 or 3, keeping the variant, and entry 0 is selected.
    if (modelIndex_ < 0 || band == 0 || band > 5) return;
    const bool familyA = FamilyState() == Family::A;
    const bool otherFamily = familyA ? band >= 3 : band <= 2;
    if (otherFamily) {
        bandIndex_ = 0;
        image_[off::BandByte] =
            static_cast<std::uint8_t>(((familyA ? 1 : 3) << 4) | image_.VariantCode());
        return;
    }
    bandIndex_ = BandEntryFor(modelIndex_, band, image_.VariantCode());
}

void ModelSelection::ChooseModel(int index) {
    if (index < 0 || index >= static_cast<int>(Models().size())) return;
    const ModelInfo& model = Models()[index];
    const std::uint8_t was = image_.BandByte();
    std::uint8_t band = 0;
    switch (index) {
        case 0:
            // RA100 and RB100 keep 0x11 or 0x31 when the image already has that byte, and
            // otherwise get 0x21 or 0x51. RA180 always gets 0x11 and RB180 always gets 0x31.
            band = was == 0x11 ? 0x11 : 0x21;
            break;
        case 1:
            band = 0x11;
            break;
        case 2:
            band = was == 0x31 ? 0x31 : 0x51;
            break;
        case 3:
            band = 0x31;
            break;
    }
    image_.SetModelCode(model.code);
    image_[off::BandByte] = band;
    modelIndex_ = index;
    FamilyState() = model.family;
    FillBandList();
}

void ModelSelection::ChooseBand(int index) {
    const auto& bands = Bands();
    if (index < 0 || index >= static_cast<int>(bands.size())) return;
    image_[off::BandByte] = bands[index].bandByte;
    bandIndex_ = index;
}

void ModelSelection::SetServiceBox(bool checked) {
    if (!serviceMode_) return;
    // A checked box clears the capability bit, matching ServiceBoxChecked.
    image_[off::Flags] =
        checked ? (image_[off::Flags] & ~kCapabilityBit) : (image_[off::Flags] | kCapabilityBit);
}

void ModelSelection::ResetFunctionPortAndTrunking() {
    image_[off::DeviceType] = 0;
    smarTrunkInUse_ = false;
    image_[off::TrunkGroupCount] = 1;
    ResetTrunkingData(image_, board_);
    image_[off::FunctionPortExtra] = 0;
    image_.Fill(off::FunctionCodes, off::FunctionCodes + 8, 0xFF);
}

std::optional<ModelSelection::Question> ModelSelection::Ok() {
    const ConfigImage& before = snapshot_.Saved();
    identityChanged_ = false;
    // Compares the bytes after off::ModelCode up to and including off::BandByte; the byte at
    // off::ModelCode itself is not compared.
    for (std::size_t o = off::ModelCode + 1; o <= off::BandByte; ++o)
        identityChanged_ = identityChanged_ || image_[o] != before[o];
    const int oldBand = before.BandCode(), newBand = image_.BandCode();
    const int oldVar = before.VariantCode(), newVar = image_.VariantCode();
    // True for any band change, and for band 4 switching between variants 0 and 1 in either
    // direction.
    clearTestArea_ =
        oldBand != newBand || (oldBand == 4 && newBand == 4 &&
                               ((oldVar == 1 && newVar == 0) || (oldVar == 0 && newVar == 1)));
    const std::string oldCode = before.ModelCode();
    // An unknown old code counts as not always second generation. So RA100 to RB100, or an unknown
    // code to RA100, resets the keys, while RA180 to RA100 does not.
    keysReset_ =
        !IsAlwaysSecondGenerationCode(oldCode) && IsFirstGenerationCode(image_.ModelCode());

    // Runs whenever the capability bit is clear, even with no identity change and before any
    // question is answered.
    if (!image_.CapabilityBit()) ResetFunctionPortAndTrunking();
    if (!identityChanged_) return std::nullopt;
    return Question{txt::ModelChangeQuestion, keysReset_ ? txt::ModelChangeKeysReset : 0};
}

void ModelSelection::Confirm() {
    // Repeats Ok's reset unconditionally, because the capability bit may still be set.
    ResetFunctionPortAndTrunking();
    if (keysReset_) {
        image_[off::KeyFunction1] = 6;
        image_[off::KeyFunction2] = 0xFF;
    }
    image_[off::EmergencyChannel] = 0;
    image_[off::DataChannel] = 0;
}

void ModelSelection::Decline() {
    // Only the flag is reset; the image edits and any reset done by Ok stay until Cancel.
    identityChanged_ = false;
}

// The resets of OK may already have run before the question was declined; Cancel takes
// back the board block and the SmarTrunk state with the image, or board data is lost.
void ModelSelection::Cancel() {
    snapshot_.Restore(image_);
    board_ = boardBefore_;
    smarTrunkInUse_ = smarTrunkBefore_;
}

void ConvertAfterModelChange(ConfigImage& image, bool clearTestArea) {
    // Every channel is emptied, and on an image that is not second generation, function codes
    // 14-17 become 44. Test defaults are applied after the test area fill, so the fill never
    // overwrites them.
    for (int n = 1; n <= static_cast<int>(kChannelCount); ++n) image.Channel(n).MakeEmpty();
    if (!IsSecondGeneration(image)) {
        for (std::size_t o = off::FunctionCodes; o < off::FunctionCodes + 8; ++o)
            if (image[o] >= 14 && image[o] <= 17) image[o] = 44;
    }
    if (clearTestArea) image.Fill(off::TestArea, off::TestArea + 0x80, 0xFF);
    ApplyTestDefaults(image);
}

}  // namespace tarnwick
