/*
 * Reads and writes the Telvar fleet, two-byte ID, delay in milliseconds and baud byte for its
 * dialog. Fleet and ID commits keep each other consistent. Delay commits and spin steps share the
 * same range check, because a step first commits the typed text and then reads it back.
 */
#include "core/features/Telvar.h"

#include "core/features/FleetAndId.h"

namespace tarnwick {

namespace {
constexpr int kDelayFallback = 400;

std::uint16_t StoredId(const ConfigImage& image) {
    return ReadWord(&image.Raw()[off::TelvarId]);
}

void StoreDelay(ConfigImage& image, long ms) {
    WriteWord(&image.Raw()[off::TelvarDelay], static_cast<std::uint16_t>(ms));
}
}  // namespace

std::string TelvarFleetText(const ConfigImage& image) {
    return FleetText(image[off::TelvarFleet]);
}

std::string TelvarIdText(const ConfigImage& image) {
    return IdText(StoredId(image));
}

int TelvarDelay(const ConfigImage& image) {
    const int ms = ReadWord(&image.Raw()[off::TelvarDelay]);
    // A stored delay above 6000 reads as 400.
    return ms > kTelvarDelayMax ? kDelayFallback : ms;
}

std::string TelvarBaudText(const ConfigImage& image) {
    // Any baud byte other than 1 shows 1200.
    return image[off::TelvarBaud] == 1 ? "2400" : "1200";
}

void CommitTelvarFleet(ConfigImage& image, std::string_view digits) {
    image[off::TelvarFleet] = FleetFromText(digits);
    if (digits.empty()) return;
    const std::uint16_t id = StoredId(image);
    // An unset ID (0x0000 or 0xFFFF) gets the word 1 written when a fleet is typed.
    if (id == 0x0000 || id == 0xFFFF) WriteWord(&image.Raw()[off::TelvarId], 1);
}

void CommitTelvarId(ConfigImage& image, std::string_view digits) {
    WriteWord(&image.Raw()[off::TelvarId], IdFromText(digits));
    // Clearing the ID also clears the fleet to kNoFleet.
    if (digits.empty()) image[off::TelvarFleet] = kNoFleet;
}

void CommitTelvarDelay(ConfigImage& image, std::string_view digits) {
    long ms = 0;
    for (char c : digits)
        if (c >= '0' && c <= '9') ms = (ms * 10 + (c - '0')) % 65536;
    StoreDelay(image, ms > kTelvarDelayMax ? kDelayFallback : ms);
}

void StepTelvarDelay(ConfigImage& image, std::string_view digits, int step) {
    CommitTelvarDelay(image, digits);
    // The step starts from the committed value, so a typed delay above 6000 steps from 400.
    int ms = TelvarDelay(image) + step;
    // 6000 + 1 wraps to 0, and 0 - 1 wraps to 6000.
    if (ms > kTelvarDelayMax) ms = 0;
    if (ms < 0) ms = kTelvarDelayMax;
    StoreDelay(image, ms);
}

void SetTelvarBaud(ConfigImage& image, int index) {
    image[off::TelvarBaud] = index == 1 ? 1 : 0;
}

}  // namespace tarnwick
