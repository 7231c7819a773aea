#ifdef _WIN32
#include <windows.h>

#include <algorithm>

#include "core/link/CCommPort.h"

namespace tarnwick::link {

namespace {

HANDLE H(void* h) {
    return static_cast<HANDLE>(h);
}

// A device without modem lines (a virtual port, a pseudo-terminal under Wine) refuses the
// line calls; that is no reason to refuse it, as long as it also reports no modem status.
bool ModemLine(HANDLE h, DWORD function) {
    DWORD status = 0;
    return EscapeCommFunction(h, function) != 0 || GetCommModemStatus(h, &status) == 0;
}

}  // namespace

std::string CCommPort::NumberedDeviceName(std::uint8_t number) {
    // Only COM1..COM9 are reserved names; higher numbers need the device namespace.
    const std::string text = std::to_string(number);
    return number < 10 ? "COM" + text : "\\\\.\\COM" + text;
}

bool CCommPort::Open() {
    // Share mode 0: no other program can hold the port while we talk over it.
    HANDLE h = CreateFileA(DeviceName().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    handle_ = h;
    // A port that cannot be set up completely is not open at all.
    if (!ApplyQueueSizes() || !ApplyDeviceState() || !ApplyTimeouts() || !ModemLine(h, CLRRTS)) {
        ReleaseHandle();
        return false;
    }
    open_ = true;
    return true;
}

bool CCommPort::Close() {
    open_ = false;
    if (!handle_) return false;
    ReleaseHandle();
    return true;
}

void CCommPort::ReleaseHandle() {
    CloseHandle(H(handle_));
    handle_ = nullptr;
}

bool CCommPort::ApplyQueueSizes() {
    return handle_ && SetupComm(H(handle_), inQueueSize_, outQueueSize_) != 0;
}

bool CCommPort::ApplyDeviceState() {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    LineSettings line;
    if (!handle_ || !ParseDefinition(definition_, line) || !GetCommState(H(handle_), &dcb))
        return false;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    // The driver may come with handshaking on; the cable has none.
    dcb.fOutxCtsFlow = dcb.fOutxDsrFlow = dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = dcb.fInX = FALSE;
    if (!BuildCommDCBA(definition_.c_str(), &dcb) || !SetCommState(H(handle_), &dcb)) return false;
    return ModemLine(H(handle_), SETDTR) && ModemLine(H(handle_), CLRRTS);
}

bool CCommPort::ApplyTimeouts() {
    COMMTIMEOUTS t{};
    if (!handle_ || !GetCommTimeouts(H(handle_), &t)) return false;
    t.ReadIntervalTimeout = 0;
    t.ReadTotalTimeoutConstant = readTotalTimeout_;
    t.ReadTotalTimeoutMultiplier = readTimeoutMultiplier_;
    return SetCommTimeouts(H(handle_), &t) != 0;
}

bool CCommPort::Write(const std::uint8_t* bytes, std::size_t count) {
    if (!handle_) return false;
    PurgeInput();
    DWORD written = 0;
    return WriteFile(H(handle_), bytes, static_cast<DWORD>(count), &written, nullptr) &&
           written == count;
}

bool CCommPort::Read(std::uint8_t* bytes, std::size_t count) {
    if (!handle_) return false;
    // The driver's total timeout bounds each ReadFile; the loop keeps the same bound for
    // drivers that return early with part of the bytes or none.
    const ULONGLONG deadline = GetTickCount64() + readTotalTimeout_;
    std::size_t done = 0;
    while (done < count) {
        DWORD got = 0;
        if (!ReadFile(H(handle_), bytes + done, static_cast<DWORD>(count - done), &got, nullptr))
            return false;
        done += got;
        if (done < count && GetTickCount64() >= deadline) return false;
        if (got == 0) Sleep(1);
    }
    return true;
}

void CCommPort::PurgeInput() {
    if (handle_) PurgeComm(H(handle_), PURGE_RXCLEAR);
}

int CCommPort::BytesWaiting() {
    if (!handle_) return -1;
    DWORD errors = 0;
    COMSTAT stat{};
    if (!ClearCommError(H(handle_), &errors, &stat)) return -1;
    return static_cast<int>(stat.cbInQue);
}

bool CCommPort::WaitForInput(int ms) {
    // No wait on a byte count without overlapped I/O: poll the queue in short steps.
    const int before = BytesWaiting();
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(std::max(ms, 0));
    do {
        if (BytesWaiting() > before) return true;
        Sleep(1);
    } while (GetTickCount64() < deadline);
    return BytesWaiting() > before;
}

}  // namespace tarnwick::link
#endif
