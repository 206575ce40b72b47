/*
 * Converts rows of luma and chroma with rowToRgba and compares them with a floating-point
 * reference. The first test runs through every combination of the three bytes and allows an error
 * of one; the second checks exact pixels where two neighbours share a chroma sample, with an odd
 * width and a start inside a pair.
 */
#include "platform/video/colour_rows.h"
#include "support/game_test.h"

namespace platform {
namespace {

using ColourRows = GameTest;

/// BT.601 with luma 16..235 and chroma 16..240, worked out in full.
std::array<int, 3> reference(int luma, int blue, int red) {
    const double light = 1.164 * (luma - 16);
    // Adding a half and flooring rounds to the nearest, and the clamp catches what leaves the
    // byte: luma 0 with grey chroma gives -18.6, so 0.
    const auto byte = [](double value) { return std::clamp(static_cast<int>(std::floor(value + 0.5)), 0, 255); };
    return {byte(light + 1.596 * (red - 128)), byte(light - 0.391 * (blue - 128) - 0.813 * (red - 128)),
            byte(light + 2.018 * (blue - 128))};
}

TEST_F(ColourRows, EveryLumaAndChromaGivesItsColourToWithinOneStep) {
    std::array<std::uint8_t, 256> lumas{};
    std::iota(lumas.begin(), lumas.end(), 0);
    std::vector<std::uint8_t> rgba(256 * 4);
    int worst = 0;
    for (int blue = 0; blue < 256; ++blue) {
        for (int red = 0; red < 256; ++red) {
            std::array<std::uint8_t, 256> blues{}, reds{};
            blues.fill(static_cast<std::uint8_t>(blue));
            reds.fill(static_cast<std::uint8_t>(red));
            // One call covers all 256 lumas for one pair of chroma values, as the luma row counts
            // up from 0 to 255.
            rowToRgba(lumas.data(), blues.data(), reds.data(), 0, 0, 256, rgba.data());
            for (int luma = 0; luma < 256; ++luma) {
                const std::array<int, 3> expected = reference(luma, blue, red);
                for (int channel = 0; channel < 3; ++channel)
                    worst = std::max(worst, std::abs(rgba[luma * 4 + channel] - expected[channel]));
                ASSERT_EQ(rgba[luma * 4 + 3], 255);
            }
        }
    }
    EXPECT_LE(worst, 1);
}

TEST_F(ColourRows, GreyChromaGivesBlackAndWhiteAndSharedChromaIsSpreadFromTheLeftEdge) {
    const std::array<std::uint8_t, 4> lumas{16, 235, 0, 255};
    const std::array<std::uint8_t, 2> blues{128, 255};
    const std::array<std::uint8_t, 2> reds{128, 0};
    std::array<std::uint8_t, 16> rgba{};
    const auto pixel = [&](int index) {
        return std::array<int, 3>{rgba[index * 4], rgba[index * 4 + 1], rgba[index * 4 + 2]};
    };
    rowToRgba(lumas.data(), blues.data(), reds.data(), 0, 1, 4, rgba.data());
    EXPECT_EQ(pixel(0), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(pixel(1), (std::array<int, 3>{255, 255, 255}));
    // Pixel 2 takes chroma sample 2 / 2 = 1, so blue 255 and red 0 at luma 0, which comes to (0,
    // 36, 238).
    EXPECT_EQ(pixel(2), reference(0, 255, 0)) << "the second pair takes the second sample";
    EXPECT_EQ(pixel(3), reference(255, 255, 0));

    // An odd width ends on the first of a pair.
    rgba.fill(0);
    rowToRgba(lumas.data(), blues.data(), reds.data(), 0, 1, 3, rgba.data());
    EXPECT_EQ(pixel(2), reference(0, 255, 0));
    // Byte 12 is the red of a fourth pixel, which would be 74 if it were written.
    EXPECT_EQ(rgba[12], 0) << "nothing is written past it";

    // Starting one pixel in, the first pixel still shares the first sample with the one left out before it.
    rowToRgba(lumas.data(), blues.data(), reds.data(), 1, 1, 3, rgba.data());
    EXPECT_EQ(pixel(0), (std::array<int, 3>{255, 255, 255}));
    // Output pixel 1 is source pixel 2, so it needs the second sample. Counting pairs from the
    // start of the output would give it the grey one, and black.
    EXPECT_EQ(pixel(1), reference(0, 255, 0));
}

} // namespace
} // namespace platform
