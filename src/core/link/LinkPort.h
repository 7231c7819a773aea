#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwick::link {

// The byte transport the radio conversation runs on: the serial port in the program,
// a scripted port in the tests.
class LinkPort {
public:
    virtual ~LinkPort() = default;

    // Opens (true) or closes (false); true when the port is in the wanted state.
    virtual bool SetOpen(bool wanted) = 0;
    virtual bool IsOpen() const = 0;
    // Discards whatever is waiting in the input queue.
    virtual void PurgeInput() = 0;
    // Discards waiting input first, so a reply is never mixed with stale bytes.
    virtual bool Write(const std::uint8_t* bytes, std::size_t count) = 0;
    // True only when all count bytes were read within the read time limit.
    virtual bool Read(std::uint8_t* bytes, std::size_t count) = 0;
    // Bytes waiting in the input queue; -1 when the port was never opened.
    virtual int BytesWaiting() = 0;
    // Blocks until more input than before has arrived or ms have passed;
    // true when new input arrived.
    virtual bool WaitForInput(int ms) = 0;

    // What a person knows the port by, for messages; empty when it has no name.
    virtual std::string DeviceName() const { return {}; }
    // The last open failed because the user may not use the device.
    virtual bool OpenRefusedByPermission() const { return false; }
    // The line went away under an open port (a cable pulled, the device gone); only closing
    // and opening again can bring it back.
    virtual bool LineLost() const { return false; }

    bool WriteByte(std::uint8_t b) { return Write(&b, 1); }
    bool WriteString(std::string_view s) {
        return Write(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    }
};

}  // namespace tarnwick::link
