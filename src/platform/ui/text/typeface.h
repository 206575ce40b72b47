#pragma once

#include "platform/ui/text/font.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// One glyph of one font file.
struct GlyphId {
    int face = 0;
    unsigned index = 0;
};

/// A glyph on a line. Lengths are in ems from the left end of the baseline, y up.
struct ShapedGlyph {
    GlyphId id;
    float x = 0;
    float y = 0;
    float advance = 0;
    std::size_t character = 0; ///< index of the first character that it stands for
};

/// Coverage of a glyph, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< pixels from the pen to the first column
    int top = 0;  ///< pixels from the baseline up to the first row
    std::vector<std::uint8_t> coverage;
};

/// Joins and orders the characters of one line; the glyphs come back from left to right.
std::vector<ShapedGlyph> shapeLine(std::u32string_view line, Font font, bool rightToLeft);

/// Draws a glyph `size` pixels to the em, fattened by `outline` pixels and moved right by `shift` (0..1) pixels.
GlyphBitmap rasterise(GlyphId glyph, float size, float outline, float shift);

} // namespace platform
