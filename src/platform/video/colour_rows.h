#pragma once

#include <cstdint>

namespace platform {

/// Turns a row of a film's picture into colours (BT.601 as Theora has it: luma 16..235, chroma 16..240): `width`
/// pixels from `left` on, whose luma has a sample for each pixel and whose chroma one for each `1 << chromaShift`
/// pixels side by side, into opaque RGBA bytes.
void rowToRgba(const std::uint8_t* luma, const std::uint8_t* blue, const std::uint8_t* red, int left, int chromaShift,
               int width, std::uint8_t* rgba);

} // namespace platform
