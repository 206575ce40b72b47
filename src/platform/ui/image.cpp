/*
 * Paints a widget's picture or plain shape. `Image::paint` gets from `filledPart` one or two
 * clipped painters, or none when the fill is empty, and sends each the whole image, so the clips
 * alone decide how much shows. A picture with slices goes to `paintSlices`, which uses only its
 * colour and picture; otherwise `paintShape` adds shadow, shade, blur and border.
 */
#include "platform/ui/image.h"

#include "platform/ui/drawing/painter.h"

namespace platform {

ENUM(PictureFit, stretch, contain, cover);
ENUM(Fill, right, left, up, down, clockwise, anticlockwise);
COMPONENT(Image, BASE(Graphic), ORDER(-80),
          FIELDS(picture, fit, slice, fill, (radius, "canvas units", 0), shade, (border, "canvas units", 0),
                 borderColor, (shadow, "canvas units", 0), shadowColor, (blur, "", 0)),
          PROPERTIES((fillAmount, "", 0, 1)), METHODS(setFillAmount, setPicture));
COMPONENT(RawImage, BASE(Graphic), ORDER(-80), FIELDS(texture, part), METHODS(setTexture));

namespace {

Rect centeredIn(const Rect& rect, Vec2 size) {
    const Vec2 corner = rect.center() - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

/// From the top, less than a full turn. A clip must be convex, so more than half a turn comes in two pieces.
std::vector<Painter> sectors(const Painter& painter, Vec2 center, float turns, bool clockwise) {
    // `at` is a fraction of a turn from the top: 0.25 clockwise points right.
    const auto spoke = [&](float at) {
        return Vec2{std::sin(at * 2 * pi) * (clockwise ? 1 : -1), std::cos(at * 2 * pi)};
    };
    // A clip keeps its left, which for a clockwise sector means running the first spoke backwards
    // and the last forwards.
    const float side = clockwise ? -1 : 1;
    std::vector<Painter> pieces;
    // A fill of 0.75 gives the pieces 0 to 0.5 and 0.5 to 0.75, while 0.5 gives just one.
    for (float from = 0; from < turns; from += 0.5f) {
        const float to = std::min(from + 0.5f, turns);
        pieces.push_back(painter.clippedLeftOf(center, spoke(from) * side).clippedLeftOf(center, spoke(to) * -side));
    }
    return pieces;
}

/// Painters that together let the filled part of `rect` through.
std::vector<Painter> filledPart(const Painter& painter, const Rect& rect, Fill fill, float amount) {
    if (amount <= 0) return {};
    if (amount >= 1) return {painter};
    switch (fill) {
    case Fill::right: return {painter.clippedLeftOf(pointIn(rect, {amount, 0}), Vec2::up)};
    case Fill::left: return {painter.clippedLeftOf(pointIn(rect, {1 - amount, 0}), Vec2::down)};
    case Fill::up: return {painter.clippedLeftOf(pointIn(rect, {0, amount}), Vec2::left)};
    case Fill::down: return {painter.clippedLeftOf(pointIn(rect, {0, 1 - amount}), Vec2::right)};
    default: return sectors(painter, rect.center(), amount, fill == Fill::clockwise);
    }
}

/// Where the slices of one axis begin and end, as fractions; edges that would overlap are squeezed.
std::array<float, 4> cuts(float length, float firstEdge, float lastEdge) {
    // Edges of 20 and 20 on a length of 30 are measured against 40, so both cuts fall at 0.5 and
    // the middle is empty.
    length = std::max(length, firstEdge + lastEdge);
    return {0, firstEdge / length, 1 - lastEdge / length, 1};
}

} // namespace

void Image::paint(Painter& painter) {
    const Rect rect = widget()->rect();
    // `paintShape` divides by the width, so an empty widget has to stop here.
    if (rect.width <= 0 || rect.height <= 0) return;
    const bool sliced = picture && slice.x + slice.y + slice.z + slice.w > 0;
    for (Painter& part : filledPart(painter, rect, fill, fillAmount())) {
        sliced ? paintSlices(part, rect) : paintShape(part, rect);
    }
}

void Image::paintShape(Painter& painter, const Rect& rect) const {
    RoundRect shape{rect, radius};
    Brush brush{.color = color, .shade = shade, .texture = picture.get(), .blur = blur};
    if (picture && fit != PictureFit::stretch) {
        // How much wider the picture's shape is than the widget's.
        const float wider = float(picture->width) / float(picture->height) * rect.height / rect.width;
        // A picture of 200 by 100 on a square of 100 is 2 times wider: `contain` shrinks the shape
        // to 100 by 50, `cover` shows the middle half of the picture's width.
        const Vec2 share = wider > 1 ? Vec2{1, 1 / wider} : Vec2{wider, 1};
        if (fit == PictureFit::contain) shape.rect = centeredIn(rect, scaled(rect.size(), share));
        if (fit == PictureFit::cover) brush.part = centeredIn(brush.part, {share.y, share.x});
    }
    // Fading the image fades its trimmings too, though only once it is fainter than a translucent panel.
    const Color fade{1, 1, 1, clamp01(color.a * 2)};
    // The order is back to front: the shadow, the body, then the border over the body's edge. An
    // alpha of 0.5 or more leaves the trimmings whole, 0.25 halves them.
    if (shadow > 0) painter.glow(shape, shadow, shadowColor * fade);
    radius > 0 ? painter.fill(shape, brush) : painter.quad(shape.rect, brush);
    if (border > 0) painter.stroke(shape, border, borderColor * fade);
}

void Image::paintSlices(Painter& painter, const Rect& rect) const {
    // The same slice numbers count as canvas units on the widget and as pixels on the picture, so
    // the corners keep their size while the middle stretches.
    const auto xs = cuts(rect.width, slice.x, slice.z);
    const auto ys = cuts(rect.height, slice.y, slice.w);
    const auto us = cuts(float(picture->width), slice.x, slice.z);
    const auto vs = cuts(float(picture->height), slice.y, slice.w);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 from = pointIn(rect, {xs[column], ys[row]});
            const Vec2 size = pointIn(rect, {xs[column + 1], ys[row + 1]}) - from;
            const Rect part{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            painter.quad({from.x, from.y, size.x, size.y}, {.color = color, .texture = picture.get(), .part = part});
        }
    }
}

// An empty rectangle needs no check, since `quad` drops it.
void RawImage::paint(Painter& painter) {
    painter.quad(widget()->rect(), {.color = color, .texture = texture.get(), .part = part});
}

} // namespace platform
