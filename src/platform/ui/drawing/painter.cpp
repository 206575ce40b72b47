/*
 * Turns rounded shapes, rectangles and laid-out text into coloured triangles for a FlatDrawing.
 * Shapes become rings of points and text one rectangle per glyph; both pass through `vertex`,
 * which applies matrix, tint and shade, then `addPolygon`, which cuts them by the clips and
 * gathers triangles, then `flush`. No painting method leaves triangles pending, so a copy made
 * between calls carries settings but no geometry. Copies share the drawing, and clips are kept in
 * its space, so later transforms leave them in place.
 */
#include "platform/ui/drawing/painter.h"

#include "platform/ui/drawing/glyph_atlas.h"
#include "platform/ui/widget.h"

namespace platform {
namespace {

constexpr float largestGlyphSize = 192; // pixels to the em; larger text is magnified
constexpr float worldGlyphSize = 64;

FlatVertex between(const FlatVertex& a, const FlatVertex& b, float t) {
    return {lerp(a.position, b.position, t), lerp(a.uv, b.uv, t), lerp(a.color, b.color, t)};
}

/// Rounds a widget's own scale up to a few steps, so that a text that pops up is not rasterised anew in every frame.
float steppedScale(float scale) { return std::max(std::exp2(std::ceil(2 * std::log2(scale) - 0.01f) / 2), 0.5f); }

} // namespace

// The margin stops at half the shorter side, so a large one collapses the shape to a line or point
// instead of turning it inside out. A negative margin widens the radius too: 8 with a margin of -2
// becomes 10.
RoundRect RoundRect::inset(float margin) const {
    margin = std::min({margin, rect.width / 2, rect.height / 2});
    return {{rect.x + margin, rect.y + margin, rect.width - 2 * margin, rect.height - 2 * margin},
            std::max(usedRadius() - margin, 0.0f)};
}

bool RoundRect::contains(Vec2 point) const {
    const Rect centers = inset(usedRadius()).rect;
    const Vec2 nearest{clamp(point.x, centers.x, centers.max().x), clamp(point.y, centers.y, centers.max().y)};
    return distance(point, nearest) <= usedRadius();
}

// Gives 4 * (segments + 1) points whatever the size, and needs at least one segment, as the angle
// divides by it.
std::vector<Vec2> RoundRect::outline(int segments) const {
    const float used = usedRadius();
    const Rect centers = inset(used).rect;
    std::vector<Vec2> points;
    float start = 0;
    for (Vec2 corner : {Vec2::one, Vec2::up, Vec2::zero, Vec2::right}) {
        for (int i = 0; i <= segments; ++i) {
            const float angle = start + pi / 2 * float(i) / float(segments);
            points.push_back(pointIn(centers, corner) + Vec2{std::cos(angle), std::sin(angle)} * used);
        }
        start += pi / 2;
    }
    return points;
}

Painter::Painter(FlatDrawing& drawing, const Mat4& toDrawing, float pixelsPerUnit)
    : drawing(&drawing), toDrawing(toDrawing), basePixelsPerUnit(pixelsPerUnit), pixelsPerUnit(pixelsPerUnit) {}

Painter Painter::transformed(const Mat4& local) const {
    Painter result = *this;
    result.toDrawing = toDrawing * local;
    result.pixelsPerUnit *= std::max(local.column(0).length(), local.column(1).length());
    return result;
}

Painter Painter::tinted(Color factor) const {
    Painter result = *this;
    result.tint = tint * factor;
    return result;
}

Painter Painter::clippedLeftOf(Vec2 point, Vec2 direction) const {
    const Vec2 along = toDrawing.transformVector(Vec3::from(direction)).xy();
    // A mirroring matrix swaps left and right, so the inward normal is turned back by its sign.
    const float mirrored = sign(cross(toDrawing.column(0), toDrawing.column(1)).z);
    Painter result = *this;
    result.clips.push_back({toDrawing.transformPoint(Vec3::from(point)).xy(), Vec2{-along.y, along.x} * mirrored});
    return result;
}

// Works because the shape is convex and its outline runs anticlockwise, so the inside is to the
// left of every edge. Square corners give 8 points, of which 4 coincide with a neighbour, and so 4
// clips.
Painter Painter::clippedTo(const RoundRect& shape) const {
    if (shape.rect.width <= 0 || shape.rect.height <= 0) return tinted(Color::clear);
    const std::vector<Vec2> points = shape.outline(cornerSegments(shape.usedRadius()));
    Painter result = *this;
    Vec2 from = points.back();
    for (Vec2 to : points) {
        constexpr float shortest = 0.01f; // The direction of a shorter edge is rounding noise.
        if (distance(from, to) > shortest) result = result.clippedLeftOf(from, to - from);
        from = to;
    }
    return result;
}

/// Enough to stay within a sixth of a pixel of the true arc.
int Painter::cornerSegments(float radius) const {
    // The lower bound keeps `outline` from dividing by zero. A radius of 16 pixels gives 1.4 * 4 =
    // 5.6, so 6 segments; the cap of 20 is reached just above 184 pixels.
    return clampInt(ceilToInt(1.4f * std::sqrt(radius * pixelsPerUnit)), 1, 20);
}

void Painter::fill(const RoundRect& shape, const Brush& brush) {
    const float feather = 0.5f / pixelsPerUnit;
    // Alpha climbs from 0 to 1 over one pixel centred on the true edge.
    paintContours(shape, brush, {{-feather, 0}, {feather, 1}}, true);
}

void Painter::stroke(const RoundRect& shape, float width, Color color) {
    const float feather = 0.5f / pixelsPerUnit;
    // Under one pixel the two inner contours would change places and the band would fold over
    // itself.
    width = std::max(width, 2 * feather);
    paintContours(shape, {color}, {{-feather, 0}, {feather, 1}, {width - feather, 1}, {width + feather, 0}}, false);
}

void Painter::glow(const RoundRect& shape, float reach, Color color) {
    const float feather = 0.5f / pixelsPerUnit;
    // Two slopes imitate a soft falloff: with a reach of 20 the alpha is 0.3 at 9 units out. The
    // last step fades out just where `fill` fades in, so the two blend at the edge.
    paintContours(shape, {color}, {{-reach, 0}, {-reach * 0.45f, 0.3f}, {-feather, 1}, {feather, 0}}, false);
}

void Painter::quad(const Rect& rect, const Brush& brush) {
    addQuad(rect, brush);
    flush({.texture = brush.texture, .blur = brush.blur});
}

FlatVertex Painter::vertex(Vec2 point, const Rect& area, const Brush& brush) const {
    const Vec2 fraction{inverseLerp(area.x, area.max().x, point.x), inverseLerp(area.y, area.max().y, point.y)};
    const Vec2 uv = pointIn(brush.part, fraction);
    const Color color = brush.color * tint * lerp(brush.shade, Color::white, fraction.y);
    return {toDrawing.transformPoint(Vec3::from(point)),
            {uv.x, 1 - uv.y},
            {clamp01(color.r), clamp01(color.g), clamp01(color.b), clamp01(color.a)}};
}

void Painter::paintContours(const RoundRect& shape, const Brush& brush, std::initializer_list<Contour> contours,
                            bool solid) {
    if (brush.isInvisible() || shape.rect.width <= 0 || shape.rect.height <= 0) return;
    // The outermost contour has the largest radius, and its count serves all of them, so that
    // point i of one ring faces point i of the next.
    const int segments = cornerSegments(shape.inset(contours.begin()->inset).usedRadius());
    std::vector<FlatVertex> outer;
    for (const Contour& contour : contours) {
        std::vector<FlatVertex> inner;
        for (Vec2 point : shape.inset(contour.inset).outline(segments)) {
            inner.push_back(vertex(point, shape.rect, brush));
            inner.back().color.a *= contour.alpha;
        }
        for (std::size_t i = 0; i < outer.size(); ++i) {
            const std::size_t next = (i + 1) % outer.size();
            addPolygon({outer[i], outer[next], inner[next], inner[i]});
        }
        outer = std::move(inner);
    }
    if (solid) addPolygon(std::move(outer));
    flush({.texture = brush.texture, .blur = brush.blur});
}

void Painter::text(const TextLayout& layout, Vec2 corner, Color color, float outline) {
    if (color.a <= 0 || layout.glyphs.empty()) return;
    const bool inWorld = drawing->space == FlatSpace::world;
    // The ratio is the widget's own scale. At 1.1 it is stepped up to about 1.41, so the glyphs
    // are rasterised somewhat large and shrunk.
    const float wanted = layout.size * basePixelsPerUnit * steppedScale(pixelsPerUnit / basePixelsPerUnit);
    const float size = inWorld ? worldGlyphSize : std::min(wanted, largestGlyphSize);
    const float unit = layout.size / size; // of a pixel of the glyph
    // Where a pixel of the glyph is a pixel of the screen, it is put exactly on it.
    const bool exact = !inWorld && distance(toDrawing.column(0) * unit, Vec3::right) < 0.001f &&
                       distance(toDrawing.column(1) * unit, Vec3::up) < 0.001f;

    const Texture* page = nullptr;
    for (const PlacedGlyph& placed : layout.glyphs) {
        Vec2 pen = corner + Vec2{placed.x, placed.y};
        float shift = 0;
        if (exact) {
            // A pen at pixel (10.3, 5.6) moves to (10, 6), and the 0.3 is handed to the atlas as
            // the glyph's shift instead.
            const Vec2 pixel = toDrawing.transformPoint(Vec3::from(pen)).xy();
            shift = pixel.x - std::floor(pixel.x);
            pen += Vec2{-shift, std::round(pixel.y) - pixel.y} * unit;
        }
        const AtlasGlyph& glyph = appWide<GlyphAtlas>().glyph(placed.id, size, outline / unit, shift);
        if (!glyph.page) continue;
        // One batch has one texture, so the gathered glyphs go out before the page changes; at the
        // first glyph there are none.
        if (glyph.page != page) flush({.texture = page});
        page = glyph.page;
        const Vec2 from = pen + glyph.area.min() * unit;
        addQuad({from.x, from.y, glyph.area.width * unit, glyph.area.height * unit},
                {.color = color, .part = glyph.part});
    }
    flush({.texture = page});
}

void Painter::addQuad(const Rect& rect, const Brush& brush) {
    if (brush.isInvisible() || rect.width <= 0 || rect.height <= 0) return;
    const auto corner = [&](Vec2 fraction) { return vertex(pointIn(rect, fraction), rect, brush); };
    addPolygon({corner(Vec2::zero), corner(Vec2::right), corner(Vec2::one), corner(Vec2::up)});
}

void Painter::addPolygon(std::vector<FlatVertex> corners) {
    for (const HalfPlane& clip : clips) {
        const auto depth = [&](const FlatVertex& corner) {
            return dot(corner.position.xy() - clip.point, clip.inward);
        };
        if (std::ranges::all_of(corners, [&](const FlatVertex& corner) { return depth(corner) >= 0; })) continue;
        std::vector<FlatVertex> kept;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const FlatVertex& a = corners[i];
            const FlatVertex& b = corners[(i + 1) % corners.size()];
            if (depth(a) >= 0) kept.push_back(a);
            // One depth is at least 0 and the other below it, so the divisor is not 0. Depths of 3
            // and -1 cut the edge 3 / 4 of the way from a to b.
            if ((depth(a) >= 0) != (depth(b) >= 0)) kept.push_back(between(a, b, depth(a) / (depth(a) - depth(b))));
        }
        if (kept.empty()) return;
        corners = std::move(kept);
    }
    // A fan from the first corner works because a convex polygon stays convex when cut. Fewer than
    // three corners add nothing.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

void Painter::flush(const FlatPaint& paint) {
    if (!triangles.empty()) drawing->add(paint, triangles);
    triangles.clear();
}

} // namespace platform
