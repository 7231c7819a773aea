#pragma once

// The fuzzed side of a conversation: each write of the program takes one length byte and that
// many reply bytes from the input; each question with a choice takes one byte (even: OK or
// Retry, odd: Cancel); a prompt for a text takes a length byte and the text. An input used up
// answers nothing and cancels.
#include <algorithm>
#include <deque>

#include "FuzzSupport.h"
#include "core/link/LinkPort.h"
#include "core/link/LinkUi.h"

namespace tarnwick::fuzz {

using namespace tarnwick::link;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ == size_; }
    std::uint8_t Byte() { return Empty() ? 0 : data_[at_++]; }
    std::string Bytes(std::size_t n) {
        n = std::min(n, size_ - at_);
        std::string s(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

class FuzzedPort : public LinkPort {
public:
    explicit FuzzedPort(Input& input) : input_(input) {}
    bool SetOpen(bool wanted) override {
        open_ = wanted;
        return true;
    }
    bool IsOpen() const override { return open_; }
    void PurgeInput() override { waiting_.clear(); }
    bool Write(const std::uint8_t*, std::size_t) override {
        PurgeInput();
        if (!open_ || input_.Empty()) return open_;
        const std::string reply = input_.Bytes(input_.Byte());
        waiting_.insert(waiting_.end(), reply.begin(), reply.end());
        return true;
    }
    bool Read(std::uint8_t* bytes, std::size_t count) override {
        if (waiting_.size() < count) return false;
        std::copy_n(waiting_.begin(), count, bytes);
        waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(count));
        return true;
    }
    int BytesWaiting() override { return open_ ? static_cast<int>(waiting_.size()) : -1; }
    bool WaitForInput(int) override { return false; }

protected:
    Input& input_;
    bool open_ = false;
    std::deque<std::uint8_t> waiting_;
};

class FuzzedUi : public LinkUi {
public:
    explicit FuzzedUi(Input& input) : input_(input) {}
    Answer Ask(const Message& m) override {
        if (m.buttons == Buttons::Ok) return Answer::Ok;
        if (input_.Empty() || input_.Byte() % 2) return Answer::Cancel;
        return m.buttons == Buttons::RetryCancel ? Answer::Retry : Answer::Ok;
    }
    bool AskPassword(const std::function<bool(const std::string&)>& accept, const std::string&,
                     const std::string&) override {
        while (!input_.Empty())
            if (accept(input_.Bytes(input_.Byte()))) return true;
        return false;
    }
    bool AskAccessCode(const std::string&, std::string& code) override {
        if (input_.Empty()) return false;
        code = input_.Bytes(input_.Byte());
        return true;
    }
    void ProgressBegin(int, int) override {}
    void ProgressSet(int) override {}
    void ProgressEnd() override {}

private:
    Input& input_;
};

}  // namespace tarnwick::fuzz
