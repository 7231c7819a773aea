#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/link/CRadioTransfer.h"
#include "core/link/LinkUi.h"
#include "core/model/ConfigImage.h"

namespace tarnwick::link::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes B(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// A radio stand-in that knows nothing: every write must be the next one of the script,
// and is answered with that step's reply.
class ScriptedPort : public LinkPort {
public:
    struct Step {
        Bytes expect;
        Bytes reply;
        std::vector<Bytes> then = {};  // further replies, each once the one before was taken
    };

    // An empty reply scripts a radio that says nothing to that write.
    void Add(Bytes expect, Bytes reply = {}) { script_.push_back({expect, reply}); }
    void AddStream(Bytes expect, std::vector<Bytes> replies) {
        script_.push_back({expect, {}, std::move(replies)});
    }
    void Add(const std::vector<Step>& steps) {
        script_.insert(script_.end(), steps.begin(), steps.end());
    }

    // failOpen blocks opening only; closing always succeeds.
    bool SetOpen(bool wanted) override {
        if (wanted && failOpen) return false;
        open_ = wanted;
        return true;
    }
    bool IsOpen() const override { return open_; }
    void PurgeInput() override { input_.clear(); }
    bool Write(const std::uint8_t* bytes, std::size_t count) override {
        // Unread bytes of the previous reply are dropped at every write, so a reply longer than
        // the program reads never reaches the next exchange.
        PurgeInput();
        const Bytes sent(bytes, bytes + count);
        if (!open_) {
            unexpected.push_back(sent);
            return false;
        }
        // A write that does not match the head step is recorded but still reported as sent. The
        // script does not advance, so every later step keeps waiting.
        if (script_.empty() || script_.front().expect != sent) {
            unexpected.push_back(sent);
            return true;
        }
        input_.insert(input_.end(), script_.front().reply.begin(), script_.front().reply.end());
        // Parts still pending from an earlier step are replaced by this step's own parts.
        stream_.assign(script_.front().then.begin(), script_.front().then.end());
        script_.pop_front();
        ++stepsDone;
        return true;
    }
    bool Read(std::uint8_t* bytes, std::size_t count) override {
        // All or nothing: with fewer bytes queued than requested, nothing is taken and the read
        // fails.
        if (input_.size() < count) return false;
        for (std::size_t i = 0; i < count; ++i) {
            bytes[i] = input_.front();
            input_.pop_front();
        }
        return true;
    }
    int BytesWaiting() override {
        if (!open_) return -1;
        // Each poll that finds nothing queued delivers the next streamed part, so a reply in parts
        // arrives one part per poll.
        if (input_.empty() && !stream_.empty()) {
            input_.assign(stream_.front().begin(), stream_.front().end());
            stream_.pop_front();
        }
        return static_cast<int>(input_.size());
    }
    // A reply streamed in parts goes on arriving while the program waits.
    bool WaitForInput(int) override {
        if (stream_.empty()) return false;
        input_.insert(input_.end(), stream_.front().begin(), stream_.front().end());
        stream_.pop_front();
        return true;
    }

    bool Finished() const { return script_.empty(); }
    std::size_t Remaining() const { return script_.size(); }

    std::string DeviceName() const override { return "/dev/ttyTEST"; }
    bool OpenRefusedByPermission() const override { return failOpen && refusedByPermission; }

    bool failOpen = false;
    bool refusedByPermission = false;
    std::vector<Bytes> unexpected;  // writes the script did not expect
    int stepsDone = 0;

private:
    bool open_ = false;
    std::deque<Step> script_;
    std::deque<std::uint8_t> input_;
    std::deque<Bytes> stream_;
};

// Every step of the script was taken, nothing else was sent, and the port was closed.
inline void ExpectDone(const ScriptedPort& port) {
    EXPECT_TRUE(port.Finished()) << port.Remaining() << " steps left";
    EXPECT_TRUE(port.unexpected.empty()) << port.unexpected.size() << " unexpected writes";
    EXPECT_FALSE(port.IsOpen());
}

// Answers questions from a queue (OK when it runs dry) and types the given passwords.
class ScriptedUi : public LinkUi {
public:
    Answer Ask(const Message& m) override {
        asked.push_back(m.textId);
        details.push_back(m.detail);
        // With no answer queued, a Retry/Cancel question gets Cancel and any other question gets
        // Ok.
        if (answers.empty()) return m.buttons == Buttons::RetryCancel ? Answer::Cancel : Answer::Ok;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    bool AskPassword(const std::function<bool(const std::string&)>& accept,
                     const std::string& line1, const std::string& line2) override {
        lines = {line1, line2};
        ++prompts;
        // Typed entries are offered in order, and each refused one is consumed, so one queue can
        // hold wrong tries followed by the right one.
        for (; !typed.empty(); typed.pop_front())
            if (accept(typed.front())) {
                typed.pop_front();
                return true;
            }
        return false;
    }
    bool AskAccessCode(const std::string& prefill, std::string& code) override {
        prefills.push_back(prefill);
        // An empty string in the queue stands for Cancel and is consumed.
        if (codes.empty() || codes.front().empty()) {
            if (!codes.empty()) codes.pop_front();
            return false;
        }
        code = codes.front();
        codes.pop_front();
        return true;
    }
    void ProgressBegin(int, int maximum) override { progressMax = maximum; }
    void ProgressSet(int position) override { progress = position; }
    void ProgressEnd() override {}

    std::deque<Answer> answers;
    std::deque<std::string> typed;
    std::deque<std::string> codes;  // access codes typed; empty or none left: Cancel
    std::vector<std::string> prefills;
    std::vector<int> asked;
    std::vector<std::string> details;  // of each question
    std::vector<std::string> lines;
    int prompts = 0;
    int progress = 0;
    int progressMax = 0;
};

constexpr LinkTiming kFast{0, 0, 5, 0};

// Script pieces: what the program sends and what a well-behaved radio answers.
inline const Bytes kAck{wire::Ack};

inline std::vector<ScriptedPort::Step> Program() {
    return {{B("PROGRAM"), kAck}};
}

// The model code's bytes, followed by the band byte, the capability byte and a 0x00.
inline Bytes IdentityReply(const std::string& model, std::uint8_t band, std::uint8_t caps = 0x40) {
    Bytes r = B(model);
    r.push_back(band);
    r.push_back(caps);
    r.push_back(0x00);
    return r;
}

inline std::vector<ScriptedPort::Step> Identity(const std::string& model, std::uint8_t band,
                                                std::uint8_t caps = 0x40) {
    // STX asks for the identity, and the program's ACK is answered with ACK. The builders below
    // use the same acknowledgement pair.
    return {{{wire::Stx}, IdentityReply(model, band, caps)}, {kAck, kAck}};
}

inline std::vector<ScriptedPort::Step> Version(bool large, std::uint8_t byte6 = 0x00) {
    // Ten bytes: 'V', then '3' for a large memory or '1' for a small one, and byte6 at index 6.
    Bytes reply{'V', static_cast<std::uint8_t>(large ? '3' : '1'), 0, 0, 0, 0, byte6, 0, 0, 0};
    return {{{'P'}, reply}, {kAck, kAck}};
}

// The layout is 'W', the address's high and low byte, the data count, then the data. For example,
// address 0x0D0 with 10 bytes starts 'W', 0x00, 0xD0, 0x0A and is 14 bytes in all.
inline Bytes DataFrame(std::size_t address, const std::uint8_t* data, std::size_t n) {
    Bytes f{'W', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
            static_cast<std::uint8_t>(n)};
    f.insert(f.end(), data, data + n);
    return f;
}

inline Bytes ReadRequest(std::size_t address, std::uint8_t n) {
    return {'R', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address), n};
}

// The password area and, when a password is set, the message lines, as read from memory.
inline std::vector<ScriptedPort::Step> Password(const ConfigImage& memory) {
    std::vector<ScriptedPort::Step> s{
        {ReadRequest(0x0D0, 10), DataFrame(0x0D0, &memory.Raw()[0x0D0], 10)}, {kAck, kAck}};
    // The message area is read only when the first password byte is not 0xFF.
    if (memory[0x0D0] != 0xFF) {
        s.push_back({ReadRequest(0x300, 64), DataFrame(0x300, &memory.Raw()[0x300], 64)});
        s.push_back({kAck, kAck});
    }
    return s;
}

inline std::vector<ScriptedPort::Step> ReadBlocks(const ConfigImage& memory, bool large) {
    std::vector<ScriptedPort::Step> s;
    // A large memory is 128 blocks, which gives 256 steps plus the closing 'E'. Step 2k requests
    // address 16k.
    for (std::size_t a = 0; a < (large ? 0x800u : 0x400u); a += 16) {
        s.push_back({ReadRequest(a, 16), DataFrame(a, &memory.Raw()[a], 16)});
        s.push_back({kAck, kAck});
    }
    s.push_back({{'E'}, {}});
    return s;
}

// The addresses a write sends, in order.
inline std::vector<std::size_t> WriteAddresses(bool large) {
    std::vector<std::size_t> a;
    for (std::size_t x = 0x20; x < (large ? 0x800u : 0x3E0u); x += 16)
        if ((x < 0x340 || x >= 0x380) && x != 0x3E0) a.push_back(x);
    return a;
}

inline std::vector<ScriptedPort::Step> WriteBlocks(const ConfigImage& image, bool large) {
    std::vector<ScriptedPort::Step> s;
    for (std::size_t a : WriteAddresses(large))
        s.push_back({DataFrame(a, &image.Raw()[a], 16), kAck});
    s.push_back({{'E'}, {}});
    return s;
}

// A memory whose bytes tell their address apart, with identity, capability and no password.
inline ConfigImage PatternMemory(const std::string& model = "RB100", std::uint8_t band = 0x31) {
    ConfigImage m;
    for (std::size_t i = 0; i < kImageSize; ++i)
        m[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0x7F);
    // An all-0xFF password area means no password, so Password() scripts no message read for this
    // memory.
    m.Fill(0x0D0, 0x0DA, 0xFF);
    m.SetModelCode(model);
    m[off::BandByte] = band;
    m[off::Flags] = 0x40;
    return m;
}

}  // namespace tarnwick::link::test
