// Built to do several pixels at once (see CMakeLists.txt): every picture of every film that plays is converted, and
// one pixel at a time that was half of each frame of a scene with a film on show.

#include "platform/video/colour_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// The conversion in 16.16 fixed point, rounded: a colour is (1.164 luma + k chroma) x 65536, plus a half, >> 16.
// Every factor but its whole part fits in 16 bits, so that the processor multiplies eight at a time, and the whole
// part is added after the shift, where it makes the same sum:
//   luma 76284 = 65536 + 10748,  red of red 104595 = 2 x 65536 - 26477,  blue of blue 132252 = 2 x 65536 + 1180,
//   green of blue -25625,  green of red -53281 = -65536 + 12255.
constexpr int half = 1 << 15;
constexpr int lumaRest = 10748;
constexpr int redRest = -26477;
constexpr int blueRest = 1180;
constexpr int greenOfBlue = -25625;
constexpr int greenOfRedRest = 12255;

static_assert(std::endian::native == std::endian::little, "a pixel is put together with red in its lowest byte");

std::uint32_t toByte(int value) {
    return static_cast<std::uint8_t>(std::clamp<std::int16_t>(static_cast<std::int16_t>(value), 0, 255));
}

/// A pixel is written whole, so that the loop holds nothing but sums.
void convert(const std::uint8_t* __restrict luma, const std::uint8_t* __restrict blue,
             const std::uint8_t* __restrict red, int width, std::uint32_t* __restrict pixels) {
    for (int x = 0; x < width; ++x) {
        const auto light = static_cast<std::int16_t>(luma[x] - 16);
        const auto blueness = static_cast<std::int16_t>(blue[x] - 128);
        const auto redness = static_cast<std::int16_t>(red[x] - 128);
        const int shared = lumaRest * light + half;
        const int r = light + 2 * redness + ((shared + redRest * redness) >> 16);
        const int g = light - redness + ((shared + greenOfBlue * blueness + greenOfRedRest * redness) >> 16);
        const int b = light + 2 * blueness + ((shared + blueRest * blueness) >> 16);
        pixels[x] = toByte(r) | toByte(g) << 8 | toByte(b) << 16 | 0xff000000u;
    }
}

/// A chroma sample for each pixel, in room for one more. Pictures mostly start on an even pixel, with a sample for
/// every two, which are copied a pair at a time.
void spread(const std::uint8_t* __restrict chroma, int left, int shift, int width, std::uint8_t* __restrict each) {
    if (shift != 1 || left % 2 != 0) {
        for (int x = 0; x < width; ++x)
            each[x] = chroma[(x + left) >> shift];
        return;
    }
    chroma += left / 2;
    for (int pair = 0; pair < (width + 1) / 2; ++pair)
        each[2 * pair] = each[2 * pair + 1] = chroma[pair];
}

} // namespace

void rowToRgba(const std::uint8_t* luma, const std::uint8_t* blue, const std::uint8_t* red, int left, int chromaShift,
               int width, std::uint8_t* rgba) {
    thread_local std::vector<std::uint8_t> blues, reds;
    thread_local std::vector<std::uint32_t> pixels;
    const auto count = static_cast<std::size_t>(width);
    blues.resize(count + 1);
    reds.resize(count + 1);
    pixels.resize(count);
    spread(blue, left, chromaShift, width, blues.data());
    spread(red, left, chromaShift, width, reds.data());
    convert(luma + left, blues.data(), reds.data(), width, pixels.data());
    std::memcpy(rgba, pixels.data(), count * sizeof(std::uint32_t));
}

} // namespace platform
