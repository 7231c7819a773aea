/*
 * Holds the single program-wide state. It is created on the first call to State() and kept for the
 * rest of the run.
 */
#include "core/app/ProgramState.h"

namespace tarnwick {

ProgramState& State() {
    static ProgramState state;
    return state;
}

}  // namespace tarnwick
