#pragma once

namespace tarnwick {

// Program-wide states that live outside the image.
struct ProgramState {
    bool serviceMode = false;        // started with the service command line
    bool restrictedVariant = false;  // from the "LID" setting
    bool smarTrunkInUse = false;     // a trunking board is set up on the function port
    bool trunkGroupCountChanged = false;
};

// The one instance of the program.
ProgramState& State();

}  // namespace tarnwick
