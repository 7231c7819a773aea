#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarnwick {

constexpr std::size_t kImageSize = 2048;
constexpr std::size_t kChannelCount = 8;
constexpr std::size_t kRecordSize = 16;
constexpr int kTrunkGroups = 4;
constexpr int kTrunkEntries = 16;

// Offsets the model, file and link code look at; feature areas name their own.
namespace off {
constexpr std::size_t DataChannel = 0x0AB;
constexpr std::size_t TrunkGroupCount = 0x0DA;
constexpr std::size_t EmergencyChannel = 0x200;
constexpr std::size_t KeyFunction1 = 0x244;
constexpr std::size_t KeyFunction2 = 0x245;
constexpr std::size_t FunctionCodes = 0x250;  // eight bytes
constexpr std::size_t DeviceType = 0x258;
constexpr std::size_t FunctionPortExtra = 0x259;
constexpr std::size_t TestArea = 0x280;  // 0x280..0x2FF
constexpr std::size_t MessageLine1 = 0x300;
constexpr std::size_t MessageLine2 = 0x320;
constexpr std::size_t MessageLineSize = 32;
constexpr std::size_t ModelCode = 0x3C0;  // five characters
constexpr std::size_t BandByte = 0x3C5;
constexpr std::size_t Flags = 0x3C6;
constexpr std::size_t IdentityEnd = 0x3C8;
constexpr std::size_t TrunkArea = 0x400;
}  // namespace off

constexpr std::uint8_t kCapabilityBit = 0x40;  // in the flags byte
constexpr std::uint8_t kGroup2KeyFunction = 11;
constexpr std::uint8_t kDeviceTrunkingBoard = 3;

// A 16-byte channel record inside the image; a view, never a copy.
class ChannelRecord {
public:
    explicit ChannelRecord(std::uint8_t* bytes) : p_(bytes) {}

    std::uint8_t& operator[](std::size_t i) { return p_[i]; }
    std::uint8_t operator[](std::size_t i) const { return p_[i]; }
    std::uint8_t* Data() { return p_; }
    const std::uint8_t* Data() const { return p_; }

    bool RxSet() const { return p_[0] != 0xFF; }
    bool TxSet() const { return p_[4] != 0xFF; }
    bool Wide() const { return p_[12] & 0x02; }
    bool Signalling() const { return (p_[12] & 0xC0) == 0xC0; }
    bool ScanAdd() const { return p_[13] & 0x10; }
    bool HighPower() const { return p_[13] & 0x20; }

    void SetWide(bool on) { SetBit(12, 0x02, on); }
    void SetSignalling(bool on) { SetBit(12, 0xC0, on); }
    void SetScanAdd(bool on) { SetBit(13, 0x10, on); }
    void SetHighPower(bool on) { SetBit(13, 0x20, on); }

    // Bytes 12-14 of an empty channel; the low bits of 13 and 14 survive.
    void ResetFlags() {
        p_[12] = 0x00;
        p_[13] = (p_[13] & 0x0F) | 0x30;
        p_[14] &= 0x07;
    }
    // An empty channel: no frequencies, tones or steps, flags as above.
    void MakeEmpty() {
        for (std::size_t i = 0; i < 12; ++i) p_[i] = 0xFF;
        ResetFlags();
    }

private:
    void SetBit(std::size_t i, std::uint8_t mask, bool on) {
        p_[i] = on ? (p_[i] | mask) : (p_[i] & ~mask);
    }
    std::uint8_t* p_;
};

// The radio's 2,048-byte configuration memory; the single source of truth.
class ConfigImage {
public:
    using Bytes = std::array<std::uint8_t, kImageSize>;

    ConfigImage() { bytes_.fill(0xFF); }

    std::uint8_t operator[](std::size_t off) const { return bytes_[off]; }
    std::uint8_t& operator[](std::size_t off) { return bytes_[off]; }
    Bytes& Raw() { return bytes_; }
    const Bytes& Raw() const { return bytes_; }
    void Fill(std::size_t from, std::size_t to, std::uint8_t value);  // [from, to)

    // Channel n is 1..8.
    ChannelRecord Channel(int n) { return ChannelRecord(&bytes_[ChannelOffset(n)]); }
    const ChannelRecord Channel(int n) const {
        return ChannelRecord(const_cast<std::uint8_t*>(&bytes_[ChannelOffset(n)]));
    }
    // Trunking group g 1..4, entry e 1..16.
    ChannelRecord TrunkEntry(int g, int e) {
        return ChannelRecord(&bytes_[TrunkEntryOffset(g, e)]);
    }
    const ChannelRecord TrunkEntry(int g, int e) const {
        return ChannelRecord(const_cast<std::uint8_t*>(&bytes_[TrunkEntryOffset(g, e)]));
    }
    static constexpr std::size_t ChannelOffset(int n) { return 0x010 + 16 * n; }
    static constexpr std::size_t TrunkEntryOffset(int g, int e) {
        return 0x3F0 + 256 * (g - 1) + 16 * e;
    }

    std::string ModelCode() const;  // same as ImageModelCode
    void SetModelCode(const std::string& code);
    std::uint8_t BandByte() const { return bytes_[off::BandByte]; }
    int BandCode() const { return bytes_[off::BandByte] >> 4; }
    int VariantCode() const { return bytes_[off::BandByte] & 0x0F; }
    bool CapabilityBit() const { return bytes_[off::Flags] & kCapabilityBit; }

    // Channels 5 to 8 are in use when a programmable key holds function 11.
    bool Group2InUse() const;
    // A trunking board is fitted on the function port.
    bool TrunkingBoardFitted() const { return bytes_[off::DeviceType] == kDeviceTrunkingBoard; }

    bool operator==(const ConfigImage&) const = default;

private:
    Bytes bytes_;
};

// Model code at 0x3C0..0x3C4 as five characters.
std::string ImageModelCode(const ConfigImage& image);
// RA180, RB180, and RA100/RB100 with variant code 0.
bool IsSecondGeneration(const ConfigImage& image);

}  // namespace tarnwick
