#ifdef _WIN32
#include <windows.h>

#include "core/link/CCommPort.h"

namespace tarnwick::link {

namespace {
HANDLE H(void* h) {
    return static_cast<HANDLE>(h);
}
}  // namespace

std::string CCommPort::NumberedDeviceName(std::uint8_t number) {
    const std::string text = std::to_string(number);
    return number < 10 ? "COM" + text : "\\\\.\\COM" + text;
}

bool CCommPort::Open() {
    HANDLE h = CreateFileA(DeviceName().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    handle_ = h;
    if (h == INVALID_HANDLE_VALUE) return false;
    open_ = true;
    if (!ApplyQueueSizes()) return false;
    if (!ApplyDeviceState()) return false;
    if (!ApplyTimeouts()) return false;
    return EscapeCommFunction(h, CLRRTS) != 0;
}

bool CCommPort::Close() {
    open_ = false;
    const bool ok = handle_ && H(handle_) != INVALID_HANDLE_VALUE && CloseHandle(H(handle_));
    ReleaseHandle();
    return ok;
}

void CCommPort::ReleaseHandle() {
    handle_ = INVALID_HANDLE_VALUE;
}

bool CCommPort::ApplyQueueSizes() {
    return SetupComm(H(handle_), inQueueSize_, outQueueSize_) != 0;
}

bool CCommPort::ApplyDeviceState() {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(H(handle_), &dcb)) return false;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    if (!BuildCommDCBA(definition_.c_str(), &dcb)) return false;
    if (!SetCommState(H(handle_), &dcb)) return false;
    return EscapeCommFunction(H(handle_), CLRRTS) != 0;
}

bool CCommPort::ApplyTimeouts() {
    COMMTIMEOUTS t{};
    if (!GetCommTimeouts(H(handle_), &t)) return false;
    t.ReadIntervalTimeout = 0;
    t.ReadTotalTimeoutConstant = readTotalTimeout_;
    t.ReadTotalTimeoutMultiplier = readTimeoutMultiplier_;
    return SetCommTimeouts(H(handle_), &t) != 0;
}

bool CCommPort::Write(const std::uint8_t* bytes, std::size_t count) {
    PurgeInput();
    DWORD written = 0;
    return WriteFile(H(handle_), bytes, static_cast<DWORD>(count), &written, nullptr) &&
           written == count;
}

bool CCommPort::Read(std::uint8_t* bytes, std::size_t count) {
    DWORD got = 0;
    return ReadFile(H(handle_), bytes, static_cast<DWORD>(count), &got, nullptr) && got >= count;
}

void CCommPort::PurgeInput() {
    PurgeComm(H(handle_), PURGE_RXCLEAR);
}

int CCommPort::BytesWaiting() {
    if (!handle_) return -1;
    DWORD errors = 0;
    COMSTAT stat{};
    if (!ClearCommError(H(handle_), &errors, &stat)) return -1;
    return static_cast<int>(stat.cbInQue);
}

bool CCommPort::WaitForInput(int ms) {
    // The driver offers no wait on a count without overlapped I/O; poll in short steps.
    const int before = BytesWaiting();
    for (int waited = 0; waited < ms; ++waited) {
        Sleep(1);
        if (BytesWaiting() > before) return true;
    }
    return BytesWaiting() > before;
}

}  // namespace tarnwick::link
#endif
