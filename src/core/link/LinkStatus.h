#pragma once

namespace tarnwick::link {

// The flags of the radio transfers; read by the view and the other radio operations.
struct LinkStatus {
    bool replyReady = false;       // the awaited reply arrived; the transfer is still good
    bool timedOut = false;         // the awaited reply did not arrive complete
    bool retryRequested = false;   // the user chose Retry after a communication error
    bool writing = false;          // a write transfer runs
    bool reading = false;          // a read transfer runs
    bool testMode = false;         // a test-mode transfer runs
    bool dataMismatch = false;     // the radio's test data differ from the image
    bool nakAccepted = false;      // NAK counts as an acknowledgement
    bool largeMemory = false;      // the radio has 2048 bytes
    bool userCancelled = false;    // the write to a 1024-byte radio was declined
    bool variantZero = false;      // identity byte 5 low bits are 0
    bool variantOne = false;       // identity byte 5 low bits are 1
    bool commCancelled = false;    // the user chose Cancel after a communication error
    bool linkRefused = false;      // identity refused, or radio incompatible with the image
    bool transferAborted = false;  // ended by a refusal; the port is already closed
    bool passwordSet = false;      // the radio holds a data password
    bool blankIdentity = false;    // the radio identified itself as RC100 or RC101
    bool portFailed = false;       // the port could not be opened
    bool transferActive = false;   // a Read or Write command is in progress
};

}  // namespace tarnwick::link
