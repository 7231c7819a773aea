/*
 * Writes the frame log to the file given to Open; Frame and Remark each end up as one line, which
 * is flushed at once. Before a successful Open, every line is dropped.
 */
#include "FrameLog.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace sim {

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

std::string FrameLog::Open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    return file_ ? std::string{} : path + ": " + std::strerror(errno);
}

void FrameLog::Frame(char direction, const Bytes& bytes) {
    Line(fmt::format("{} {}", direction, Hex(bytes)));
}

void FrameLog::Remark(std::string_view text) {
    Line(fmt::format("# {}", text));
}

std::string FrameLog::Hex(const Bytes& bytes) {
    std::string text;
    for (const auto byte : bytes) {
        if (!text.empty()) text += ' ';
        // Bytes are written as two-digit upper-case hex separated by spaces: {0x57, 0x0A} gives
        // "57 0A".
        text += fmt::format("{:02X}", byte);
    }
    return text;
}

void FrameLog::Line(std::string_view text) {
    if (!file_) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace sim
