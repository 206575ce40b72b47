#pragma once

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace platform {

enum class PictureFit { stretch, contain, cover };

/// The way in which a partly filled image grows. The round ones start at the top.
enum class Fill { right, left, up, down, clockwise, anticlockwise };

/// A picture times `color`, or without one a plain shape. Lengths are in canvas units.
class Image : public Graphic {
public:
    Asset<Texture> picture;
    PictureFit fit = PictureFit::stretch;
    Vec4 slice; ///< The picture's left, bottom, right and top edges, in its pixels, that do not stretch.
    Fill fill = Fill::right;

    float radius = 0;           ///< Of the corners; half the size or more makes it round.
    Color shade = Color::white; ///< Multiplies the colour toward the bottom.
    float border = 0;           ///< Inside the rectangle.
    Color borderColor = Color::white;
    float shadow = 0; ///< How far a soft shadow, or a glow, reaches.
    Color shadowColor{0, 0, 0, 0.4f};
    float blur = 0; ///< Above 0, what shows through a translucent `color` is blurred.

    float fillAmount() const { return clamp01(fillAmount_); }
    /// Clamped to 0..1.
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }
    void setPicture(Asset<Texture> value) { picture = value; }

    void paint(Painter& painter) override;

private:
    LISTS_PRIVATE(Image);

    void paintShape(Painter& painter, const Rect& rect) const;
    void paintSlices(Painter& painter, const Rect& rect) const;

    float fillAmount_ = 1;
};

/// Any part of a texture or render target, stretched over the widget.
class RawImage : public Graphic {
public:
    Asset<Texture> texture;
    Rect part{0, 0, 1, 1}; ///< Fractions of the texture, from its bottom left.

    void setTexture(Asset<Texture> value) { texture = value; }

    void paint(Painter& painter) override;
};

} // namespace platform
