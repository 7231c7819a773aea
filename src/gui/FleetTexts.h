/*
 * Text ids of the fleet job's menu entry, dialog, messages and result list, passed to Tr. The last
 * six name results and are chosen by ResultTextId in the fleet command.
 */
#pragma once

namespace tarnwick::fleet::txt {
constexpr int MenuEntry = 3020069;
constexpr int Intro = 3020151;
constexpr int UnitsFile = 3020153;
constexpr int LogFile = 3020155;
constexpr int Browse = 3020157;
constexpr int Verify = 3020159;
constexpr int Again = 3020161;
constexpr int Start = 3020163;
constexpr int UnitsRefused = 3020165;
constexpr int LogNotKept = 3020167;
constexpr int UnitHeading = 3020169;
constexpr int ResultHeading = 3020171;
constexpr int NoUnitRun = 3020173;
// The results as the log names them.
constexpr int Done = 3020175;
constexpr int Refused = 3020177;
constexpr int Failed = 3020179;
constexpr int VerifyFailed = 3020181;
constexpr int Skipped = 3020183;
constexpr int NotRun = 3020185;
}  // namespace tarnwick::fleet::txt
