#pragma once

#include <cstdint>

namespace vantrel {

// The frequencies the radio can tune, 100 to 550 MHz, in the units of 10 Hz its memory
// stores them in. Every check and clamp of a frequency takes its limits from here.
constexpr std::int64_t TenHertzPerMHz = 100000;
constexpr std::int64_t LowestFrequency10Hz = 100 * TenHertzPerMHz;
constexpr std::int64_t HighestFrequency10Hz = 550 * TenHertzPerMHz;

constexpr bool isTunable(std::int64_t tenHertz) {
    return tenHertz >= LowestFrequency10Hz && tenHertz <= HighestFrequency10Hz;
}

} // namespace vantrel
