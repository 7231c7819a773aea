/*
 * Gives the message and caption ids the radio link's dialogs pass to LinkUi. The general captions
 * are taken over from the shared text table, so link code can name every text through one
 * namespace. A comment of "followed by" marks a pair meant for a Message's textId and
 * secondTextId, shown one directly after the other.
 */
#pragma once

#include "core/text/TextIds.h"

namespace tarnwick::link::txt {

using tarnwick::txt::ConfirmCaption;
using tarnwick::txt::ErrorCaption;
using tarnwick::txt::WarningCaption;
// Caption ids for the progress and wait windows, given to ProgressBegin and WaitBegin.
constexpr int WriteProgressCaption = 1001051;
constexpr int ReadProgressCaption = 1001053;
constexpr int TestModeCaption = 1001055;

constexpr int ReadQuestion = 3003001;
constexpr int WriteQuestion = 3003003;
// CRadioTransfer::CommError shows this with Retry and Cancel; the answer sets `retryRequested` or
// `commCancelled`.
constexpr int CommError = 3003005;
constexpr int TestModeWait = 3003007;
constexpr int TestRecordsDiffer = 3003009;
constexpr int ReadNotAllowed = 3003019;
constexpr int WrongPassword = 3003029;
constexpr int ModelNotAccepted = 3003031;
constexpr int IdentityDiffers = 3003041;
constexpr int ReadDone = 3003049;
constexpr int WriteDone = 3003051;
constexpr int PortOpenFailed = 3003059;
// OpenOrReport chooses this over PortOpenFailed when the port reports a permission refusal.
constexpr int PortPermission = 3020047;
constexpr int PrintQuestion = 3003033;
constexpr int PrintDone = 3003035;
constexpr int PrintCaption = 1001047;
constexpr int VerifyFailed = 3020051;
constexpr int VerifyNotRead = 3020053;
constexpr int BackupFailed = 3020055;  // followed by the folder
constexpr int BackupBeforeWriteFailed = 3020057;
constexpr int ReadCheckChanged = 3003065;  // followed by 3003067
constexpr int ReadCheckChangedMore = 3003067;
// Asked with OK and Cancel, Cancel being the default. Any answer but OK stops a write to a
// 1024-byte radio.
constexpr int SmallMemoryWrite = 3019111;
constexpr int TrunkingGap = 3019151;  // followed by 3019153
constexpr int TrunkingGapMore = 3019153;

constexpr int PasswordCaption = 3014001;
constexpr int PasswordLabel = 3009013;
constexpr int PasswordMessageGroup = 3002109;

constexpr int InfoCaption = 3002121;
constexpr int InfoModelLabel = 3005023;
constexpr int InfoBandLabel = 3005027;
constexpr int InfoTextLabel = 3019001;

// The trunking board.
constexpr int BoardReadQuestion = 3019139;   // also the read's progress caption
constexpr int BoardWriteQuestion = 3019141;  // also the write's progress caption
constexpr int BoardCaption = 3019013;
constexpr int BoardReadDone = 3019021;
constexpr int BoardWriteDone = 3019023;
constexpr int AccessCodeRefused = 3019015;  // also: the two new codes differ
constexpr int NewCodeQuestion = 3019017;
constexpr int CodeTooShort = 3003037;
constexpr int AccessCodeCaption = 3019129;
constexpr int AccessCodeLabel = 3019137;
constexpr int NewCodeLabel = 3019133;
constexpr int ConfirmCodeLabel = 3019135;
constexpr int AlignmentStep1Done = 3019143;
constexpr int AlignmentStep2Done = 3019145;
constexpr int AlignmentCaption = 3019147;
constexpr int AlignmentCodeRefused = 3019149;

// Test mode and tuning dialogs.
constexpr int RxLabel = 1001027;
constexpr int TxLabel = 1001025;
constexpr int PttText = 3017027;

}  // namespace tarnwick::link::txt
