#pragma once

#include "core/text/TextIds.h"

namespace tarnwick::link::txt {

using tarnwick::txt::ConfirmCaption;
using tarnwick::txt::ErrorCaption;
using tarnwick::txt::WarningCaption;
constexpr int WriteProgressCaption = 1001051;
constexpr int ReadProgressCaption = 1001053;
constexpr int TestModeCaption = 1001055;

constexpr int ReadQuestion = 3003001;
constexpr int WriteQuestion = 3003003;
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

// Test mode and tuning dialogs.
constexpr int RxLabel = 1001027;
constexpr int TxLabel = 1001025;
constexpr int PttText = 3017027;

}  // namespace tarnwick::link::txt
