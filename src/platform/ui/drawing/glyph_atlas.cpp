/*
 * Keeps rasterised glyphs in shared texture pages, so that each combination of face, index, size,
 * outline and shift is drawn once. A lookup that finds nothing rasterises the glyph and packs it
 * into rows, called shelves, on the last page. Packed glyphs point to their page, so both are
 * discarded together, and only in beginDrawing.
 */
#include "platform/ui/drawing/glyph_atlas.h"

namespace platform {
namespace {

constexpr int pageSize = 1024;
constexpr std::size_t pagesKept = 3;
constexpr int margin = 2; // pixels, against bleeding when filtered
constexpr float stepsPerPixel = 4;
constexpr float largestShiftedSize = 40; // In larger text a fraction of a pixel does not show.

} // namespace

const AtlasGlyph& GlyphAtlas::glyph(GlyphId id, float size, float outline, float shift) {
    // Rounding to quarter pixels limits the number of variants: size 12.1 gives 48 steps and is
    // rasterised at 12.
    const int sizeSteps = roundToInt(size * stepsPerPixel);
    const int outlineSteps = roundToInt(outline * stepsPerPixel);
    // Rounded down, so that a shift of 0.95 becomes 0.75 and not a whole pixel.
    const int shiftSteps = size > largestShiftedSize ? 0 : floorToInt(shift * stepsPerPixel);
    const auto [entry, isNew] = glyphs.try_emplace({id.face, int(id.index), sizeSteps, outlineSteps, shiftSteps});
    if (isNew) {
        entry->second =
            pack(rasterise(id, sizeSteps / stepsPerPixel, outlineSteps / stepsPerPixel, shiftSteps / stepsPerPixel));
    }
    return entry->second;
}

void GlyphAtlas::beginDrawing() {
    // Pages may exceed this number during a drawing; they are dropped at the start of the next.
    if (pages.size() <= pagesKept) return;
    pages.clear();
    glyphs.clear();
}

void GlyphAtlas::addPage() {
    Texture& page = pages.emplace_back();
    page.width = page.height = pageSize;
    // White everywhere with zero alpha, so that filtering at a glyph's edge blends in no dark
    // colour.
    page.pixels.assign(pageSize * pageSize * 4, 255);
    for (std::size_t alpha = 3; alpha < page.pixels.size(); alpha += 4)
        page.pixels[alpha] = 0;
    shelfLeft = shelfTop = shelfHeight = 0;
}

AtlasGlyph GlyphAtlas::pack(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * margin;
    const int height = bitmap.height + 2 * margin;
    // Blank or oversized glyphs take no space, and their empty result is cached as well.
    if (bitmap.coverage.empty() || width > pageSize || height > pageSize) return {};
    // A glyph 10 pixels wide needs 14; at shelfLeft 1015 that makes 1029, so a new shelf starts
    // below the tallest glyph of this one.
    if (shelfLeft + width > pageSize) {
        shelfTop += shelfHeight;
        shelfLeft = shelfHeight = 0;
    }
    // Adding a page resets the shelf, so this comes before any position is used.
    if (pages.empty() || shelfTop + height > pageSize) addPage();

    Texture& page = pages.back();
    for (int y = 0; y < bitmap.height; ++y) {
        const int row = (shelfTop + margin + y) * pageSize + shelfLeft + margin;
        for (int x = 0; x < bitmap.width; ++x)
            page.pixels[(row + x) * 4 + 3] = bitmap.coverage[y * bitmap.width + x];
    }
    page.changed();

    constexpr float texel = 1.0f / pageSize;
    const AtlasGlyph packed{
        .page = &page,
        .part = {shelfLeft * texel, 1 - (shelfTop + height) * texel, width * texel, height * texel},
        .area = {float(bitmap.left - margin), float(bitmap.top + margin - height), float(width), float(height)}};
    shelfLeft += width;
    shelfHeight = std::max(shelfHeight, height);
    return packed;
}

} // namespace platform
