/*
 * Draws text on a canvas or in the scene from a cached layout. Both classes describe their fields
 * as a request and ask the cache for it whenever they measure or paint, so a changed field needs
 * no notice. The layout's glyphs are relative to the block's top left corner, which `cornerOf`
 * finds from the alignment.
 */
#include "platform/ui/text.h"

#include "platform/ui/drawing/painter.h"

#include <limits>

namespace platform {

ENUM(Font, body, bold, display);
ENUM(Overflow, shrink, grow, spill);
COMPONENT(Text, BASE(Graphic), ORDER(-80),
          FIELDS(text, font, (fontSize, "canvas units", 0), align, wrap, overflow, (lineSpacing, "", 0),
                 (outline, "canvas units", 0), outlineColor, shadow, shadowColor),
          METHODS(setText));
COMPONENT(WorldText,
          FIELDS(text, font, (fontSize, "", 0), (unitSize, "m", 0), align, color, (outline, "", 0), outlineColor,
                 throughWalls, (maxWidth, "m", 0)),
          METHODS(setText, setColor));

namespace {

/// The top left corner of the block when it is aligned in `rect`. Text that reads from the right starts there.
Vec2 cornerOf(const TextLayout& layout, const Rect& rect, Anchor align) {
    Vec2 pivot = pivotOf(align);
    if (layout.rightToLeft && pivot.x == 0) pivot.x = 1;
    // A centred block 80 wide in a rectangle 200 wide starts at 100 - 40 = 60. As y goes up, a
    // block aligned to the bottom has its corner a full height above it.
    return pointIn(rect, pivot) + Vec2{-layout.width * pivot.x, layout.height * (1 - pivot.y)};
}

} // namespace

const TextLayout& Text::layout() {
    const Rect rect = widget()->rect();
    const bool shrink = overflow == Overflow::shrink;
    // The height is given only for shrinking. With `grow`, the height that `arrange` sets
    // therefore does not change the request, and the cached layout still serves.
    return cache.of({.text = text,
                     .font = font,
                     .size = fontSize,
                     .lineSpacing = lineSpacing,
                     .alignment = pivotOf(align).x,
                     .width = rect.width,
                     .height = shrink ? rect.height : 0,
                     .wrap = wrap,
                     .shrink = shrink});
}

void Text::arrange() {
    if (overflow != Overflow::grow) return;
    const Ref<Widget> own = widget();
    // Adds the difference to `size`, which need not equal the rectangle's height: a text 60 high
    // in a rectangle of 40 adds 20.
    own->setSize(own->size() + Vec2{0, layout().height - own->rect().height});
}

void Text::paint(Painter& painter) {
    const TextLayout& block = layout();
    const Vec2 corner = cornerOf(block, widget()->rect(), align);
    // The shadow and outline keep their own alpha but fade out with the text. Clamped, so that an
    // alpha above 1 does not strengthen them.
    const Color fade{1, 1, 1, clamp01(color.a)};
    // Painted from back to front. The shadow gets the outline's width too, so that it matches the
    // outlined letters.
    if (shadow != Vec2::zero) painter.text(block, corner + shadow, shadowColor * fade, outline);
    if (outline > 0) painter.text(block, corner, outlineColor * fade, outline);
    painter.text(block, corner, color);
}

const TextLayout& WorldText::layout() {
    const bool limited = maxWidth > 0 && unitSize > 0;
    constexpr float anyHeight = std::numeric_limits<float>::max();
    // The limit is turned into layout units: 2 m at 0.01 m a unit is 200. Fitting tests the height
    // as well, so that must be huge here for the width alone to decide.
    return cache.of({.text = text,
                     .font = font,
                     .size = fontSize,
                     .alignment = pivotOf(align).x,
                     .width = limited ? maxWidth / unitSize : 0,
                     .height = limited ? anyHeight : 0,
                     .shrink = limited});
}

Rect WorldText::area() {
    const TextLayout& block = layout();
    const Vec2 corner = cornerOf(block, {}, align); // the top left, as y goes up
    // The rectangle starts at its bottom left, hence the height taken off. A centred block of 200
    // by 50 units at 0.01 m has its corner at (-100, 25), which gives (-1, -0.25) and a size of 2
    // by 0.5 m.
    return {corner.x * unitSize, (corner.y - block.height) * unitSize, block.width * unitSize, block.height * unitSize};
}

void WorldText::paint(Painter& painter) {
    const TextLayout& block = layout();
    // Scaling the painter lets the corner, glyphs and outline below all stay in layout units.
    Painter inMetres = painter.transformed(Mat4::fromPose({}, Quat::identity, Vec3::one * unitSize));
    const Vec2 corner = cornerOf(block, {}, align);
    if (outline > 0) inMetres.text(block, corner, outlineColor * Color{1, 1, 1, clamp01(color.a)}, outline);
    inMetres.text(block, corner, color);
}

} // namespace platform
