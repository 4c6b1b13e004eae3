#pragma once

namespace vantrel {

// Where the blocks of the radio's memory lie. Every block is eight bytes; channel n
// (1..16) has its frequency block at 0x0010 x n and its tone block right after it.

constexpr int OptionsBlockAddress = 0x03C0;
constexpr int CalibrationBlockAddress = 0x03C8;
constexpr int BandBlockAddress = 0x03E0;

// The frequency block of a channel row: both frequencies.
constexpr int frequencyBlockAddress(int row) {
    return 0x0010 * row;
}
// The tone block of a channel row: both tones and the flag byte.
constexpr int toneBlockAddress(int row) {
    return 0x0010 * row + 8;
}

} // namespace vantrel
