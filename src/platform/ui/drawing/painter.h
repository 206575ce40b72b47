#pragma once

#include "platform/render/flat_drawing.h"
#include "platform/ui/text/text_layout.h"

namespace platform {

/// A rectangle with round corners.
struct RoundRect {
    Rect rect;
    float radius = 0;

    /// Smaller by `margin` all round, about the same corner centres; negative makes it larger.
    RoundRect inset(float margin) const;
    float usedRadius() const { return std::max(std::min({radius, rect.width / 2, rect.height / 2}), 0.0f); }
    bool contains(Vec2 point) const;
    /// Anticlockwise, with `segments` straight pieces in each corner.
    std::vector<Vec2> outline(int segments) const;
};

/// How a shape is coloured.
struct Brush {
    Color color = Color::white;
    Color shade = Color::white; ///< Multiplies the colour toward the shape's bottom.
    const Texture* texture = nullptr;
    Rect part{0, 0, 1, 1}; ///< Of the texture, from its bottom left, that spans the shape.
    float blur = 0;

    bool isInvisible() const { return color.a <= 0 && blur <= 0; }
};

/// Turns shapes and text in a widget's own space into triangles. It is a value: a changed copy paints the children.
class Painter {
public:
    /// `pixelsPerUnit` is how finely the drawing's space is seen before any widget is scaled.
    Painter(FlatDrawing& drawing, const Mat4& toDrawing, float pixelsPerUnit);

    Painter transformed(const Mat4& local) const;
    Painter tinted(Color factor) const;
    Painter clippedTo(const RoundRect& shape) const;
    /// Keeps what is to the left when looking from `point` along `direction`.
    Painter clippedLeftOf(Vec2 point, Vec2 direction) const;
    bool isInvisible() const { return tint.a <= 0 || pixelsPerUnit <= 0; }

    /// With smooth edges.
    void fill(const RoundRect& shape, const Brush& brush);
    /// A band of that width along the inside of the shape's edge.
    void stroke(const RoundRect& shape, float width, Color color);
    /// Fades out from the shape's edge over `reach`, leaving the inside free.
    void glow(const RoundRect& shape, float reach, Color color);
    /// With hard edges, so that neighbours join without a seam.
    void quad(const Rect& rect, const Brush& brush);
    /// `corner` is the block's top left; `outline` fattens the glyphs.
    void text(const TextLayout& layout, Vec2 corner, Color color, float outline = 0);

private:
    /// In the drawing's space.
    struct HalfPlane {
        Vec2 point;
        Vec2 inward;
    };
    /// A closed line at some distance inside a shape's edge.
    struct Contour {
        float inset;
        float alpha;
    };

    int cornerSegments(float radius) const;
    FlatVertex vertex(Vec2 point, const Rect& area, const Brush& brush) const;
    /// Joins each contour to the next, from the outside in; `solid` also fills the last.
    void paintContours(const RoundRect& shape, const Brush& brush, std::initializer_list<Contour> contours, bool solid);
    void addQuad(const Rect& rect, const Brush& brush);
    /// Takes a convex polygon.
    void addPolygon(std::vector<FlatVertex> corners);
    void flush(const FlatPaint& paint);

    FlatDrawing* drawing;
    Mat4 toDrawing;
    float basePixelsPerUnit;
    float pixelsPerUnit;
    Color tint = Color::white;
    std::vector<HalfPlane> clips;
    std::vector<FlatVertex> triangles;
};

} // namespace platform
