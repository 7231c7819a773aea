#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwick {

// A Telvar fleet is kept as fleet - 99 (1..250 for 100..349) and an ID as ID - 999
// (1..4000 for 1000..4999); the radio's own identity and the emergency call share this.
constexpr std::uint8_t kNoFleet = 0xFF;
constexpr std::uint16_t kNoId = 0;

std::string FleetText(std::uint8_t stored);  // "" when none
std::string IdText(std::uint16_t stored);    // "" when none
// A typed fleet or ID: empty is none, anything else is clamped into range.
std::uint8_t FleetFromText(std::string_view digits);
std::uint16_t IdFromText(std::string_view digits);

std::uint16_t ReadWord(const std::uint8_t* bytes);  // least significant byte first
void WriteWord(std::uint8_t* bytes, std::uint16_t value);

}  // namespace tarnwick
